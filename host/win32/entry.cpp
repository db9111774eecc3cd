// The program's start here: what the Windows start-up code does before wWinMain, over Qt.
#include <windows.h>
#include <win32_layer.h>

#include <QApplication>

int main(int argc, char** argv)
{
    // Taken before Qt removes its own options from argv.
    Win32LayerSetCommandLine(Win32LayerQuoteCommandLine(argc, argv));
    QApplication application(argc, argv);
    std::wstring commandLine = GetCommandLineW();
    return wWinMain(GetModuleHandleW(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
