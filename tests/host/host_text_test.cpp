// Command-line arguments and UTF-16 to UTF-8.
#include "utils.h"

#include <win32_layer.h>

#include <gtest/gtest.h>

TEST(HostText, ToUtf8)
{
    struct Case {
        const char* name;
        std::wstring utf16;
        std::string utf8;
    };
    // The pair D83D DE00 joins to U+1F600 (0x10000 + (0x3D << 10) + 0x200), four bytes in UTF-8. A
    // lone surrogate empties the whole result, including the valid letters around it.
    const Case cases[] = {
        {"empty", L"", ""},
        {"ASCII", L"Velor Dervo", "Velor Dervo"},
        {"Turkish letters", L"\u00C7al\u0131\u015Fma \u011F\u00FC\u015F\u0130\u00F6", "\xC3\x87" "al\xC4\xB1\xC5\x9Fma \xC4\x9F\xC3\xBC\xC5\x9F\xC4\xB0\xC3\xB6"},
        {"currency sign", L"100 \u20BA", "100 \xE2\x82\xBA"},
        {"surrogate pair", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80"},
        {"lone high surrogate", std::wstring{L'a', wchar_t(0xD800), L'b'}, ""},
        {"lone low surrogate", std::wstring{wchar_t(0xDC00)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
    }
    // A null pointer gives the same result as empty text.
    EXPECT_EQ(ToUtf8(static_cast<const wchar_t*>(nullptr)), "");
}

TEST(HostText, CommandLineArgumentsAfterTheProgram)
{
    struct Case {
        const char* name;
        std::wstring commandLine;
        std::vector<std::string> expected;
    };
    // Two backslashes before a quote become one and the quote still opens a quoted part, so a\\"b
    // c" gives a\b c. One backslash makes the quote literal, and a backslash before another
    // character stays as it is. An argument that cannot be converted becomes an empty string, so
    // those after it keep their positions.
    const Case cases[] = {
        {"no arguments", L"VelorDervo.exe", {}},
        {"quoted program only", L"\"C:\\Program Files\\VelorDervo.exe\"", {}},
        {"plain and non-ASCII", L"VelorDervo.exe a \u0130stanbul", {"a", "\xC4\xB0stanbul"}},
        {"quotes and escapes", L"p \"iki kelime\" a\\\\\"b c\" d\\\"e f\\g", {"iki kelime", "a\\b c", "d\"e", "f\\g"}},
        {"invalid text keeps its place", std::wstring(L"p a ") + wchar_t(0xD800) + L" b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Win32LayerSetCommandLine(c.commandLine);
        EXPECT_EQ(ReadCommandLineArguments(), c.expected);
    }
    // The command line is shared by the whole process, so it is cleared for the tests that follow.
    Win32LayerSetCommandLine(L"");
}

TEST(HostText, QuotedCommandLineSplitsBackIntoTheSameArguments)
{
    // These are the hard cases for quoting: a space, a quote inside, a backslash at the end and an
    // empty argument, which vanishes unless written as a pair of quotes. The first entry is the
    // program and is not expected back.
    const char* argv[] = {"/opt/velor/VelorDervo", "iki kelime", "tırnak\"içi", "sonda\\", "", "düz"};
    Win32LayerSetCommandLine(Win32LayerQuoteCommandLine(6, argv));
    EXPECT_EQ(ReadCommandLineArguments(),
              (std::vector<std::string>{"iki kelime", "tırnak\"içi", "sonda\\", "", "düz"}));
    Win32LayerSetCommandLine(L"");
}
