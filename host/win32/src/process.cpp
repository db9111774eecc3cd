// Process-wide pieces: modules, errors, console, COM, command line and text conversion.
#include "layer_window.h"

#include <shellapi.h>
#include <win32_layer.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One value for the whole process, where Windows keeps one per thread. The functions in this file
// leave it alone on success, so it means something only right after a failure.
DWORD g_lastError = 0;
int g_comInitCount = 0;
// GetCommandLineW hands out a pointer into this string, so setting a new command line can leave
// earlier pointers dangling.
std::wstring g_commandLine;
// Only the addresses of these two serve, as module handles that differ from each other and from
// null; their values are never read.
int g_user32 = 0;
int g_program = 0;

// Reached only through GetProcAddress, as a program would find it in the real user32.dll.
BOOL enableNonClientDpiScaling(HWND handle)
{
    LayerWindow* window = layerWindow(handle);
    if (!window)
        return FALSE;
    window->nonClientDpiScaling = true;
    return TRUE;
}

std::wstring lowered(LPCWSTR text)
{
    // Null becomes an empty name, which then matches no module.
    std::wstring result = text ? text : L"";
    for (auto& c : result)
        c = static_cast<wchar_t>(towlower(static_cast<wint_t>(c)));
    return result;
}

// Reads one code point from UTF-16 units (a wchar_t here holds one unit). False for a lone surrogate.
bool nextCodePoint(const wchar_t* text, int length, int& index, char32_t& codePoint)
{
    // The index moves on before any check, so a rejected unit is already consumed and the caller's
    // loop cannot stall on it.
    const auto unit = static_cast<uint32_t>(text[index++]);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (index < length) {
            const auto low = static_cast<uint32_t>(text[index]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                ++index;
                // Each surrogate carries 10 bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 +
                // 0x200 = 0x1F600.
                codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                return true;
            }
        }
        return false;
    }
    // A low surrogate is valid only after a high one. Values above 0xFFFF pass as whole code
    // points, the form toStdWString gives where wchar_t has four bytes.
    if ((unit >= 0xDC00 && unit <= 0xDFFF) || unit > 0x10FFFF)
        return false;
    codePoint = unit;
    return true;
}

// The first byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
// The caller must pass a code point of at most 0x10FFFF.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

void setLastLayerError(DWORD error)
{
    g_lastError = error;
}

DWORD GetLastError()
{
    return g_lastError;
}

void SetLastError(DWORD error)
{
    g_lastError = error;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName)
{
    if (!moduleName)
        return reinterpret_cast<HMODULE>(&g_program);
    // The comparison ignores case but needs the extension: "User32.dll" matches and "user32" does
    // not.
    return lowered(moduleName) == L"user32.dll" ? reinterpret_cast<HMODULE>(&g_user32) : nullptr;
}

HMODULE LoadLibraryW(LPCWSTR fileName)
{
    // Gives the same handle each time and counts no references.
    if (lowered(fileName) == L"user32.dll")
        return reinterpret_cast<HMODULE>(&g_user32);
    setLastLayerError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName)
{
    // Function names are case-sensitive, unlike module names, and the null test must come before
    // strcmp.
    if (module == reinterpret_cast<HMODULE>(&g_user32) && procName &&
        std::strcmp(procName, "EnableNonClientDpiScaling") == 0)
        // As GetProcAddress does: the caller casts back to the function's real type.
        return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&enableNonClientDpiScaling));
    return nullptr;
}

BOOL FreeLibrary(HMODULE module)
{
    // Handles are addresses of static variables, so there is nothing to unload and a handle stays
    // usable afterwards.
    return module ? TRUE : FALSE;
}

BOOL AttachConsole(DWORD processId)
{
    // The console of the parent process is the terminal this process inherited.
    if (processId != ATTACH_PARENT_PROCESS)
        return FALSE;
    // One terminal among the three is enough: with output piped to a file but input still on the
    // terminal, this is TRUE.
    return isatty(STDIN_FILENO) || isatty(STDOUT_FILENO) || isatty(STDERR_FILENO);
}

BOOL AllocConsole()
{
    // No console window can be opened for a process here.
    return FALSE;
}

BOOL IsDebuggerPresent()
{
    // Linux shows here the process that traces this one, with 0 for none. If the file cannot be
    // opened, the answer is FALSE.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return FALSE;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed().toInt() != 0;
    }
    return FALSE;
}

HRESULT CoInitializeEx(LPVOID, DWORD)
{
    // Both results count as success, so each call needs its own CoUninitialize. The threading mode
    // is ignored.
    return ++g_comInitCount == 1 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    // Surplus calls stop at zero, so the next CoInitializeEx still reports S_OK.
    if (g_comInitCount > 0)
        --g_comInitCount;
}

int Win32LayerComInitCount()
{
    return g_comInitCount;
}

LPWSTR GetCommandLineW()
{
    // Points at an empty string, not null, until a command line is set.
    return g_commandLine.data();
}

void Win32LayerSetCommandLine(const std::wstring& commandLine)
{
    g_commandLine = commandLine;
}

std::wstring Win32LayerQuoteCommandLine(int argc, const char* const* argv)
{
    std::wstring line;
    for (int i = 0; i < argc; ++i) {
        const std::wstring argument = QString::fromUtf8(argv[i]).toStdWString();
        if (i > 0)
            line += L' ';
        // An empty argument must be quoted, or it would vanish between two spaces when the line is
        // split again.
        if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
            line += argument;
            continue;
        }
        line += L'"';
        size_t backslashes = 0;
        for (wchar_t c : argument) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes are special only before a quote: there each is doubled and one more
            // escapes the quote, so a"b becomes "a\"b". Before other characters they stay as they
            // are.
            line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        // The closing quote follows, so a trailing run is doubled too; otherwise its last
        // backslash would escape that quote.
        line.append(backslashes * 2, L'\\');
        line += L'"';
    }
    return line;
}

LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* argumentCount)
{
    if (!argumentCount) {
        setLastLayerError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<std::wstring> arguments;
    // A null or empty line still yields one entry, an empty program name.
    const std::wstring line = commandLine ? commandLine : L"";
    size_t i = 0;
    // The program name ends at the next space, or inside quotes at the closing quote; no escapes.
    std::wstring program;
    if (i < line.size() && line[i] == L'"') {
        ++i;
        while (i < line.size() && line[i] != L'"')
            program += line[i++];
        if (i < line.size())
            ++i;
    } else {
        while (i < line.size() && line[i] != L' ' && line[i] != L'\t')
            program += line[i++];
    }
    arguments.push_back(program);
    for (;;) {
        while (i < line.size() && (line[i] == L' ' || line[i] == L'\t'))
            ++i;
        // Blanks at the end of the line add no empty argument.
        if (i >= line.size())
            break;
        std::wstring argument;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t'))) {
            size_t backslashes = 0;
            while (i < line.size() && line[i] == L'\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == L'"') {
                // Each pair of backslashes before a quote gives one backslash, and an odd one left
                // over makes the quote literal. Otherwise the quote opens or closes a quoted part,
                // except that two in a row inside quotes give one literal quote: "a""b" reads as
                // a"b.
                argument.append(backslashes / 2, L'\\');
                if (backslashes % 2) {
                    argument += L'"';
                } else if (quoted && i + 1 < line.size() && line[i + 1] == L'"') {
                    argument += L'"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument.append(backslashes, L'\\');
                // The run of backslashes may have ended at a blank or at the end of the line, so
                // the character is checked again before it is taken.
                if (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t')))
                    argument += line[i++];
            }
        }
        arguments.push_back(argument);
    }
    // One block: the pointer table, then the texts, so LocalFree releases all of it.
    size_t size = sizeof(LPWSTR) * (arguments.size() + 1);
    // Counts a terminator for each text. For "app" and "-x" with 8-byte pointers and 4-byte
    // wchar_t, that is 24 bytes of table and 28 of text.
    for (const auto& argument : arguments)
        size += sizeof(wchar_t) * (argument.size() + 1);
    auto* block = static_cast<char*>(std::malloc(size));
    if (!block)
        return nullptr;
    auto** table = reinterpret_cast<LPWSTR*>(block);
    auto* text = reinterpret_cast<wchar_t*>(block + sizeof(LPWSTR) * (arguments.size() + 1));
    for (size_t n = 0; n < arguments.size(); ++n) {
        table[n] = text;
        std::wmemcpy(text, arguments[n].c_str(), arguments[n].size() + 1);
        text += arguments[n].size() + 1;
    }
    // The table ends with a null entry that the count leaves out.
    table[arguments.size()] = nullptr;
    *argumentCount = static_cast<int>(arguments.size());
    return table;
}

HLOCAL LocalFree(HLOCAL memory)
{
    // Pairs with the malloc in CommandLineToArgvW; null is allowed. A null result means success in
    // Windows.
    std::free(memory);
    return nullptr;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
                        int multiByteSize, LPCSTR defaultChar, BOOL* usedDefaultChar)
{
    // Windows also requires both default-character arguments to be null for UTF-8.
    if (codePage != CP_UTF8 || !wide || wideLength == 0 || wideLength < -1 || multiByteSize < 0 || defaultChar ||
        usedDefaultChar) {
        setLastLayerError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With -1 the terminator is converted and counted as well; with an explicit length the output
    // gets no terminator.
    const int length = wideLength == -1 ? static_cast<int>(std::wcslen(wide)) + 1 : wideLength;
    std::string out;
    for (int index = 0; index < length;) {
        char32_t codePoint = 0;
        if (!nextCodePoint(wide, length, index, codePoint)) {
            if (flags & WC_ERR_INVALID_CHARS) {
                setLastLayerError(ERROR_NO_UNICODE_TRANSLATION);
                return 0;
            }
            // Without the strict flag a lone surrogate becomes the replacement character, three
            // bytes in UTF-8.
            codePoint = 0xFFFD;
        }
        appendUtf8(out, codePoint);
    }
    // A size of 0 asks only for the number of bytes needed, so multiByte may be null here.
    if (multiByteSize == 0)
        return static_cast<int>(out.size());
    // Checked before the copy, so a buffer that is too small stays untouched.
    if (static_cast<int>(out.size()) > multiByteSize) {
        setLastLayerError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(multiByte, out.data(), out.size());
    return static_cast<int>(out.size());
}

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR multiByte, int multiByteLength, LPWSTR wide, int wideSize)
{
    if (codePage != CP_UTF8 || !multiByte || multiByteLength == 0 || multiByteLength < -1 || wideSize < 0) {
        setLastLayerError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int length = multiByteLength == -1 ? static_cast<int>(std::strlen(multiByte)) + 1 : multiByteLength;
    // UTF-16 units, one per wchar_t.
    const QString text = QString::fromUtf8(multiByte, length);
    // Counts UTF-16 units, not characters: U+1F600 needs 2. With -1 as input length the terminator
    // is included.
    const int needed = static_cast<int>(text.size());
    if (wideSize == 0)
        return needed;
    if (needed > wideSize) {
        setLastLayerError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    for (int i = 0; i < needed; ++i)
        wide[i] = static_cast<wchar_t>(text.at(i).unicode());
    return needed;
}

errno_t freopen_s(FILE** result, const char* fileName, const char* mode, FILE* stream)
{
    // The console's output is the controlling terminal.
    const char* path = std::strcmp(fileName, "CONOUT$") == 0 ? "/dev/tty" : fileName;
    FILE* reopened = std::freopen(path, mode, stream);
    if (result)
        *result = reopened;
    // Falls back to EINVAL when errno is 0, so a failure is never reported as success.
    return reopened ? 0 : (errno ? errno : EINVAL);
}

int _dup2(int from, int to)
{
    // dup2 returns the new descriptor, but the Windows function returns 0 for success.
    return dup2(from, to) < 0 ? -1 : 0;
}

int _fileno(FILE* stream)
{
    return fileno(stream);
}
