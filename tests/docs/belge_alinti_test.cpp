// The guides quote real code: a block after a line
//   <!-- ornek: tests/kit/ornek.h kasa-editoru -->
// must be, line for line, the lines between "// doc:begin kasa-editoru" and "// doc:end
// kasa-editoru" of that file (indentation of the whole block aside), and that file must be
// compiled by a test program. The paths the guides and the README name must exist, so a renamed
// file shows up here instead of in a newcomer's search.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kKok = VELOR_KAYNAK_DIZINI;

std::vector<std::string> satirlar(const fs::path& yol)
{
    std::ifstream f(yol);
    std::vector<std::string> s;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        s.push_back(l);
    }
    return s;
}

std::string kirp(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The block without the indentation all its non-empty lines share.
std::vector<std::string> girintisiz(std::vector<std::string> blok)
{
    std::size_t ortak = std::string::npos;
    for (const auto& l : blok)
        if (!kirp(l).empty()) ortak = std::min(ortak, l.find_first_not_of(' '));
    if (ortak == std::string::npos) return blok;
    for (auto& l : blok) l = l.size() >= ortak ? l.substr(ortak) : std::string();
    return blok;
}

std::string birlestir(const std::vector<std::string>& s)
{
    std::string m;
    for (const auto& l : s) m += l + '\n';
    return m;
}

struct Alinti {
    fs::path belge;
    int satir = 0;
    std::string dosya;  // relative to the checkout
    std::string ad;
    std::vector<std::string> kod;
};

std::vector<fs::path> belgeler()
{
    std::vector<fs::path> b{kKok / "README.md"};
    for (const auto& e : fs::directory_iterator(kKok / "docs"))
        if (e.path().extension() == ".md") b.push_back(e.path());
    std::sort(b.begin(), b.end());
    return b;
}

std::vector<Alinti> alintilar()
{
    static const std::regex isaret(R"(^<!-- ornek: (\S+) (\S+) -->$)");
    std::vector<Alinti> hepsi;
    for (const fs::path& belge : belgeler()) {
        const auto s = satirlar(belge);
        for (std::size_t i = 0; i < s.size(); ++i) {
            std::smatch m;
            if (!std::regex_match(s[i], m, isaret)) continue;
            Alinti a{belge, int(i + 1), m[1], m[2], {}};
            std::size_t j = i + 1;
            if (j < s.size() && s[j].rfind("```", 0) == 0) {
                for (++j; j < s.size() && s[j] != "```"; ++j) a.kod.push_back(s[j]);
            } else {
                a.kod = {"(no code block right after the marker)"};
            }
            hepsi.push_back(a);
        }
    }
    return hepsi;
}

// The marked regions of a source file by name; an unclosed one maps to nothing found.
std::map<std::string, std::vector<std::string>> bolgeler(const fs::path& yol)
{
    std::map<std::string, std::vector<std::string>> b;
    const auto s = satirlar(yol);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::string l = kirp(s[i]);
        if (l.rfind("// doc:begin ", 0) != 0) continue;
        const std::string ad = l.substr(13);
        std::vector<std::string> kod;
        std::size_t j = i + 1;
        for (; j < s.size() && kirp(s[j]) != "// doc:end " + ad; ++j) kod.push_back(s[j]);
        if (j < s.size()) b[ad] = kod;
    }
    return b;
}

TEST(BelgeAlintilari, KodDosyadakiSatirlarin)
{
    const auto hepsi = alintilar();
    ASSERT_FALSE(hepsi.empty()) << "no <!-- ornek: ... --> marker in README.md or docs/";
    for (const Alinti& a : hepsi) {
        SCOPED_TRACE(a.belge.filename().string() + ":" + std::to_string(a.satir) + " " + a.dosya + " " + a.ad);
        const fs::path kaynak = kKok / a.dosya;
        ASSERT_TRUE(fs::exists(kaynak)) << "quoted file missing";
        const auto b = bolgeler(kaynak);
        const auto bolge = b.find(a.ad);
        ASSERT_NE(bolge, b.end()) << "no doc:begin/doc:end pair of that name in the file";
        EXPECT_EQ(birlestir(girintisiz(a.kod)), birlestir(girintisiz(bolge->second)))
            << "the guide's block differs from the file: copy the file's lines into the guide";
    }
}

// Every marked region is quoted somewhere, so a marker left behind or a quote dropped from a
// guide is noticed; and the quoted files are built by the suite: test sources, or headers a test
// source of their folder includes.
TEST(BelgeAlintilari, HerBolgeAlintilanirVeDerlenir)
{
    std::set<std::pair<std::string, std::string>> alintilanan;
    std::set<std::string> dosyalar;
    for (const Alinti& a : alintilar()) {
        alintilanan.insert({a.dosya, a.ad});
        dosyalar.insert(a.dosya);
    }
    for (const std::string& d : dosyalar) {
        SCOPED_TRACE(d);
        ASSERT_EQ(d.rfind("tests/", 0), 0u) << "quote example files kept under tests/, where the suite builds them";
        for (const auto& [ad, kod] : bolgeler(kKok / d))
            EXPECT_TRUE(alintilanan.count({d, ad})) << "region '" << ad << "' is quoted by no guide";
        const fs::path yol = kKok / d;
        if (yol.filename().string().find("_test.cpp") != std::string::npos) continue;
        bool dahil = false;
        for (const auto& e : fs::directory_iterator(yol.parent_path())) {
            if (e.path().filename().string().find("_test.cpp") == std::string::npos) continue;
            std::ifstream f(e.path());
            const std::string metin((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            if (metin.find("#include \"" + yol.filename().string() + "\"") != std::string::npos) dahil = true;
        }
        EXPECT_TRUE(dahil) << "no *_test.cpp beside it includes it";
    }
}

// Paths of the checkout named in backticks or as link targets exist (placeholders such as
// tests/<folder> and globs aside).
TEST(BelgeAlintilari, AdiGecenYollarVar)
{
    static const std::regex tirnak(R"(`((?:app|tests|bench|cmake|scripts|fuzz|host|engine|plugins|docs|\.ci)/[A-Za-z0-9_./-]*)`)");
    static const std::regex bag(R"(\]\(([A-Za-z0-9_./-]+\.(?:md|h|cpp|sh|txt|json))\))");
    int sayi = 0;
    for (const fs::path& belge : belgeler()) {
        const auto s = satirlar(belge);
        for (std::size_t i = 0; i < s.size(); ++i) {
            for (const std::regex* r : {&tirnak, &bag}) {
                for (auto it = std::sregex_iterator(s[i].begin(), s[i].end(), *r); it != std::sregex_iterator(); ++it) {
                    std::string yol = (*it)[1];
                    const fs::path tam = r == &bag ? belge.parent_path() / yol : kKok / yol;
                    ++sayi;
                    EXPECT_TRUE(fs::exists(tam))
                        << belge.filename().string() << ":" << (i + 1) << " names " << yol << ", which is not in the checkout";
                }
            }
        }
    }
    EXPECT_GT(sayi, 50) << "the guides name the tree's files";
}

}  // namespace
