// The README's example pages against the fake server: the list loads and searches, a tap opens
// the editor, an empty name stays in the form, a save closes it and the list loads again.
#include "kit_ortam.h"
#include "ornek.h"

#include "library/widgets/liste.kart.model.h"

#include <QLineEdit>
#include <QPushButton>

using namespace kitortam;

namespace {

class OrnekTest : public KitOrtami {};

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

}  // namespace
