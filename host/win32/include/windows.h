/*
 * Declares the part of the Windows interface that the host program is written against. Numeric
 * types have fixed widths, so the packing macros and status codes behave as Windows code expects,
 * while the calling convention macros expand to nothing. A program registers a class with a window
 * procedure, creates a window of that class and then loops over GetMessageW and DispatchMessageW,
 * which calls back into the procedure. Many functions report failure by their return value and
 * leave the reason for GetLastError.
 */
#pragma once
// The Windows functions, types and values the host program uses, over Qt. Written for this
// program only: handles are our own, an HWND is a QWidget, an HMONITOR a QScreen, and the
// current user's registry is a per-user file (see win32_layer.h).

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>

#define WINAPI
#define APIENTRY
#define CALLBACK

// An int, so GetMessageW can return -1 beside TRUE and FALSE; a plain truth test would take that
// failure for a message.
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// Fixed at 32 bits, because long is 64 bits wide on 64-bit Linux and would change the layout of
// the structures below.
typedef int32_t LONG;
typedef uint32_t UINT;
typedef int32_t HRESULT;
typedef LONG LSTATUS;
typedef WORD ATOM;
typedef intptr_t LONG_PTR;
typedef uintptr_t UINT_PTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef void* LPVOID;
typedef void* PVOID;
typedef const void* LPCVOID;
typedef DWORD* LPDWORD;
typedef char CHAR;
typedef const char* LPCSTR;
typedef char* LPSTR;
// Four bytes on Linux against two on Windows, so byte counts must use sizeof(WCHAR) and not 2.
typedef wchar_t WCHAR;
typedef WCHAR* LPWSTR;
typedef WCHAR* PWSTR;
typedef const WCHAR* LPCWSTR;
typedef const WCHAR* PCWSTR;
typedef int errno_t;

// Gives each kind of handle its own incomplete struct, so an HICON passed for an HWND does not
// compile. Code can only pass such a handle on, compare it or cast it.
#define DECLARE_VELOR_HANDLE(name) \
    struct name##__;               \
    typedef struct name##__* name
DECLARE_VELOR_HANDLE(HWND);
DECLARE_VELOR_HANDLE(HINSTANCE);
DECLARE_VELOR_HANDLE(HICON);
DECLARE_VELOR_HANDLE(HCURSOR);
DECLARE_VELOR_HANDLE(HBRUSH);
DECLARE_VELOR_HANDLE(HMENU);
DECLARE_VELOR_HANDLE(HMONITOR);
DECLARE_VELOR_HANDLE(HKEY);
#undef DECLARE_VELOR_HANDLE
typedef HINSTANCE HMODULE;
typedef void* HLOCAL;
// Stands for a function of any signature; cast it to the real type before the call.
typedef intptr_t (*FARPROC)();

#define TRUE 1
#define FALSE 0

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define E_HANDLE ((HRESULT)0x80070006)
// The sign decides: E_INVALIDARG is negative as a 32-bit value and fails, while S_FALSE is 1 and
// counts as success.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MORE_DATA 234L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_UNSUPPORTED_TYPE 1630L
#define ERROR_NO_UNICODE_TRANSLATION 1113L

#define LOWORD(l) ((WORD)(((UINT_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((UINT_PTR)(l)) >> 16) & 0xffff))
// Packs two 16-bit halves: 1280 and 720 give 0x02D00500, from which LOWORD takes 0x0500 and HIWORD
// 0x02D0. The halves are unsigned, so -1 comes back as 65535 unless the reader casts it to a
// signed 16-bit type.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)((WORD)(l) | ((DWORD)(WORD)(h) << 16)))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)((WORD)(l) | ((DWORD)(WORD)(h) << 16)))
// Carries a number in a pointer: resource 101 becomes the address 101, which must not be
// dereferenced as text.
#define MAKEINTRESOURCEW(i) ((LPWSTR)((UINT_PTR)((WORD)(i))))
// Tells such a number from a real string by the bits above the lowest 16, which are zero for a
// number. Null passes this test too.
#define IS_INTRESOURCE(r) ((((UINT_PTR)(r)) >> 16) == 0)

struct POINT {
    LONG x;
    LONG y;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;

struct MSG {
    // Null for the quit message, which belongs to no window.
    HWND hwnd;
    UINT message;
    // Holds the exit code when the message is WM_QUIT.
    WPARAM wParam;
    LPARAM lParam;
    // Milliseconds cut to 32 bits, so the value wraps about every 49.7 days; compare two times by
    // unsigned subtraction.
    DWORD time;
    POINT pt;
};
typedef MSG* LPMSG;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};

// Keeps the field order of Windows, with cy before cx and y before x, which matters when it is
// filled by position.
struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

// Messages
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_FONTCHANGE 0x001D
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_DPICHANGED 0x02E0
#define WM_DWMCOLORIZATIONCOLORCHANGED 0x0320
#define WM_APP 0x8000

#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define SIZE_RESTORED 0

// Styles and commands
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_CAPTION 0x00C00000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
// Combines to 0x00CF0000.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
// The lowest int, so it cannot be mistaken for a real coordinate or size.
#define CW_USEDEFAULT ((int)0x80000000)

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWDEFAULT 10

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010

// A negative index names a built-in slot of the window, here the pointer-wide value its owner may
// store.
#define GWLP_USERDATA (-21)
#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define ATTACH_PARENT_PROCESS ((DWORD)-1)
#define COINIT_APARTMENTTHREADED 0x2
#define COINIT_MULTITHREADED 0x0

#define CP_UTF8 65001
#define WC_ERR_INVALID_CHARS 0x00000080

// May use ULONG_PTR_VELOR before its definition, since a macro body is expanded only where the
// macro is used.
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR_VELOR)0x80000001)
#define ULONG_PTR_VELOR uintptr_t
#define RRF_RT_REG_DWORD 0x00000018
#define REG_DWORD 4

// Windows and classes
ATOM RegisterClassW(const WNDCLASSW* windowClass);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
BOOL ShowWindow(HWND window, int command);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
HWND SetParent(HWND child, HWND newParent);
HWND GetParent(HWND window);
HWND SetFocus(HWND window);
HWND GetFocus();
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);

// Messages and the loop
BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax);
// Lets Qt handle its pending events and then looks once without waiting. Without PM_REMOVE the
// message stays queued, and a quit message gives TRUE here, unlike in GetMessageW.
BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
// Queues the message and returns at once; SendMessageW instead runs the window procedure before it
// returns.
BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Sets a flag instead of queuing a message, so matching posted messages are still delivered before
// WM_QUIT, even those posted later.
void PostQuitMessage(int exitCode);

// Process
HMODULE GetModuleHandleW(LPCWSTR moduleName);
HMODULE LoadLibraryW(LPCWSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
DWORD GetLastError();
void SetLastError(DWORD error);
BOOL AttachConsole(DWORD processId);
BOOL AllocConsole();
BOOL IsDebuggerPresent();
LPWSTR GetCommandLineW();
HLOCAL LocalFree(HLOCAL memory);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
                        int multiByteSize, LPCSTR defaultChar, BOOL* usedDefaultChar);
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide,
                        int wideSize);

// COM
HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
void CoUninitialize();

// Registry of the current user
LSTATUS RegGetValueW(HKEY key, LPCWSTR subKey, LPCWSTR value, DWORD flags, LPDWORD type, PVOID data,
                     LPDWORD dataSize);

// C run-time pieces of the Windows kind
errno_t freopen_s(FILE** result, const char* fileName, const char* mode, FILE* stream);
int _dup2(int from, int to);
int _fileno(FILE* stream);

// Defined by the host program and called from main, after the command line and the QApplication
// are set up.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int showCommand);
