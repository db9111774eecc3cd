// The classic quote template: placeholders filled from the quote, the account and the settings,
// record texts escaped, the colour only as six hex digits.
#include "belge_ortam.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/yazdirma.islemleri.h"

using namespace belgeortam;

namespace {

class Sablon : public testortam::Ortam {
protected:
    static QString doldur(const QString& sayfa, const EntTeklif& t = teklif(), const EntCari& c = cari(m("Müşteri")),
                          const QList<EntTeklifDetay>& d = {})
    {
        return YazdirmaIslemleri::sablonDoldur(sayfa, m("[#SatirStokAdi#|#SatirStokMarka#|#SatirStokMiktar#|#SatirStokBirim#|"
                                                        "#SatirStokFiyat#|#SatirToplam#]"),
                                               t, d, c, BelgePdf::firmaBirlesik(std::nullopt));
    }
};

}  // namespace

TEST_F(Sablon, SayfaYerTutuculari)
{
    ayarla("fisNoOnEk", m("DRV-"));
    ayarla("firmaIl", m("İzmir"));
    ayarla("firmaIlce", m("Konak"));
    ayarla("odemeBilgisi", m("IBAN 1"));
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
        EXPECT_EQ(doldur(m(d.yer)), m(d.deger)) << d.yer;

    EntTeklif t = teklif(0);
    t.teklifTuru = 2;
    t.dovizTuru = 2;
    t.eklemeTarihi.reset();
    EXPECT_EQ(doldur(m("#FisNo#|#FisBaslikBilgi#|#FisTarihi#|#FisDovizSimge#"), t), m("|PROFORMA FATURA|01.01.1970|$"));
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
        EntCari c = cari(m("M"));
        c.vergiDairesi = m(d.vd);
        c.vergiNo = m(d.no);
        QString beklenen = m(d.html);
        if (!beklenen.isEmpty()) beklenen = m(b) + beklenen.replace(m("|"), m(b));
        EXPECT_EQ(doldur(m("#FisMusteriVergi#"), teklif(), c), beklenen) << d.vd << "/" << d.no;
    }
}

TEST_F(Sablon, RenkCssHexBicimleri)
{
    struct Durum {
        const char* kayitli;
        const char* renk;
        const char* rgb;
    };
    for (const Durum& d : {Durum{"", "#007aff", "0, 122, 255"}, Durum{"#1a237e", "#1a237e", "26, 35, 126"},
                           Durum{"1A237E", "#1a237e", "26, 35, 126"}, Durum{"#abc", "#abc", "170, 187, 204"}, Durum{"ABC", "#ABC", "170, 187, 204"},
                           Durum{"#abc8", "#d2dbe4", "210, 219, 228"}, Durum{"#12345", "#007aff", "0, 122, 255"},
                           Durum{"#zzzzzz", "#007aff", "0, 122, 255"}, Durum{"red;}</style><script>", "#007aff", "0, 122, 255"}}) {
        ayarla("vurguRengi", m(d.kayitli));
        EXPECT_EQ(doldur(m("#AyarRenkRgb#;#AyarRenk#")), m(d.rgb) + m(";") + m(d.renk)) << d.kayitli;
    }
}

TEST_F(Sablon, SatirlarSiralanirVeKacislanir)
{
    EntTeklifDetay z = teklifSatiri(std::nullopt, "Z", 1, 1234.5);
    EntTeklifDetay a = teklifSatiri(1, "<b>A</b>", 2.5, 10);
    a.stokMarka = m("\"><img src=x onerror=alert(1)>");
    EXPECT_EQ(doldur(m("#detaylar#"), teklif(), cari(m("M")), {z, a}),
              m("[&lt;b&gt;A&lt;&#47;b&gt;|&quot;&gt;&lt;img src=x onerror=alert(1)&gt;|2|Adet|10,00|25,00]"
                "[Z|Marka|1|Adet|1.234,50|1.234,50]"));
}

TEST_F(Sablon, KotuNiyetliKayitVeAyarlarYaziKalir)
{
    const QString betik = m("<script>x()</script>");
    ayarla("firmaUnvan", betik);
    ayarla("firmaWeb", betik);
    ayarla("altYazi", betik);
    ayarla("firmaLogo", m("\" onerror=\"x()"));
    EntCari c = cari(betik);
    c.vergiDairesi = betik;
    EntTeklif t = teklif();
    t.fisAciklama = betik;
    const QString h = doldur(m("#FisMusteriAdi##FisMusteriVergi##FisAciklama##AyarUnvan##AyarWeb##AyarLogo##AyarAltBlok#"), t, c);
    EXPECT_FALSE(h.contains(m("<script")));
    EXPECT_FALSE(h.contains(m("onerror")));
    EXPECT_EQ(h.count(m("&lt;script&gt;")), 6);
    EXPECT_TRUE(h.contains(m("<div style=\"text-align:center; font-size: 12px; white-space: pre-line;\">&lt;script&gt;")));
    // A value holding a placeholder is not filled again.
    EXPECT_EQ(doldur(m("#FisMusteriAdi#"), teklif(), cari(m("#AyarRenk#"))), m("#AyarRenk#"));
}

TEST_F(Sablon, DosyaAdiParcasi)
{
    struct Durum {
        std::optional<QString> unvan;
        const char* parca;
    };
    for (const Durum& d : {Durum{m("Foo/Bar "), "Foo_Bar_"}, Durum{std::nullopt, "Teklif"}, Durum{m(" a:b "), "_a_b_"},
                           Durum{m(""), ""}}) {
        EntCari c;
        c.unvan = d.unvan;
        EXPECT_EQ(YazdirmaIslemleri::adParcasi(c), m(d.parca)) << d.unvan.value_or(m("(yok)")).toStdString();
    }
}
