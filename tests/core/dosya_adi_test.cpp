// File names made from server text (an account's title, an invoice number): what file systems
// refuse, control and bidirectional characters go; the name is cut to 200 bytes of UTF-8 without
// splitting a character.
#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/bicim/islemler.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.fatura.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <variant>

namespace {

// Text with characters given by their codes: bidirectional controls are not written into the
// source itself.
QString metin(std::initializer_list<std::variant<const char*, char16_t>> parcalar)
{
    // A const char* piece ends at its first null byte, so a null character inside a text has to be
    // given as a char16_t code. Surrogates are passed the same way, one UTF-16 unit at a time.
    QString s;
    for (const auto& p : parcalar) {
        if (std::holds_alternative<const char*>(p)) s += QString::fromUtf8(std::get<const char*>(p));
        else s += QChar(std::get<char16_t>(p));
    }
    return s;
}

TEST(DosyaAdi, RefusedControlAndBidirectionalCharactersGo)
{
    struct Vaka {
        const char* ad;
        QString girdi;
        QString beklenen;
    };
    // Two treatments are told apart here. Refused characters, tabs and line breaks count as
    // blanks, and a run of blanks becomes one underscore, or nothing at either end. Other control
    // characters and the invisible marks vanish without a gap, so "Ac", a null and "me" join to
    // "Acme". Of an escape sequence only the escape character goes and its printable rest "[31m"
    // stays.
    const Vaka vakalar[] = {
        {"plain", QStringLiteral("Acme Ltd"), QStringLiteral("Acme_Ltd")},
        {"Turkish letters stay", QStringLiteral("Çağ Şirketi İğdır"), QStringLiteral("Çağ_Şirketi_İğdır")},
        {"refused characters become one blank", QStringLiteral("A/B\\C:D*E?F\"G<H>I|J"), QStringLiteral("A_B_C_D_E_F_G_H_I_J")},
        {"a tab or a line break between words is a blank", QStringLiteral("Çelik\tve\nOğulları"), QStringLiteral("Çelik_ve_Oğulları")},
        {"runs of blanks and the ends", QStringLiteral("  Acme \t\n Ltd  "), QStringLiteral("Acme_Ltd")},
        {"control characters go", metin({"Ac", u'\0', "me", u'\x07', u'\x1b', "[31m", u'\x7f', u'\x85'}), QStringLiteral("Acme[31m")},
        {"right-to-left override", metin({"fatura", u'\x202E', "fdp.exe"}), QStringLiteral("faturafdp.exe")},
        {"every embedding, override and isolate",
         metin({"a", u'\x202A', "b", u'\x202B', "c", u'\x202C', "d", u'\x202D', "e", u'\x2066', "f", u'\x2067', "g", u'\x2068', "h", u'\x2069', "i"}),
         QStringLiteral("abcdefghi")},
        {"directional marks", metin({"x", u'\x200E', "y", u'\x200F', "z", u'\x061C'}), QStringLiteral("xyz")},
        {"zero-width and byte-order marks", QStringLiteral("\uFEFFA\u200BB\u2060C"), QStringLiteral("ABC")},
        {"a lone surrogate is no character", QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B"), QStringLiteral("AB")},
        {"line separators are blanks", QStringLiteral("A\u2028B\u2029C"), QStringLiteral("A_B_C")},
        {"a character outside the basic plane stays", QStringLiteral("Kahve \U0001F375"), QStringLiteral("Kahve_\U0001F375")},
        {"nothing left", metin({" ", u'\x202E', "\t "}), QString()},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        EXPECT_EQ(Islemler::dosyaAdiParcasi(v.girdi), v.beklenen);
        // The documents' and spreadsheets' names are made by the same rule.
        EXPECT_EQ(BelgePdf::dosyaAdi(v.girdi), v.beklenen);
        // All three entry points must agree on every row, so a change to the rule in one of them
        // shows up here.
        EXPECT_EQ(ExcelIslemleri::_dosyaAdiTemizle(v.girdi), v.beklenen);
    }
}

TEST(DosyaAdi, CutTo200BytesWithoutSplittingACharacter)
{
    struct Vaka {
        const char* ad;
        QString girdi;
        qsizetype bayt;  // the expected length in UTF-8
    };
    // The limit counts bytes, not characters. 150 letters ş are 300 bytes and 100 of them fit
    // exactly; 66 € signs make 198 bytes and a 67th would make 201; 50 four-byte characters fill
    // the 200. In the blank row the cut falls right after the blank, which is then dropped as a
    // trailing one, leaving 199.
    const Vaka vakalar[] = {
        {"ASCII", QString(10000, u'a'), 200},
        {"two-byte letters (ş)", QString(150, QChar(0x015F)), 200},
        {"three-byte characters (€) stop short", QString(150, QChar(0x20AC)), 198},
        {"four-byte characters stop short", QStringLiteral("\U0001F375").repeated(60), 200},
        {"a blank at the cut", QString(199, u'a') + QStringLiteral(" b"), 199},
        {"short names keep every byte", QStringLiteral("Acme"), 4},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        const QString s = Islemler::dosyaAdiParcasi(v.girdi);
        EXPECT_EQ(s.toUtf8().size(), v.bayt);
        // Half of a surrogate pair cannot be written as UTF-8, so it would not come back the same.
        EXPECT_EQ(QString::fromUtf8(s.toUtf8()), s) << "a character was split";
        // A cut through the bytes could also leave a replacement character, which survives the
        // round trip above but is not a beginning of the input. Inputs with a blank are exempt,
        // since blanks may be rewritten.
        EXPECT_TRUE(v.girdi.startsWith(s) || v.girdi.contains(u' ')) << s.toStdString();
    }
}

TEST(DosyaAdi, DocumentNamesFromAHostileTitle)
{
    EntCari cari;
    // The override stands directly before the long run of x, so the expected "Acmexxx" shows that
    // it left no gap.
    cari.unvan = metin({"Acme", u'\x202E'}) + QString(5000, u'x');
    const QString ekstre = BelgePdf::ekstreDosyaAdi(cari);
    EXPECT_TRUE(ekstre.startsWith(QStringLiteral("Ekstre_Acmexxx")));
    EXPECT_TRUE(ekstre.endsWith(QStringLiteral(".pdf")));
    EXPECT_FALSE(ekstre.contains(QChar(0x202E)));
    // Measured in bytes over the whole name, so the prefix and ".pdf" must fit beside whatever is
    // kept of the title.
    EXPECT_LE(ekstre.toUtf8().size(), 255) << "over the file systems' name limit";

    EntFis fis;
    // The slash turns into an underscore, the null and the isolate vanish, and the dots at the end
    // stay: "F-1_2..".
    fis.eFaturaBelgeNo = metin({"F-1/2", u'\0', u'\x2066', ".."});
    const QString fatura = BelgePdf::faturaDosyaAdi(fis);
    EXPECT_EQ(fatura, QStringLiteral("Fatura_F-1_2..") + QStringLiteral(".pdf"));
}

TEST(GosterimMetni, LongTextsAreCutForTheScreenOnly)
{
    EXPECT_EQ(Islemler::gosterimMetni(QStringLiteral("Merkez")), QStringLiteral("Merkez"));
    const QString uzun(Islemler::gosterimSiniri * 10, u'K');
    const QString kesik = Islemler::gosterimMetni(uzun);
    // The one extra character is the ellipsis put after the kept text.
    EXPECT_EQ(kesik.size(), Islemler::gosterimSiniri + 1);
    EXPECT_TRUE(kesik.endsWith(QChar(0x2026)));
    // A surrogate pair at the cut is never split.
    const QString cift = QString(Islemler::gosterimSiniri - 1, u'a') + QStringLiteral("\U0001F375").repeated(5);
    // The letters fill all but one of the allowed places, so the first half of a pair would be the
    // last unit kept. The place before the ellipsis, size - 2, is where that half would stand.
    const QString c = Islemler::gosterimMetni(cift);
    EXPECT_FALSE(c.at(c.size() - 2).isHighSurrogate());
}

}  // namespace
