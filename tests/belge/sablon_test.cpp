// The classic quote template: placeholders filled from the quote, the account and the settings,
// record texts escaped, the colour only as six hex digits.
#include "belge_ortam.h"

#include "library/classes/belge.pdf.h"
#include "library/classes/yazdirma.islemleri.h"

using namespace belgeortam;

namespace {

class Sablon : public testortam::Ortam {
protected:
    static QString doldur(const QString& sayfa, const EntTeklif& t = teklif(), const EntCari& c = cari(k("Müşteri")),
                          const QList<EntTeklifDetay>& d = {})
    {
        return YazdirmaIslemleri::sablonDoldur(sayfa, k("[#SatirStokAdi#|#SatirStokMarka#|#SatirStokMiktar#|#SatirStokBirim#|"
                                                        "#SatirStokFiyat#|#SatirToplam#]"),
                                               t, d, c, BelgePdf::firmaBirlesik(std::nullopt));
    }
};

}  // namespace

TEST_F(Sablon, SayfaYerTutuculari)
{
    ayarla("fisNoOnEk", k("DRV-"));
    ayarla("firmaIl", k("İzmir"));
    ayarla("firmaIlce", k("Konak"));
    ayarla("odemeBilgisi", k("IBAN 1"));
    struct Durum {
        const char* yer;
        const char* deger;
    };
    for (const Durum& d : {Durum{"#FisNo#", "DRV-7"}, Durum{"#FisBaslikBilgi#", "TEKLİF FORMU"}, Durum{"#FisTarihi#", "01.02.2026"},
                           Durum{"#FisDovizSimge#", "₺"}, Durum{"#FisGenelToplam#", "1.200,00"}, Durum{"#FisDovizKuru#", "32,50"},
                           Durum{"#FisMusteriKodu#", "C-001"}, Durum{"#AyarIlIlce#", "Konak &#47; İzmir"},
                           Durum{"#AyarOdemeBilgisi#", "IBAN 1"}, Durum{"#AyarLogo#", ""}, Durum{"#AyarAltBlok#", ""},
                           Durum{"#Bilinmeyen#", "#Bilinmeyen#"}, Durum{"renk #fff ve #FisNo#", "renk #fff ve DRV-7"},
                           Durum{"#ab12#FisDovizSimge#", "#ab12₺"}})
        EXPECT_EQ(doldur(k(d.yer)), k(d.deger)) << d.yer;

    EntTeklif t = teklif(0);
    t.teklifTuru = 2;
    t.dovizTuru = 2;
    t.eklemeTarihi.reset();
    EXPECT_EQ(doldur(k("#FisNo#|#FisBaslikBilgi#|#FisTarihi#|#FisDovizSimge#"), t), k("|PROFORMA FATURA|01.01.1970|$"));
}

TEST_F(Sablon, VergiSatiri)
{
    struct Durum {
        const char* vd;
        const char* no;
        const char* html;
    };
    const char* b = "<b class=\"tm_primary_color tm_medium\">";
    for (const Durum& d : {Durum{"Konak", "123", "V.D.: </b>Konak<br>|VKN/TCKN: </b>123"}, Durum{" ", "123", "VKN/TCKN: </b>123"},
                           Durum{"Konak", "", "V.D.: </b>Konak"}, Durum{"", " ", ""}}) {
        EntCari c = cari(k("M"));
        c.vergiDairesi = k(d.vd);
        c.vergiNo = k(d.no);
        QString beklenen = k(d.html);
        if (!beklenen.isEmpty()) beklenen = k(b) + beklenen.replace(k("|"), k(b));
        EXPECT_EQ(doldur(k("#FisMusteriVergi#"), teklif(), c), beklenen) << d.vd << "/" << d.no;
    }
}

TEST_F(Sablon, RenkYalnizcaAltiHaneliHex)
{
    struct Durum {
        const char* kayitli;
        const char* renk;
        const char* rgb;
    };
    for (const Durum& d : {Durum{"", "#007aff", "0, 122, 255"}, Durum{"#1a237e", "#1a237e", "26, 35, 126"},
                           Durum{"1A237E", "#1a237e", "26, 35, 126"}, Durum{"#abc", "#007aff", "0, 122, 255"},
                           Durum{"#zzzzzz", "#007aff", "0, 122, 255"}, Durum{"red;}</style><script>", "#007aff", "0, 122, 255"}}) {
        ayarla("vurguRengi", k(d.kayitli));
        EXPECT_EQ(doldur(k("#AyarRenkRgb#;#AyarRenk#")), k(d.rgb) + k(";") + k(d.renk)) << d.kayitli;
    }
}

TEST_F(Sablon, SatirlarSiralanirVeKacislanir)
{
    EntTeklifDetay z = teklifSatiri(std::nullopt, "Z", 1, 1234.5);
    EntTeklifDetay a = teklifSatiri(1, "<b>A</b>", 2.5, 10);
    a.stokMarka = k("\"><img src=x onerror=alert(1)>");
    EXPECT_EQ(doldur(k("#detaylar#"), teklif(), cari(k("M")), {z, a}),
              k("[&lt;b&gt;A&lt;&#47;b&gt;|&quot;&gt;&lt;img src=x onerror=alert(1)&gt;|2|Adet|10,00|25,00]"
                "[Z|Marka|1|Adet|1.234,50|1.234,50]"));
}

TEST_F(Sablon, KotuNiyetliKayitVeAyarlarYaziKalir)
{
    const QString betik = k("<script>x()</script>");
    ayarla("firmaUnvan", betik);
    ayarla("firmaWeb", betik);
    ayarla("altYazi", betik);
    ayarla("firmaLogo", k("\" onerror=\"x()"));
    EntCari c = cari(betik);
    c.vergiDairesi = betik;
    EntTeklif t = teklif();
    t.fisAciklama = betik;
    const QString h = doldur(k("#FisMusteriAdi##FisMusteriVergi##FisAciklama##AyarUnvan##AyarWeb##AyarLogo##AyarAltBlok#"), t, c);
    EXPECT_FALSE(h.contains(k("<script")));
    EXPECT_FALSE(h.contains(k("onerror")));
    EXPECT_EQ(h.count(k("&lt;script&gt;")), 6);
    EXPECT_TRUE(h.contains(k("<div style=\"text-align:center; font-size: 12px; white-space: pre-line;\">&lt;script&gt;")));
    // A value holding a placeholder is not filled again.
    EXPECT_EQ(doldur(k("#FisMusteriAdi#"), teklif(), cari(k("#AyarRenk#"))), k("#AyarRenk#"));
}

TEST_F(Sablon, DosyaAdiParcasi)
{
    struct Durum {
        std::optional<QString> unvan;
        const char* parca;
    };
    for (const Durum& d : {Durum{k("Foo/Bar "), "Foo_Bar_"}, Durum{std::nullopt, "Teklif"}, Durum{k(" a:b "), "_a_b_"},
                           Durum{k(""), ""}}) {
        EntCari c;
        c.unvan = d.unvan;
        EXPECT_EQ(YazdirmaIslemleri::adParcasi(c), k(d.parca)) << d.unvan.value_or(k("(yok)")).toStdString();
    }
}
