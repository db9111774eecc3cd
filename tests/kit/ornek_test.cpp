// The example pages of docs/writing-a-page.md against the fake server: the list loads and
// searches, a tap opens the editor, an empty name stays in the form, a save closes it and the list
// loads again.
#include "kit_ortam.h"
#include "ornek.h"

#include "library/widgets/cip.satiri.h"
#include "library/widgets/liste.kart.model.h"

#include <QLineEdit>
#include <QPushButton>

using namespace kitortam;

namespace {

class OrnekTest : public KitOrtami {};

// doc:begin ornek-test
TEST_F(OrnekTest, KasaListesiVeEditoru)
{
    veri("/Kasa/KasaListesi", R"([{"id":1,"ad":"Merkez Kasa","tur":1,"aciklama":"Dükkân"},{"id":2,"ad":"Banka","tur":2}])");
    veri("/Kasa/KasaEkleGuncelle", "true");
    auto* liste = ornek::kasalarSayfasi();
    nav->pushRoute(liste);
    ASSERT_TRUE(bekleyin([&] { return liste->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(liste->model()->rowCount(), 2);
    const int yukleme = server.count("/api/Kasa/KasaListesi");

    QAbstractItemView* v = liste->gorunum();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 0)).center());
    ASSERT_TRUE(bekleyin([&] { return qobject_cast<DuzenlemeSayfasi*>(icerik(nav->top())) != nullptr; }));
    auto* editor = static_cast<DuzenlemeSayfasi*>(icerik(nav->top()));
    auto* ad = editor->findChild<QLineEdit*>(k("kasaAdi"));
    EXPECT_EQ(ad->text(), QStringLiteral("Banka"));

    ad->clear();
    tikla(editor->kaydetButonu());
    EXPECT_EQ(editor->alanHatasi(QStringLiteral("ad")), QStringLiteral("Kasa adı boş olamaz."));
    EXPECT_EQ(server.count("/api/Kasa/KasaEkleGuncelle"), 0);

    harfleriYaz(ad, QStringLiteral("Ziraat"));
    tikla(editor->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return icerik(nav->top()) == liste && server.count("/api/Kasa/KasaListesi") > yukleme; }));
    const auto kayit = server.requests("/api/Kasa/KasaEkleGuncelle");
    ASSERT_EQ(kayit.size(), 1u);
    EXPECT_NE(kayit[0].field("data").find("\"ad\":\"Ziraat\""), std::string::npos) << kayit[0].field("data");
    EXPECT_NE(kayit[0].field("data").find("\"id\":2"), std::string::npos);
}
// doc:end ornek-test

// The register dialog: opened at its width, Enter with an empty name shows the error and sends
// nothing, a name and Enter save once and close it with the server's yes.
TEST_F(OrnekTest, KasaDialoguKompaktForm)
{
    veri("/Kasa/KasaEkleGuncelle", "true");
    auto sonuc = std::make_shared<std::optional<std::optional<bool>>>();
    auto* d = ornek::kasaDialogu({});
    auto ac = [](KayitFormu<EntKasa>* f, std::shared_ptr<std::optional<std::optional<bool>>> s) -> QCoro::Task<void> {
        Kit::DialogBoyutu b;  // g++ 12: no braced list inside the co_await operand
        b.genislik = 440;
        *s = co_await Kit::dialogAc<bool>(f, b);
    };
    ac(d, sonuc);
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == d && d->isVisible(); }));
    EXPECT_NEAR(d->width(), 440, 16);
    EXPECT_NE(gorunen<QPushButton>("iptal"), nullptr) << "the compact form's closing row";
    auto* ad = gorunen<QLineEdit>("ad");
    ASSERT_NE(ad, nullptr);
    tusaBas(ad, Qt::Key_Return);
    EXPECT_EQ(d->alanHatasi(QStringLiteral("ad")), QStringLiteral("Kasa adını yazın."));
    EXPECT_EQ(server.count("/api/Kasa/KasaEkleGuncelle"), 0);
    harfleriYaz(ad, QStringLiteral("Merkez"));
    tusaBas(ad, Qt::Key_Return);
    tusaBas(ad, Qt::Key_Return);  // a second Enter while it saves sends nothing more
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(**sonuc, std::optional<bool>(true));
    const auto kayit = server.requests("/api/Kasa/KasaEkleGuncelle");
    ASSERT_EQ(kayit.size(), 1u);
    EXPECT_NE(kayit[0].field("data").find("\"ad\":\"Merkez\""), std::string::npos) << kayit[0].field("data");
}

// The stock list: cards and category chips from the list, balances from the follow-up load
// after it, a negative one marked; F5 loads both again.
TEST_F(OrnekTest, StokListesiBakiyeleriyle)
{
    veri("/Stok/StokListesi", R"([{"id":1,"stokAdi":"Vida","birimAdi":"Adet","kategoriAdi":"Hırdavat"},
                                   {"id":2,"stokAdi":"Kablo","birimAdi":"Metre","kategoriAdi":"Elektrik"},
                                   {"id":3,"stokAdi":"Pul","birimAdi":"Adet","kategoriAdi":"Hırdavat"}])");
    veri("/StokHareket/Bakiyeler", R"([{"stokId":1,"miktar":-3},{"stokId":2,"miktar":2.5}])");
    auto* s = ornek::stokListesi();
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananTakip() == 1; }));
    QAbstractItemView* v = s->gorunum();
    const auto sag = [&](int satir) { return v->model()->index(satir, 0).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>().value(0); };
    EXPECT_EQ(sag(0).metin, miktarFormat(-3));
    EXPECT_EQ(sag(0).altMetin, QStringLiteral("Eksi stok"));
    EXPECT_EQ(sag(0).renk, Tema::Palet::tehlike);
    EXPECT_EQ(sag(1).altMetin, QStringLiteral("Metre"));
    EXPECT_EQ(sag(2).metin, QStringLiteral("—")) << "no balance for it";
    auto* cipler = gorunen<CipSatiri>("cipler");
    ASSERT_NE(cipler, nullptr);
    EXPECT_EQ(cipler->secenekler(), (QStringList{k("Tümü"), k("Hırdavat"), k("Elektrik")}));
    tikla(cipler->cip(k("Elektrik")));
    EXPECT_EQ(v->model()->rowCount(), 1);
    tusaBas(v, Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananTakip() == 2; }));
    EXPECT_EQ(server.count("/api/Stok/StokListesi"), 2);
    EXPECT_EQ(server.count("/api/StokHareket/Bakiyeler"), 2);
}

}  // namespace
