#pragma once
// What the layer offers beyond the Windows functions: its settings and what tests look at.

#include <windows.h>

#include <string>

class QByteArray;
class QImage;
class QWidget;
template <typename T> class QList;

// The process command line as GetCommandLineW gives it.
void Win32LayerSetCommandLine(const std::wstring& commandLine);
// Builds a command line from arguments, quoted by the Windows rules.
std::wstring Win32LayerQuoteCommandLine(int argc, const char* const* argv);

// The current user's registry file. By default VELOR_WIN32_REGISTRY, or
// <user configuration folder>/velor-win32/HKEY_CURRENT_USER.reg. Its text follows the registry
// export form: [Key\Path] lines and "Name"=dword:0000000N values.
void Win32LayerSetRegistryFile(const std::wstring& path);
std::wstring Win32LayerRegistryFile();

// Forgets posted messages and a pending quit.
void Win32LayerResetMessageQueue();
int Win32LayerComInitCount();
// The widget of a top-level window made by CreateWindowExW, or null.
QWidget* Win32LayerWidget(HWND window);
// Whether non-client DPI scaling was turned on for the window.
bool Win32LayerNonClientDpiScaling(HWND window);
// The images of an icon file of 32-bit entries with alpha, as LoadIconW reads the program's icon;
// empty for any other file (LoadIconW then leaves it to Qt's reader).
QList<QImage> Win32LayerIconImages(const QByteArray& data);
