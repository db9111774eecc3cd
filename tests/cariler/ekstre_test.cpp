// The statement: periods, carried-forward balance, period-end texts, deleting a manual entry
// and the spreadsheet export, driven like a user.
#include "cari_ortam.h"

#include "excel/xlsx.okuyucu.h"
#include "library/classes/belge.tasarim.h"
#include "library/classes/excel.islemleri.h"
#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/islemler.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.ekstre.model.h"

#include <QCalendarWidget>
#include <QDir>

namespace {

using namespace cariortam;

const std::string kEkstre = "/api/CariHareket/Ekstre";
const std::string kSil = "/api/CariHareket/ManuelSil";

QString gun(const QDate& d) { return d.toString(Qt::ISODate) + QStringLiteral("T10:00:00"); }

class EkstreTest : public CariOrtami {
protected:
    void SetUp() override
    {
        CariOrtami::SetUp();
        bugun = QDate::currentDate();
        ayBasi = QDate(bugun.year(), bugun.month(), 1);
        // A payment before this month, a collection on its first day, a manual debit today.
        const QString json = QStringLiteral(R"({"bakiye":700,"doviz":1,"hareketler":[
            {"id":11,"tarih":"%1","aciklama":null,"belgeTur":4,"belgeId":0,"borc":0,"alacak":1000,"bakiye":-1000,"tlTutar":1000,"kur":null},
            {"id":12,"tarih":"%2","aciklama":"Nakit","belgeTur":2,"belgeId":3,"borc":0,"alacak":300,"bakiye":-1300,"tlTutar":300,"kur":null},
            {"id":13,"tarih":"%3","aciklama":"Kur farkı","belgeTur":5,"belgeId":0,"borc":2000,"alacak":0,"bakiye":700,"tlTutar":2000,"kur":null}]})")
                                 .arg(gun(ayBasi.addDays(-5)), gun(ayBasi), gun(bugun));
        server.setReply(kEkstre, FakeApiServer::ok(json.toStdString()));
        server.setReply(kSil, FakeApiServer::ok(R"({"ok":true,"mesaj":"Silindi."})"));
    }
    void TearDown() override
    {
        ExcelIslemleri::kayitDiyaloguAyarla({});
        CariOrtami::TearDown();
    }
    CariEkstre* ac()
    {
        EntCari c;
        c.id = 3;
        c.unvan = k("ABC / Ltd: Şti");
        auto* e = new CariEkstre(c);
        nav->pushRoute(e);
        EXPECT_TRUE(bekleyin([&] { return server.count(kEkstre) == 1 && !e->yukleniyor() && nav->depth() == 2; }));
        return e;
    }
    EkstreModel* model(CariEkstre* e) { return static_cast<EkstreModel*>(e->liste()->model()); }

    QDate bugun, ayBasi;
};

TEST_F(EkstreTest, HizliVeOzelDonem)
{
    CariEkstre* e = ac();
    EXPECT_EQ(alan(kEkstre, "cariId"), "3");
    EXPECT_EQ(etiket(k("ekstreBaslik")), k("ABC / Ltd: Şti"));
    EXPECT_EQ(etiket(k("bakiye")), k("700,00 ₺"));
    EXPECT_EQ(etiket(k("bakiyeDurumu")), k("Borçlu"));
    EXPECT_FALSE(bul<QLabel>(k("donemSonu")));  // no period: no period-end line
    EXPECT_EQ(bul<QPushButton>(k("aralik"))->text(), k("Tüm hareketler"));
    EXPECT_TRUE(bul<QPushButton>(k("hizli_tum"))->isChecked());
    EXPECT_EQ(model(e)->rowCount(), 3);
    EXPECT_EQ(etiket(k("borc")), k("2.000,00 ₺"));
    EXPECT_EQ(etiket(k("alacak")), k("1.300,00 ₺"));

    tikla(k("hizli_ay"));
    EXPECT_TRUE(bul<QPushButton>(k("hizli_ay"))->isChecked());
    EXPECT_FALSE(bul<QPushButton>(k("hizli_tum"))->isChecked());
    EXPECT_EQ(etiket(k("devir")), k("-1.000,00 ₺"));
    EXPECT_EQ(etiket(k("borc")), k("2.000,00 ₺"));
    EXPECT_EQ(etiket(k("alacak")), k("300,00 ₺"));
    EXPECT_EQ(etiket(k("donemSonu")), k("Dönem sonu: 700,00 ₺ (B)"));
    ASSERT_EQ(model(e)->rowCount(), 3);  // the carried-forward line, then the two movements
    EXPECT_TRUE(model(e)->devirSatiri(0));
    EXPECT_DOUBLE_EQ(model(e)->hareket(1)->bakiye, -1300);  // the server's running balance
    EXPECT_DOUBLE_EQ(model(e)->hareket(2)->bakiye, 700);
    EXPECT_EQ(server.count(kEkstre), 1);  // a period never reloads

    // A custom period before this month: only the payment, ending on the credit side.
    tikla(k("aralik"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("aralikSecici")) != nullptr; }));
    EXPECT_EQ(etiket(k("yardim")), k("Ekstre dönemi"));
    bul<QCalendarWidget>(k("bitisTakvim"))->setSelectedDate(ayBasi.addDays(-1));
    bul<QCalendarWidget>(k("baslangicTakvim"))->setSelectedDate(ayBasi.addDays(-10));
    tikla(k("sec"));
    ASSERT_TRUE(bekleyin([&] { return model(e)->rowCount() == 2; }));
    EXPECT_EQ(bul<QPushButton>(k("aralik"))->text(),
              Islemler::tarihFormat(ayBasi.addDays(-10)) + k(" — ") + Islemler::tarihFormat(ayBasi.addDays(-1)));
    EXPECT_EQ(etiket(k("donemSonu")), k("Dönem sonu: 1.000,00 ₺ (A)"));
    EXPECT_EQ(etiket(k("devir")), k("0,00 ₺"));
    for (const char* c : {"tum", "ay", "3ay", "yil"}) EXPECT_FALSE(bul<QPushButton>(k("hizli_") + k(c))->isChecked()) << c;

    // Cancelling the picker keeps the period.
    tikla(k("aralik"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("aralikSecici")) != nullptr; }));
    tikla(k("iptal"));
    ASSERT_TRUE(bekleyin([&] { return !ustDialog(k("aralikSecici")); }));
    QTest::qWait(50);
    EXPECT_EQ(model(e)->rowCount(), 2);

    // A period after today: only the carried-forward line, no "Hareket yok.".
    tikla(k("aralik"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("aralikSecici")) != nullptr; }));
    bul<QCalendarWidget>(k("bitisTakvim"))->setSelectedDate(bugun.addDays(3));
    bul<QCalendarWidget>(k("baslangicTakvim"))->setSelectedDate(bugun.addDays(2));
    tikla(k("sec"));
    ASSERT_TRUE(bekleyin([&] { return model(e)->rowCount() == 1; }));
    EXPECT_EQ(bul<QLabel>(k("hareketYok")), nullptr);
    EXPECT_EQ(etiket(k("devir")), k("700,00 ₺"));
}

TEST_F(EkstreTest, MahsupSilmeOnayliVeYenilenir)
{
    CariEkstre* e = ac();
    satiraTikla(e->liste(), 2);
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("onay")) != nullptr; }));
    EXPECT_EQ(etiket(k("baslik")), k("Cari mahsubu sil"));
    EXPECT_EQ(bul<QPushButton>(k("onayla"))->text(), k("Sil"));
    EXPECT_EQ(etiket(k("mesaj")),
              k("Kur farkı\nBorç: 2.000,00 ₺\nTarih: ") + Islemler::tarihFormat(bugun) + k("\n\nBu kayıt silinecek."));
    tikla(k("vazgec"));
    ASSERT_TRUE(bekleyin([&] { return !ustDialog(k("onay")); }));
    EXPECT_EQ(server.count(kSil), 0);

    satiraTikla(e->liste(), 2);
    basDialogda(k("onay"), k("onayla"));
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 2 && !e->yukleniyor(); }));
    EXPECT_EQ(alan(kSil, "id"), "13");
    EXPECT_EQ(snackMetni(), k("Mahsup kaydı silindi."));
    EXPECT_EQ(snackRengi(), ShowDialogs::yesil);

    server.setReply(kSil, FakeApiServer::ok(R"({"ok":false,"mesaj":"Olmaz."})"));
    satiraTikla(e->liste(), 2);
    basDialogda(k("onay"), k("onayla"));
    ASSERT_TRUE(bekleyin([&] { return snackMetni() == k("Silinemedi."); }));
    EXPECT_EQ(snackRengi(), ShowDialogs::kirmizi);
    QTest::qWait(100);
    EXPECT_EQ(server.count(kEkstre), 2);  // nothing reloaded
}

TEST_F(EkstreTest, YazmaYetkisizMahsupBilgiGosterir)
{
    yetki(R"({"rol":"x","moduller":{"cari":1,"kasa":1},"sayfalar":[]})");
    gozcu.bas = false;
    CariEkstre* e = ac();
    EXPECT_EQ(bul(k("cariMahsup")), nullptr);
    EXPECT_EQ(bul(k("tahsilat")), nullptr);
    satiraTikla(e->liste(), 2);
    ASSERT_TRUE(bekleyin([&] { return uyariMi(nav->top()); }));
    EXPECT_EQ(uyariOku(nav->top()).baslik, k("Cari Mahsup"));
    EXPECT_EQ(uyariOku(nav->top()).mesaj, k("Kur farkı\n\nBorç: 2.000,00 ₺\nBakiye: 700,00 ₺\nTarih: ") + Islemler::tarihFormat(bugun));
    Gozcu::tamamaBas(nav->top());
    EXPECT_EQ(ustDialog(k("onay")), nullptr);
    EXPECT_EQ(server.count(kSil), 0);
}

TEST_F(EkstreTest, ExcelDosyasiGeriOkunur)
{
    QTemporaryDir klasor;
    QString onerilen;
    const QString yol = klasor.filePath(QStringLiteral("ekstre.xlsx"));
    ExcelIslemleri::kayitDiyaloguAyarla([&](QString, QString ad, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        onerilen = ad;
        co_return ExcelIslemleri::KayitSecimi{yol, std::nullopt};
    });
    ac();
    tikla(k("hizli_ay"));
    tikla(k("excel"));
    ASSERT_TRUE(bekleyin([&] { return snackMetni().startsWith(k("Excel kaydedildi: ")); }));
    EXPECT_EQ(onerilen, k("Ekstre_ABC_Ltd_Şti.xlsx"));
    const XlsxKitap kitap = xlsxOku(dosyaOku(yol));
    ASSERT_TRUE(kitap.gecerli);
    EXPECT_EQ(kitap.sayfaAdlari, QStringList{k("Ekstre")});
    auto metin = [&](const char* h) { return kitap.hucre(k(h)) ? kitap.hucre(k(h))->metin : k("<bos>"); };
    EXPECT_EQ(metin("A1"), k("Tarih"));
    EXPECT_EQ(metin("D1"), k("Borç (₺)"));
    EXPECT_FALSE(kitap.hucre(k("G1")).has_value());  // a lira statement has no TL column
    EXPECT_EQ(metin("A2"), Islemler::tarihFormat(ayBasi));
    EXPECT_EQ(metin("B2"), k("Devir"));
    EXPECT_EQ(metin("F2"), k("-1000"));
    EXPECT_EQ(metin("C4"), k("Kur farkı"));
    EXPECT_EQ(metin("D4"), k("2000"));
    EXPECT_EQ(metin("C6"), k("TOPLAM"));
    EXPECT_EQ(metin("F6"), k("700"));
    EXPECT_EQ(metin("D7"), k("Borçlu"));
    EXPECT_EQ(metin("D8"), k("ABC / Ltd: Şti"));
    EXPECT_EQ(metin("D9"), Islemler::tarihFormat(ayBasi) + k(" — ") + Islemler::tarihFormat(bugun));
    EXPECT_EQ(kitap.genislik(3), 44);
    EXPECT_EQ(kitap.genislik(8), 10);
}

TEST_F(EkstreTest, PdfDonemiOnizlemeyeVerir)
{
    const auto eski = SayfaBaglantilari::belgeOnizle;
    QString baslik, dosya;
    SayfaBaglantilari::belgeOnizle = [&](QString, QString b, QString d, BelgeTasarim::Tasarimlar, BelgeTasarim::Olusturucu) -> QCoro::Task<void> {
        baslik = b;
        dosya = d;
        co_return;
    };
    ac();
    tikla(k("hizli_ay"));
    tikla(k("pdf"));
    const bool acildi = bekleyin([&] { return !dosya.isEmpty(); });
    SayfaBaglantilari::belgeOnizle = eski;
    ASSERT_TRUE(acildi);
    EXPECT_EQ(baslik, k("Ekstre — ABC / Ltd: Şti"));
    EXPECT_EQ(dosya, k("Ekstre_ABC_Ltd_Şti.pdf"));
}

TEST_F(EkstreTest, CarisizSayfaSeciciyleYuklenir)
{
    server.setReply("/api/Cari/CariListesi", FakeApiServer::ok(R"([{"id":3,"unvan":"ABC / Ltd: Şti","dovizTuru":1}])"));
    auto* e = new CariEkstre(std::nullopt, false);
    nav->pushRoute(e);
    EXPECT_EQ(etiket(k("ekstreBaslik")), k("Cari Ekstre"));
    EXPECT_EQ(bul(k("excel")), nullptr);
    EXPECT_EQ(bul(k("pdf")), nullptr);
    tikla(k("cariSec"));
    auto* liste = bekleBul<QListView>(k("cariListesi"));
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount() == 1; }));
    satiraTikla(liste, 0);
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 1 && !e->yukleniyor(); }));
    EXPECT_EQ(etiket(k("ekstreBaslik")), k("ABC / Ltd: Şti"));
    EXPECT_NE(bul(k("excel")), nullptr);
}

}  // namespace
