#pragma once

#include <string>
#include <vector>

// Opens a console for a program started under a debugger, and points the standard streams at it.
void AttachDebugConsole();

// The command-line arguments after the program name, in UTF-8.
std::vector<std::string> ReadCommandLineArguments();

// UTF-16 to UTF-8; empty for no text and for text that is not valid UTF-16.
std::string ToUtf8(const std::wstring& utf16);
std::string ToUtf8(const wchar_t* utf16);
