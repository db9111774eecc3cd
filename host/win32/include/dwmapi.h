#pragma once
#include <windows.h>

HRESULT DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size);
// Reads back what was set; attributes never set give E_INVALIDARG.
HRESULT DwmGetWindowAttribute(HWND window, DWORD attribute, PVOID value, DWORD size);
