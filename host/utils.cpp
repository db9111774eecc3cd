/*
 * Turns the process command line into UTF-8 arguments for the engine and sets up console output
 * for a debug start. Each text goes through WideCharToMultiByte twice, first to learn its size and
 * then to fill a string of that size.
 */
#include "utils.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <io.h>
#include <iostream>
#include <cwchar>

#include "velor/engine.h"

void AttachDebugConsole()
{
    if (!AllocConsole())
        return;
    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout))
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    VelorEngineResyncOutputStreams();
}

std::vector<std::string> ReadCommandLineArguments()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> result;
    // The first one is the program.
    for (int i = 1; i < count; ++i)
        result.push_back(ToUtf8(arguments[i]));
    // The strings in result are copies, so the table and its texts can go now.
    LocalFree(arguments);
    return result;
}

std::string ToUtf8(const wchar_t* utf16)
{
    if (!utf16)
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, -1, nullptr, 0, nullptr, nullptr);
    // With -1 the size counts the terminator: "abc" gives 4, so length is 3. A failed call gives
    // 0, so length is -1 and the result is empty.
    const int length = size - 1;
    std::string utf8;
    if (length <= 0 || static_cast<size_t>(length) > utf8.max_size())
        return utf8;
    utf8.resize(length);
    // The explicit input length leaves the terminator out, so the output fits length bytes
    // exactly.
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, static_cast<int>(wcslen(utf16)),
                                              utf8.data(), length, nullptr, nullptr);
    if (converted == 0)
        return std::string();
    return utf8;
}

std::string ToUtf8(const std::wstring& utf16)
{
    return ToUtf8(utf16.c_str());
}
