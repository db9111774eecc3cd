// The e-invoice settings page: what it loads, what it saves (the fixed values, the password as
// typed and never kept), a failed load that offers nothing to save, and the connection test.
#include "fatura_ortam.h"

#include "library/belgeler/belge.pdf.h"
#include "pages/efatura/efatura.ayarlar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

namespace {

using namespace faturaortam;

const char* const kAyar =
    R"({"ayar":{"id":3,"baseUrl":"https://api.entegrator.example","kullanici":"velor","entegrator":"B-Test",)"
    R"("gonderenUnvan":"Velor Ticaret A.Ş.","gonderenVkn":"9876543210","il":"İstanbul","ilce":"Ataşehir",)"
    R"("adres":"Kayışdağı Cad. No:12","ulke":"Türkiye","postaKodu":"34750","profilEFatura":"TEMELFATURA"},"sifreVar":true})";

class EFaturaAyarSayfasi : public FaturaOrtami {
protected:
    EFaturaAyarlar* ac()
    {
        auto* s = new EFaturaAyarlar;
        sonuc = baslat(Kit::sayfaAc<bool>(s));
        EXPECT_TRUE(bekleyin([s] { return s->isVisible() && !s->yukleniyor(); }));
        return s;
    }
    Sonuc<std::optional<bool>> sonuc;
};

TEST_F(EFaturaAyarSayfasi, YuklerVeSabitlerleKaydeder)
{
    veri("/EFatura/AyarGetir", kAyar);
    veri("/EFatura/AyarKaydet", "true");
    BelgePdf::ayarOnbellek() = EntEFaturaAyar::bos();
    EFaturaAyarlar* s = ac();
    EXPECT_EQ(bul<QLineEdit>("baseUrl")->text(), k("https://api.entegrator.example"));
    EXPECT_EQ(bul<QLineEdit>("ilce")->text(), k("Ataşehir"));
    EXPECT_EQ(bul<QLineEdit>("sifre")->text(), QString());
    EXPECT_EQ(bul<QLineEdit>("sifre")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(etiket("sifreEtiketi"), k("Şifre (değiştirmek için doldurun)"));
    // A record without "test" shows the switch on.
    EXPECT_TRUE(bul<QAbstractButton>("test")->isChecked());
    EXPECT_EQ(etiket("testAltYazi"), k("Bien test ortamı (deneme gönderimi)"));

    yaz(bul("kullanici"), k("  velor.yeni  "));
    yaz(bul("sifre"), k(" gizli şifre "));
    bul("test")->setFocus();
    tusaBas(bul("test"), Qt::Key_Space);
    EXPECT_EQ(etiket("testAltYazi"), k("Canlı ortam (gerçek gönderim)"));
    tikla(bul("kaydet"));
    ASSERT_TRUE(snackGeldi(k("e-Fatura ayarları kaydedildi.")));
    const Alanlar form = tekIstek("/EFatura/AyarKaydet");
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"sifre", " gizli şifre "}));
    const JsonEl kayit = *JsonBelge::parse(QByteArray::fromStdString(form[0].second));
    EXPECT_EQ(kayit["id"].toInt(), 0);
    EXPECT_EQ(kayit["kullanici"].toString(), k("velor.yeni"));
    EXPECT_EQ(kayit["ulke"].toString(), k("Turkiye"));
    EXPECT_TRUE(kayit["postaKodu"].isNull());
    EXPECT_EQ(kayit["profilEFatura"].toString(), k("TICARIFATURA"));
    EXPECT_EQ(kayit["profilEArsiv"].toString(), k("EARSIVFATURA"));
    EXPECT_EQ(kayit["ibanPara"].toString(), k("TRY"));
    EXPECT_EQ(kayit["test"].toBool(), false);
    EXPECT_EQ(kayit["adres"].toString(), k("Kayışdağı Cad. No:12"));
    EXPECT_EQ(QByteArray::fromStdString(form[0].second).indexOf("sifre"), -1);
    // After the save: the field emptied, the document builder reads the settings again, and the
    // password is nowhere on this machine.
    EXPECT_EQ(bul<QLineEdit>("sifre")->text(), QString());
    EXPECT_FALSE(BelgePdf::ayarOnbellek().has_value());
    EXPECT_TRUE(s->sifreVar());
    EXPECT_EQ(nav->depth(), 2);  // the page stays
    LocalStorage::instance().sync();
    QFile ini(dosya());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll().indexOf("gizli"), -1);
}

TEST_F(EFaturaAyarSayfasi, SifreEtiketiVeBasarisizKayit)
{
    veri("/EFatura/AyarGetir", R"({"ayar":{"id":1,"test":false},"sifreVar":false})");
    EFaturaAyarlar* s = ac();
    EXPECT_EQ(etiket("sifreEtiketi"), k("Şifre"));
    EXPECT_FALSE(bul<QAbstractButton>("test")->isChecked());
    ret("/EFatura/AyarKaydet");
    yaz(bul("sifre"), k("yeni"));
    tikla(bul("kaydet"));
    ASSERT_TRUE(snackGeldi(k("Kaydetme başarısız.")));
    EXPECT_EQ(bul<QLineEdit>("sifre")->text(), k("yeni"));
    EXPECT_EQ(etiket("sifreEtiketi"), k("Şifre"));
    veri("/EFatura/AyarKaydet", "true");
    tikla(bul("kaydet"));
    ASSERT_TRUE(snackGeldi(k("e-Fatura ayarları kaydedildi.")));
    EXPECT_EQ(etiket("sifreEtiketi"), k("Şifre (değiştirmek için doldurun)"));
    EXPECT_TRUE(s->sifreVar());
}

TEST_F(EFaturaAyarSayfasi, OkunamayanAyarlarUzerineYazilmaz)
{
    cevap("/EFatura/AyarGetir", FakeApiServer::fail(500, "Veritabanı hatası"));
    ac();
    EXPECT_EQ(etiket("hataMetni"), k("e-Fatura ayarları alınamadı."));
    EXPECT_FALSE(bul("kaydet") && bul("kaydet")->isVisible());  // nothing to save
    EXPECT_FALSE(bul<QToolButton>("baglantiTesti")->isEnabled());
    veri("/EFatura/AyarGetir", kAyar);
    tikla(bul("tekrarDene"));
    ASSERT_TRUE(bekleyin([] { return bul("baseUrl") && bul("baseUrl")->isVisible(); }));
    EXPECT_EQ(server.count("/api/EFatura/AyarKaydet"), 0);
}

TEST_F(EFaturaAyarSayfasi, BaglantiTesti)
{
    veri("/EFatura/AyarGetir", kAyar);
    ac();
    yaz(bul("baseUrl"), k("https://degisti.example"));  // not saved: the server tests its own
    veri("/EFatura/TestBaglanti", R"({"ok":true,"mesaj":"Bien test ortamı yanıt verdi."})");
    tikla(bul("baglantiTesti"));
    ASSERT_TRUE(snackGeldi(k("Bağlantı başarılı: Bien test ortamı yanıt verdi.")));
    ret("/EFatura/TestBaglanti");
    tikla(bul("baglantiTesti"));
    ASSERT_TRUE(snackGeldi(k("Bağlantı hatası: Bağlantı testi başarısız.")));
    EXPECT_EQ(server.count("/api/EFatura/AyarKaydet"), 0);
}

TEST_F(EFaturaAyarSayfasi, OkuyanKaydedemez)
{
    yetki(R"({"rol":"muhasebe","moduller":{"fatura":1,"ayarlar":2}})");
    veri("/EFatura/AyarGetir", kAyar);
    ac();
    EXPECT_FALSE(bul("kaydet")->isVisible());
    EXPECT_FALSE(bul("baseUrl")->isEnabled());
    EXPECT_TRUE(bul<QToolButton>("baglantiTesti")->isEnabled());
}

}  // namespace

namespace {

// The fields come with the stored settings: once they are in, the keyboard is on the first one,
// also when the answer is slow (it used to stay on the page, and Tab went to the bar first).
TEST_F(EFaturaAyarSayfasi, KlavyeYukleninceIlkAlanda)
{
    veri("/EFatura/AyarGetir", kAyar);
    server.setExtraDelay(300);
    ac();
    ASSERT_TRUE(bekleyin([] { return QApplication::focusWidget() == bul("baseUrl"); })) << adi(QApplication::focusWidget());
    tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), bul("kullanici"));
}

// Tab goes through the side-by-side pairs left then right, as they are read; Shift+Tab back.
TEST_F(EFaturaAyarSayfasi, YanYanaAlanlardaTabSoldanSaga)
{
    veri("/EFatura/AyarGetir", kAyar);
    ac();
    const std::pair<const char*, const char*> ciftler[] = {{"ilce", "il"}, {"seriOnEk", "seriOnEkEArsiv"}};
    for (const auto& [sol, sag] : ciftler) {
        SCOPED_TRACE(sol);
        bul(sol)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == bul(sol); }));
        tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), bul(sag));
        tusaBas(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), bul(sol));
    }
}

}  // namespace
