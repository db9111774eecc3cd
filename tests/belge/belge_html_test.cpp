// The document pages as text: the figures and texts they must show, and hostile record and
// settings values that must stay inert.
#include "belge_ortam.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "sampledata.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

using namespace belgeortam;

namespace {

// Fixture for the page builders of BelgePdf. The tests call them directly and search the returned
// HTML, so nothing here converts a page to PDF or opens a preview.
class BelgeHtml : public testortam::Ortam {
protected:
    // The base environment is set up first and the company settings are written over it. The tests
    // look for these very texts, for example the IBAN and the footer on a sales invoice, so
    // changing a value here means changing those expectations too.
    void SetUp() override
    {
        Ortam::SetUp();
        ayarla("eFaturaKullanimi", m("0"));
        ayarla("firmaUnvan", m("Deneme A.Ş."));
        ayarla("odemeBilgisi", m("IBAN TR00 0000"));
        ayarla("altYazi", m("Teşekkürler"));
    }
    // Passing no e-invoice settings makes every company field come from the local settings. They
    // are read on each call, so a test must call ayarla before it builds a page.
    static EntEFaturaAyar firma() { return BelgePdf::firmaBirlesik(std::nullopt); }
    // Text of the totals table row with that label.
    static QString toplam(const QString& html, const QString& etiket)
    {
        // The label is escaped twice: first as the page writes it, then for the pattern, because
        // labels such as "BAKİYE (Kapalı)" contain parentheses that would otherwise form a group.
        // The cell's class only has to start with "s".
        const QRegularExpression re(QStringLiteral("<td>") + QRegularExpression::escape(BelgePdf::_e(etiket)) +
                                    QStringLiteral("</td><td class=\"s[^\"]*\">([^<]*)</td>"));
        // Without a match this is an empty string, so a missing row shows up as a failed
        // comparison with the expected amount.
        return re.match(html).captured(1);
    }
};

}  // namespace

TEST_F(BelgeHtml, FaturaKdvSatirlariArtanSiradaVeGenelToplamMatrahArtiKdv)
{
    // The arguments are name, quantity, unit price and VAT rate. The lines come to 3 × 100 = 300,
    // 1500 × 1 = 1500 and 2.5 × 40 = 100, a base of 1900. VAT is 60 + 150 + 0 = 210, which gives
    // 2110. The rates are passed as 20, 10, 0 so that the ascending order must come from the page.
    const QList<EntFisDetay> d{satir("A", 3, 100, 20), satir("B", 1500, 1, 10), satir("C", 2.5, 40, 0)};
    const QString h = BelgePdf::faturaHtml(fis(), d, cari(m("Alıcı")), 1, firma());
    const qsizetype k0 = h.indexOf(m("<td>KDV %0</td>")), k10 = h.indexOf(m("<td>KDV %10</td>")),
                    k20 = h.indexOf(m("<td>KDV %20</td>"));
    // indexOf gives -1 for a missing row, and -1 would pass the "less than" checks below.
    // Requiring a real position for the first row makes the chain prove that all three rows exist.
    ASSERT_GT(k0, 0);
    EXPECT_LT(k0, k10);
    EXPECT_LT(k10, k20);
    EXPECT_EQ(toplam(h, m("Matrah")), m("1.900,00 ₺"));
    EXPECT_EQ(toplam(h, m("KDV %20")), m("60,00 ₺"));
    EXPECT_EQ(toplam(h, m("KDV %10")), m("150,00 ₺"));
    EXPECT_EQ(toplam(h, m("KDV %0")), m("0,00 ₺"));
    EXPECT_EQ(toplam(h, m("GENEL TOPLAM")), m("2.110,00 ₺"));
    // No discounts: no discount total, "-" in every line.
    EXPECT_FALSE(h.contains(m("<td>İskonto</td>")));
    // One dash for each of the three lines, in the discount cell.
    EXPECT_EQ(h.count(m("<td class=\"s\">-</td>")), 3);
    // Whole quantities carry no decimals and no thousands separator, while fractions get two
    // decimals and a comma. Amounts of money differ: they are grouped, as in 1.900,00.
    for (const char* s : {">3 Adet<", ">1500 Adet<", ">2,50 Adet<"}) EXPECT_TRUE(h.contains(m(s))) << s;
    EXPECT_TRUE(h.contains(m("<h1>FATURA</h1>")));
    EXPECT_TRUE(h.contains(m("Sayın")));
    EXPECT_TRUE(h.contains(m("IBAN TR00 0000")));
    EXPECT_TRUE(h.contains(m("Teşekkürler")));
    // This note belongs to an invoice without e-invoice data; AlisFaturasiVeEFaturaNumarasi checks
    // the text that replaces it.
    EXPECT_TRUE(h.contains(m("e-Fatura olarak gönderilmemiştir.")));
}

TEST_F(BelgeHtml, FaturaIskontoVeDolarSatiri)
{
    EntFis f = fis();
    f.dovizKuru = 30;
    // The last argument is the discount as an amount for the whole line, not a percentage: 2 × 300
    // = 600, less 50, leaves the base of 550.
    EntFisDetay d = satir("Dolar", 2, 300, 20, 50);
    d.dovizId = 2;
    // The line keeps its lira price of 300 next to the dollar price, and 10 × the rate of 30 gives
    // the same 300. The page shows the dollar price and the rate with the line, while the totals
    // stay in lira.
    d.dovizFiyat = 10;
    const QString h = BelgePdf::faturaHtml(f, {d}, cari(m("X")), 1, firma());
    EXPECT_EQ(toplam(h, m("Ara Toplam")), m("600,00 ₺"));
    EXPECT_EQ(toplam(h, m("İskonto")), m("-50,00 ₺"));
    EXPECT_EQ(toplam(h, m("Matrah")), m("550,00 ₺"));
    EXPECT_TRUE(h.contains(m("10,00 $ × 30,00")));
}

TEST_F(BelgeHtml, AlisFaturasiVeEFaturaNumarasi)
{
    // Kind 1 is a purchase, so the other party is the supplier and the heading changes with it.
    EntFis f = fis(1);
    f.fisNo = m("FIS-9");
    // Both numbers are set so that the test can tell which one is printed: the e-invoice number
    // takes the place of the record's own number, which must not appear anywhere.
    f.eFaturaBelgeNo = m("ABC2026000000001");
    f.eFaturaUuid = m("1b2c-uuid");
    const QString h = BelgePdf::faturaHtml(f, {satir("A", 1, 10, 20)}, cari(m("Tedarikçi Ltd")), 1, firma());
    EXPECT_TRUE(h.contains(m("<h1>ALIŞ FATURASI</h1>")));
    EXPECT_TRUE(h.contains(m("<div class=\"kutu-baslik\">Tedarikçi</div>")));
    // The payment details and footer are our own and have no place on a supplier's invoice,
    // although SetUp fills both settings. The closing quote in the second search limits it to a
    // class attribute, so a style rule of that name would not match.
    EXPECT_FALSE(h.contains(m("Ödeme Bilgisi")));
    EXPECT_FALSE(h.contains(m("alt-blok\"")));
    EXPECT_TRUE(h.contains(m("<td>Belge No</td><td><b>ABC2026000000001</b></td>")));
    EXPECT_FALSE(h.contains(m("FIS-9")));
    EXPECT_TRUE(h.contains(m("<td>ETTN</td>")));
    EXPECT_TRUE(h.contains(m("Resmi belge, e-Fatura sisteminde ETTN ile kayıtlı faturadır.")));
    EXPECT_FALSE(h.contains(m("gönderilmemiştir")));
}

TEST_F(BelgeHtml, EkstreDonemiVeBakiyeDurumu)
{
    // A statement with a start date but no end prints today as its end, so the expected text has
    // to be made at run time.
    const QString bugun = QDate::currentDate().toString(m("dd.MM.yyyy"));
    struct Durum {
        const char* ad;
        std::optional<QDate> bas, bit;
        QList<EntCariHareket> hareketler;
        double devir;
        const char* donem;
        const char* bakiye;
    };
    // The first movement is a credit of 250 and the second a debit of 250, so together they bring
    // the account back to zero.
    EntCariHareket h1;
    h1.tarih = tarih(2026, 1, 5);
    h1.belgeTur = 2;
    h1.alacak = 250;
    h1.bakiye = -250;
    EntCariHareket h2 = h1;
    h2.belgeTur = 1;
    h2.alacak = 0;
    h2.borc = 250;
    h2.bakiye = 0;
    // The sign of the closing balance picks the label, and the amount is printed without it: -250
    // is "Alacaklı" with 250,00. In "devirli" the carry of 100 plus the debit of 250 gives 350
    // although the row's own balance is 0, so the closing figure is worked out from the carry,
    // debits and credits.
    const std::vector<Durum> durumlar{
        {"bos", std::nullopt, std::nullopt, {}, 0, "Tüm hareketler", "BAKİYE (Kapalı)|0,00 ₺"},
        {"sadeceBitis", std::nullopt, QDate(2026, 1, 31), {h1}, 0, "Başlangıç — 31.01.2026", "BAKİYE (Alacaklı)|250,00 ₺"},
        {"kapali", QDate(2026, 1, 1), std::nullopt, {h1, h2}, 0, "01.01.2026 — ", "BAKİYE (Kapalı)|0,00 ₺"},
        {"devirli", QDate(2026, 1, 1), QDate(2026, 1, 31), {h2}, 100, "01.01.2026 — 31.01.2026", "BAKİYE (Borçlu)|350,00 ₺"},
    };
    for (const Durum& d : durumlar) {
        const QString h = BelgePdf::ekstreHtml(cari(m("Cari A")), d.hareketler, 1, d.bas, d.bit, firma(), d.devir, m("₺"));
        QString donem = m(d.donem);
        // A period text that ends in the dash marks an open end in the table above.
        if (donem.endsWith(m(" — "))) donem += bugun;
        EXPECT_TRUE(h.contains(m("<td>Dönem</td><td><b>") + BelgePdf::_e(donem) + m("</b></td>"))) << d.ad;
        // The expected balance is written as label and amount with a bar between them, since the
        // label itself changes with the sign.
        const QStringList b = m(d.bakiye).split(QLatin1Char('|'));
        EXPECT_EQ(toplam(h, b[0]), b[1]) << d.ad;
        // Only the first case has neither a start date nor movements, so it alone shows the "no
        // movements" row.
        EXPECT_EQ(h.contains(m("Hareket yok")), !d.bas && d.hareketler.isEmpty()) << d.ad;
        // The carry row depends on the start date and not on the amount: "kapali" has a carry of 0
        // and must still show it.
        EXPECT_EQ(h.contains(m("<tr class=\"devir\">")), d.bas.has_value()) << d.ad;
        EXPECT_EQ(h.contains(m("<td>Devir</td>")), d.bas.has_value()) << d.ad;
    }
}

TEST_F(BelgeHtml, DolarEkstresiNotuVeSimgesi)
{
    EntCariHareket h;
    // A document kind without a label, used for the empty cell checked at the end.
    h.belgeTur = 9;
    h.borc = 10;
    h.bakiye = 10;
    // Account currency 2 brings the dollar note, while the symbol in the headings and amounts is
    // the separate last argument.
    const QString html = BelgePdf::ekstreHtml(cari(m("D")), {h}, 2, std::nullopt, std::nullopt, firma(), 0, m("$"));
    EXPECT_TRUE(html.contains(m("Borç ($)")));
    EXPECT_EQ(toplam(html, m("Toplam Borç")), m("10,00 $"));
    EXPECT_TRUE(html.contains(m("Cari hesap Dolar tutulmaktadır")));
    EXPECT_TRUE(html.contains(m("<td></td>")));  // unknown document kind: empty label
}

TEST_F(BelgeHtml, TeklifSiralamaKdvVeDoviz)
{
    ayarla("fisNoOnEk", m("DRV"));
    // The lines are given out of order and one has no order number. Numbered lines are printed by
    // number and those without one come after them.
    const QList<EntTeklifDetay> d{teklifSatiri(2, "İkinci", 1, 10), teklifSatiri(std::nullopt, "Sırasız", 2.5, 4),
                                  teklifSatiri(1, "Birinci", 3, 5)};
    const QString tl = BelgePdf::teklifHtml(teklif(), d, cari(m("M")), 2, firma());
    EXPECT_LT(tl.indexOf(m("Birinci")), tl.indexOf(m("İkinci")));
    EXPECT_LT(tl.indexOf(m("İkinci")), tl.indexOf(m("Sırasız")));
    EXPECT_TRUE(tl.contains(m(">2,50 Adet<")));
    // The prefix setting is put directly before the quote number 7.
    EXPECT_TRUE(tl.contains(m("<td>Teklif No</td><td><b>DRV7</b></td>")));
    EXPECT_TRUE(tl.contains(m("<td>Hazırlayan</td>")));
    // The three lines add up to only 10 + 10 + 15 = 35, so the 1.200 comes from the totals stored
    // in the quote and is not summed from its lines.
    EXPECT_EQ(toplam(tl, m("GENEL TOPLAM")), m("1.200,00 ₺"));
    EXPECT_FALSE(tl.contains(m("Döviz Kuru")));

    // Number 0 stands for a quote not yet numbered: the whole row is left out, even though a
    // prefix is set.
    EntTeklif gizli = teklif(0);
    // With the VAT fields hidden the page ends at the net total of 1.000,00, under the plain label
    // "TOPLAM", and leaves out the VAT row.
    gizli.kdvAlanlariGozuksun = false;
    // The quote type only changes the heading here; type 2 is the proforma invoice.
    gizli.teklifTuru = 2;
    const QString g = BelgePdf::teklifHtml(gizli, d, cari(m("M")), 1, firma());
    EXPECT_FALSE(g.contains(m("Teklif No")));
    EXPECT_TRUE(g.contains(m("<h1>PROFORMA FATURA</h1>")));
    EXPECT_EQ(toplam(g, m("TOPLAM")), m("1.000,00 ₺"));
    EXPECT_FALSE(g.contains(m("<td>KDV</td>")));

    // A dollar quote prints its amounts in dollars and adds the rate and the lira equivalent:
    // 1.200 × 32,50 = 39.000. The lira quote above must show no rate row.
    const QString usd = BelgePdf::teklifHtml(teklif(7, 2), d, cari(m("M")), 3, firma());
    EXPECT_EQ(toplam(usd, m("GENEL TOPLAM")), m("1.200,00 $"));
    EXPECT_TRUE(usd.contains(m("10,00 $")));
    EXPECT_EQ(toplam(usd, m("Döviz Kuru")), m("32,50 ₺"));
    EXPECT_EQ(toplam(usd, m("TL Karşılığı")), m("39.000,00 ₺"));
}

TEST_F(BelgeHtml, VurguRengiVeTasarimlar)
{
    struct Durum {
        const char* kayitli;
        const char* kullanilan;
    };
    // Colours are trimmed, lower-cased and given a "#" if it is missing. Four digits are widened,
    // ABCF to #aabbcc with full alpha. Eight digits are blended onto white: for #1A237E80 the red
    // is 255 - (255 - 26) × 128/255 = 140, which is 8c. An empty value, a wrong length or a
    // character that is not a hex digit gives the default #1a237e.
    for (const Durum& d : {Durum{"1a237e", "#1a237e"}, Durum{" #C62828 ", "#c62828"}, Durum{"", "#1a237e"},
                           Durum{"#abc", "#abc"}, Durum{"ABCF", "#aabbcc"}, Durum{"#1A237E80", "#8c91be"},
                           Durum{"#abcde", "#1a237e"}, Durum{"#1a237e0g", "#1a237e"},
                           Durum{"red;}</style><script>alert(1)</script>", "#1a237e"}}) {
        ayarla("vurguRengi", m(d.kayitli));
        const QString h = BelgePdf::faturaHtml(fis(), {}, cari(m("X")), 1, firma());
        EXPECT_TRUE(h.contains(m("border-bottom: 3px solid ") + m(d.kullanilan))) << d.kayitli;
        EXPECT_FALSE(h.contains(m("<script"))) << d.kayitli;
        // The colour is written inside the style block, so a second closing tag would mean that a
        // setting had ended the block early.
        EXPECT_EQ(h.count(m("</style>")), 1) << d.kayitli;
    }
    ayarla("vurguRengi", m("#00ff00"));
    const QString modern = BelgePdf::faturaHtml(fis(), {}, cari(m("X")), 2, firma());
    EXPECT_TRUE(modern.contains(m("<div class=\"bant\"><h1>FATURA</h1>")));
    EXPECT_TRUE(modern.contains(m("Düzenleyen")));
    // The pale shade is the accent colour with 1a added as alpha, 26 of 255 or about a tenth.
    EXPECT_TRUE(modern.contains(m("#00ff001a")));
    // A three-digit colour stays as chosen; its pale shade is read from six digits.
    ayarla("vurguRengi", m("#abc"));
    const QString kisa = BelgePdf::faturaHtml(fis(), {}, cari(m("X")), 2, firma());
    EXPECT_TRUE(kisa.contains(m("background: #abc;"))) << kisa.toStdString();
    // Each digit of #abc is doubled, which gives 170, 187 and 204. The rgba form comes first, so a
    // renderer that doesn't know eight-digit colours drops the second declaration and keeps the
    // first.
    EXPECT_TRUE(kisa.contains(m("rgba(170, 187, 204, 0.1); background: #aabbcc1a;")));
    // Adding the alpha straight to the short form would give five digits, which CSS doesn't accept
    // as a colour.
    EXPECT_FALSE(kisa.contains(m("#abc1a")));
    ayarla("vurguRengi", m("#00ff00"));
    const QString sade = BelgePdf::faturaHtml(fis(), {}, cari(m("X")), 3, firma());
    // The plain design ignores the accent colour.
    EXPECT_FALSE(sade.contains(m("#00ff00")));
    EXPECT_TRUE(sade.contains(m("<div class=\"ust\">")));
    // An unknown design is the first one.
    EXPECT_EQ(BelgePdf::faturaHtml(fis(), {}, cari(m("X")), 9, firma()), BelgePdf::faturaHtml(fis(), {}, cari(m("X")), 1, firma()));
}

TEST_F(BelgeHtml, KotuNiyetliMetinlerYalnizcaYaziOlarakGirer)
{
    // The two texts cover both ways in: this one opens a tag of its own, the next one first closes
    // an attribute and the tag around it.
    const QString betik = m("<script>alert('x')</script>");
    const QString kacis = m("\"><img src=x onerror=alert(1)>");
    ayarla("firmaUnvan", betik);
    ayarla("altYazi", kacis);
    ayarla("odemeBilgisi", kacis);
    // The two pictures fail at different steps. The logo isn't Base64 at all, while the lower
    // picture decodes well but its bytes are not an image.
    ayarla("firmaLogo", m("bu-base64-degil\"><script>"));
    ayarla("altGorsel", QString::fromLatin1(QByteArray("not an image at all").toBase64()));
    EntCari c = cari(betik);
    // The address and the company settings put both texts on every page below, whichever kind of
    // document it is, so the loop can expect them everywhere.
    c.adres = kacis;
    EntFis f = fis();
    f.aciklama1 = kacis;
    f.eFaturaUuid = kacis;
    EntFisDetay d = satir("x", 1, 1, 0);
    d.stokAdi = betik;
    d.stokKodu = kacis;
    d.birimAdi = kacis;
    EntTeklif t = teklif();
    t.fisAciklama = betik;
    t.teklifOlusturan = kacis;
    EntTeklifDetay td = teklifSatiri(1, "x", 1, 1);
    td.stokAdi = betik;
    td.stokMarka = kacis;
    EntCariHareket h;
    h.aciklama = kacis;
    // The designs are spread over the documents so that 1, 2 and 3 are each built at least once
    // with these values.
    const QStringList sayfalar{BelgePdf::faturaHtml(f, {d}, c, 1, firma()), BelgePdf::faturaHtml(f, {d}, c, 2, firma()),
                               BelgePdf::ekstreHtml(c, {h}, 3, QDate(2026, 1, 1), std::nullopt, firma(), 0, m("₺")),
                               BelgePdf::teklifHtml(t, {td}, c, 2, firma())};
    for (const QString& s : sayfalar) {
        EXPECT_FALSE(s.contains(m("<script"))) << qPrintable(s.left(80));
        EXPECT_FALSE(s.contains(m("<img src=x")));
        // Finding the escaped text matters as much as not finding the raw one: a page that simply
        // dropped the value would pass the checks before this.
        EXPECT_TRUE(s.contains(m("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;")));
        EXPECT_FALSE(s.contains(m("data:image")));  // neither picture is an image
        EXPECT_TRUE(s.contains(m("&lt;script&gt;alert(&#39;x&#39;)&lt;&#47;script&gt;")));
    }
}

TEST_F(BelgeHtml, GecerliResimlerVeriAdresiOlarakGirer)
{
    QImage resim(4, 4, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into the byte array, which holds the PNG once the image is saved.
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    ayarla("firmaLogo", QString::fromLatin1(png.toBase64()));
    ayarla("altGorsel", QString::fromLatin1(png.toBase64()));
    const QString h = BelgePdf::teklifHtml(teklif(), {}, cari(m("X")), 1, firma());
    // The whole Base64 text is compared, so the stored picture has to reach the page unchanged.
    EXPECT_TRUE(h.contains(m("<img class=\"logo\" src=\"data:image/png;base64,") + QString::fromLatin1(png.toBase64())));
    EXPECT_TRUE(h.contains(m("<div class=\"alt-blok\"><img src=\"data:image/png;base64,")));
    EXPECT_FALSE(h.contains(m("Teşekkürler")));  // the picture wins over the text
}

TEST_F(BelgeHtml, FirmaBilgisiBirlesimi)
{
    ayarla("firmaVkn", m("999"));
    ayarla("firmaIl", m("İzmir"));
    // Each field is chosen on its own. A value in the e-invoice settings wins after trimming, a
    // blank one gives way to the local setting (hence 999), and where both are missing the result
    // is empty text, as with the e-mail.
    EntEFaturaAyar a = EntEFaturaAyar::bos();
    a.gonderenUnvan = m("  E-Fatura Unvanı ");
    a.gonderenVkn = m("   ");
    a.il = m("Bursa");
    const EntEFaturaAyar r = BelgePdf::firmaBirlesik(a);
    EXPECT_EQ(r.id, std::optional<qint64>(0));
    EXPECT_EQ(r.gonderenUnvan, m("E-Fatura Unvanı"));
    EXPECT_EQ(r.gonderenVkn, m("999"));
    EXPECT_EQ(r.il, m("Bursa"));
    EXPECT_EQ(r.email, m(""));
    EXPECT_FALSE(r.baseUrl.has_value());
}

TEST_F(BelgeHtml, DosyaAdlari)
{
    struct Durum {
        const char* girdi;
        const char* cikti;
    };
    // A run of spaces and characters not allowed in file names becomes a single underscore, and
    // none is left at either end: "A/B: C?" gives A_B_C. Letters such as Ş are kept, and empty
    // text stays empty.
    for (const Durum& d : {Durum{"A/B: C?", "A_B_C"}, Durum{"ABC / Ltd: Şti", "ABC_Ltd_Şti"}, Durum{"  a  <b>|\"c\"  ", "a_b_c"},
                           Durum{"", ""}})
        EXPECT_EQ(BelgePdf::dosyaAdi(m(d.girdi)), m(d.cikti)) << d.girdi;
    EntFis f = fis();
    EXPECT_EQ(BelgePdf::faturaDosyaAdi(f), m("Fatura_42.pdf"));
    // Once there is an e-invoice number it replaces 42 in the file name and goes through the same
    // cleaning.
    f.eFaturaBelgeNo = m("ABC/2026");
    EXPECT_EQ(BelgePdf::faturaDosyaAdi(f), m("Fatura_ABC_2026.pdf"));
    EXPECT_EQ(BelgePdf::faturaBasligi(fis(1), cari(m("T"))), m("Alış Faturası — T"));
    EntCari adsiz;
    // For an account without a name the file name falls back to "Cari", while the title just
    // leaves the place empty.
    adsiz.unvan.reset();
    EXPECT_EQ(BelgePdf::ekstreDosyaAdi(adsiz), m("Ekstre_Cari.pdf"));
    EXPECT_EQ(BelgePdf::ekstreBasligi(adsiz), m("Ekstre — "));
}

// For a person to look at: with VELOR_BELGE_DIZIN set, every design of an invoice, a statement
// and a quote is written there as HTML (scripts/belge-resimleri turns them into pictures).
TEST_F(BelgeHtml, GorulecekSayfalar)
{
    const QString dizin = qEnvironmentVariable("VELOR_BELGE_DIZIN");
    if (dizin.isEmpty()) GTEST_SKIP() << "VELOR_BELGE_DIZIN not set";
    QImage logo(340, 124, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn on it.
    logo.fill(Qt::transparent);
    {
        // The painter lives in its own block because it must be finished with the image before
        // that is saved.
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x1a, 0x23, 0x7e));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 124, 124), 24, 24);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(64);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 124, 124), Qt::AlignCenter, m("D"));
        p.setPen(QColor(0x1a, 0x23, 0x7e));
        f.setPixelSize(44);
        p.setFont(f);
        p.drawText(QRectF(140, 0, 200, 124), Qt::AlignVCenter, m("Deneme"));
    }
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    logo.save(&b, "PNG");
    ayarla("firmaLogo", QString::fromLatin1(png.toBase64()));
    ayarla("firmaAdres", m("Caferağa Mah. Moda Cad. No: 42/3"));
    ayarla("firmaIl", m("İstanbul"));
    ayarla("firmaIlce", m("Kadıköy"));
    ayarla("firmaTelefon", m("0216 555 01 23"));
    ayarla("firmaEmail", m("bilgi@deneme.example"));
    ayarla("firmaWeb", m("www.deneme.example"));
    ayarla("firmaVergiDairesi", m("Kadıköy"));
    ayarla("firmaVkn", m("4810293857"));
    ayarla("fisNoOnEk", m("DRV"));
    ayarla("vurguRengi", m("#0d47a1"));
    ayarla("altYazi", m("Bizi tercih ettiğiniz için teşekkür ederiz.\nwww.deneme.example"));

    EntFis f = fis();
    f.eFaturaBelgeNo = m("DRV2026000000042");
    f.eFaturaUuid = m("3f2a9c1e-7b44-4d1a-9e0b-5c6d7e8f9a01");
    f.aciklama1 = m("Teslimat adrese yapılacaktır.");
    // The lines are chosen to show difficult cases side by side: a quote mark in the name, a
    // discount, a large quantity, a price with decimals and a fractional quantity.
    QList<EntFisDetay> fd{satir("Dizüstü Bilgisayar 15\"", 3, 18500, 20, 1500), satir("Kablosuz Fare", 1500, 1.2, 10),
                          satir("Kurulum Hizmeti (saat)", 2.5, 750, 0)};
    const EntCari c = cari(m("Örnek Yazılım & Danışmanlık <Ltd. Şti.>"));
    QList<EntCariHareket> hareketler;
    // This must equal the carry passed to ekstreHtml below, or the running balance would not
    // follow from the carry row. The first rows give 1250 + 4200 = 5450 and then 5450 - 3100 =
    // 2350.
    double bakiye = 1250;
    for (int i = 0; i < 6; ++i) {
        EntCariHareket h;
        // The six dates run from 3 to 23 January in steps of four days and so stay within the
        // period printed on the page.
        h.tarih = tarih(2026, 1, 3 + i * 4);
        h.belgeTur = i % 2 ? 2 : 1;
        h.aciklama = i % 2 ? m("Havale ile tahsilat") : m("Satış faturası DRV%1").arg(40 + i);
        if (i % 2) h.alacak = 3000 + i * 100; else h.borc = 4200 + i * 250;
        bakiye += h.borc - h.alacak;
        h.bakiye = bakiye;
        hareketler.append(h);
    }
    const QList<EntTeklifDetay> td{teklifSatiri(1, "Güvenlik Kamerası 4MP", 8, 2450), teklifSatiri(2, "Kayıt Cihazı 16 Kanal", 1, 9800),
                                   teklifSatiri(3, "Montaj ve Kablolama", 2.5, 1200)};
    EntTeklif t = teklif(118);
    t.fisAciklama = m("Teklif 15 gün geçerlidir.\nFiyatlara KDV dahildir.");
    EntTeklif usd = teklif(119, 2);
    for (int n : {1, 2, 3}) {
        // A failed ASSERT returns only from this lambda, so one file that can't be opened is
        // reported and the remaining ones are still written.
        const auto yaz = [&](const QString& ad, const QString& html) {
            QFile dosya(dizin + QLatin1Char('/') + ad + QString::number(n) + m(".html"));
            ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
            dosya.write(html.toUtf8());
        };
        yaz(m("fatura"), BelgePdf::faturaHtml(f, fd, c, n, firma()));
        yaz(m("ekstre"), BelgePdf::ekstreHtml(c, hareketler, n, QDate(2026, 1, 1), QDate(2026, 1, 31), firma(), 1250, m("₺")));
        // The third design gets the dollar quote, so the rate and lira rows can be looked at as
        // well.
        yaz(m("teklif"), BelgePdf::teklifHtml(n == 3 ? usd : t, td, c, n, firma()));
    }
    // The classic design from the sample server's template.
    installSampleData(server);
    const auto klasik = testortam::kos(YazdirmaIslemleri::tasarimGetir(t, td, c), &gozcu, 10000);
    // The result is checked for being there at all before it is asked whether it succeeded.
    ASSERT_TRUE(klasik && klasik->ok());
    QFile dosya(dizin + m("/teklif-klasik.html"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(klasik->metin.toUtf8());
}
