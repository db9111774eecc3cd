// Lists that open a record's dialog, driven by the keys alone: Enter on a row opens its dialog, the
// keys close it (untouched, or after a save), and the list loads again with its rows on screen and
// the keyboard back on the row it came from, not in the search box. F5 still shows the progress.
#include "kit/ortam.h"

#include "library/gezinme/const.h"
#include "library/widgets/textbox.widget.h"
#include "pages/durumlar/durumlar.h"
#include "pages/servis.kayitlari/servis.kayit.detaylari.h"
#include "pages/servis.kayitlari/servis.kayit.yonetim.h"
#include "pages/servis.kayitlari/servis.kayitlari.h"
#include "pages/sistem/firma.yonetimi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

#include <functional>

namespace {

using namespace testortam;

struct DialogDonusu {
    const char* ad;
    std::string liste;                              // the list's own request
    std::function<ListeSayfasiTabani*()> yap;
    const char* dialog;                             // the dialog's object name
    std::function<void(QWidget* odak)> kapat;       // with the keys, from where the dialog put them
};

class DialogDonusuTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"x","moduller":{"servis":2}})"));
        veri("/Durum/DurumListesi", R"([{"id":1,"durumAdi":"Teslim Alındı"},{"id":2,"durumAdi":"Onarımda"},{"id":3,"durumAdi":"Hazır"}])");
        veri("/Servis/ServisKayitlari",
             R"([{"kayitId":10,"kayitBaslik":"Yazıcı","musteriUnvani":"Yıldız Gıda","durumAdi":"Teslim Alındı","guncellemeTarihi":"2026-05-10T14:05:00"},)"
             R"({"kayitId":11,"kayitBaslik":"Dizüstü","musteriUnvani":"Deniz Lojistik","durumAdi":"Onarımda","guncellemeTarihi":"2026-05-12T09:00:00"},)"
             R"({"kayitId":12,"kayitBaslik":"Monitör","musteriUnvani":"Ada Yapı","durumAdi":"Hazır","guncellemeTarihi":"2026-05-11T09:00:00"}])");
        veri("/Servis/ServisKayitGetirID", R"({"id":10,"musteriId":7,"kayitBaslik":"Yazıcı","durumId":1,"detayId":5,"kullaniciId":3,"teslimEdildi":false})");
        veri("/Servis/ServisDetaylari",
             R"([{"id":1,"detayIcerik":"İlk","eklemeTarihi":"2026-05-08T10:00:00"},{"id":2,"detayIcerik":"İkinci","eklemeTarihi":"2026-05-09T10:00:00"},)"
             R"({"id":3,"detayIcerik":"Üçüncü","eklemeTarihi":"2026-05-10T10:00:00"}])");
        veri("/Sistem/FirmaListesi",
             R"({"alanAdi":"ornek.example","kurulumHazir":true,"firmalar":[{"kod":"ornek","ad":"Örnek Ltd.","aktif":true,"buFirma":true},)"
             R"({"kod":"kuzey","ad":"Kuzey Soğutma","aktif":true},{"kod":"atlas","ad":"Atlas Yapı","aktif":true}]})");
        veri("/Sistem/FirmaGuncelle", "true");
    }
};

const auto escape = [](QWidget* odak) { tusaBas(odak, Qt::Key_Escape); };

TEST_F(DialogDonusuTest, DialogKapanincaListeYerindeYuklenirKlavyeSatirinaDoner)
{
    const QList<DialogDonusu> sayfalar{
        {"Servis Durumları", "/api/Durum/DurumListesi", [] { return new Durumlar; }, "durumYonetim", escape},
        {"Servis Kayıtları, tablo", "/api/Servis/ServisKayitlari",
         [] {
             auto* s = new ServisKayitlari(ServisKurallari::KayitModu::Acik);
             s->setGorunum(ServisKayitlari::Gorunum::Tablo);
             return s;
         },
         "servisKayitDetaylari", escape},
        {"Servis kaydının satırları", "/api/Servis/ServisDetaylari", [] { return new ServisKayitDetaylari(10, true); },
         "servisKayitYonetim", escape},
        // Only a save reloads the companies: a new name, then Enter in its field.
        {"Firma Yönetimi", "/api/Sistem/FirmaListesi", [] { return new FirmaYonetimi; }, "firmaDuzenleDialog",
         [](QWidget* odak) {
             auto* kutu = qobject_cast<QLineEdit*>(odak);
             ASSERT_NE(kutu, nullptr) << adi(odak);
             kutu->end(false);
             harfleriYaz(kutu, k(" A.Ş."));
             tusaBas(kutu, Qt::Key_Return);
         }},
    };
    for (const DialogDonusu& d : sayfalar) {
        SCOPED_TRACE(d.ad);
        ListeSayfasiTabani* s = d.yap();
        nav->pushRoute(s);
        ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1 && !s->yukleniyor(); }));
        QAbstractItemView* v = s->gorunum();
        ASSERT_TRUE(bekleyin([&] { return v->isVisible(); }));
        ASSERT_GE(v->model()->rowCount(), 3);
        v->setFocus();
        v->setCurrentIndex(v->model()->index(1, 0));
        const QVariant kimlik = v->currentIndex().data(KayitRol::Kimlik);
        tusaBas(v, Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] {
            QWidget* u = ustDialog(d.dialog);
            return u && QApplication::focusWidget() && u->isAncestorOf(QApplication::focusWidget());
        }));
        const auto ilk = server.count(d.liste);
        // The rows stay on screen through the reload.
        bool gizlendi = false;
        const auto baglanti = QObject::connect(s, &SayfaTabani::durumDegisti, s, [&](SayfaTabani::Durum du) {
            if (du == SayfaTabani::Durum::Yukleniyor && !v->isVisible()) gizlendi = true;
        });
        d.kapat(QApplication::focusWidget());
        ASSERT_TRUE(bekleyin([&] { return !ustDialog(d.dialog) && server.count(d.liste) == ilk + 1 && !s->yukleniyor(); }));
        QObject::disconnect(baglanti);
        EXPECT_FALSE(gizlendi);
        const auto satirda = [&] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == v || v->isAncestorOf(f));
        };
        EXPECT_TRUE(bekleyin(satirda)) << adi(QApplication::focusWidget());
        EXPECT_EQ(v->currentIndex().data(KayitRol::Kimlik), kimlik) << "on the row it came from";

        // F5 still shows the progress over the list, and the keyboard comes back to the list.
        tusaBas(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Yukleniyor && !v->isVisible(); }));
        EXPECT_TRUE(bekleyin([&] { return !s->yukleniyor() && v->isVisible(); }));
        nav->closeRoute(s);
        dolas(20);
    }
}

}  // namespace
