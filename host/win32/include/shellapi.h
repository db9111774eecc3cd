#pragma once
#include <windows.h>

// Splits a command line by the Windows rules; free the result with LocalFree.
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* argumentCount);
