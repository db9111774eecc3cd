/*
 * Drives FaturaOlusturDurum, the state behind the invoice editor, against a fake API server and
 * checks its prices, notes, alerts and the requests it sends. A test scripts the server's answers
 * first, then opens a state with ac() or yeni() and acts on it. Notes arrive by signal and gather
 * in notlar, while alerts are seen through gozcu. Opening may leave a rate request running after
 * doldur() has finished, so tests wait for kurYukleniyor() to turn false before they rely on the
 * rate.
 */
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "pages/fatura/fatura.olustur.durum.h"

#include <QSignalSpy>

namespace {

using namespace testortam;
using SayfaBaglantilari::FaturaAcilisi;

// The rate the tests get unless they script another answer; it comes back as "41,37" in the field
// and as 41.37 in the arithmetic.
const char* const kKur = R"({"ok":true,"kur":41.37,"tarih":"16.12.2025"})";

// A doviz of 2 makes fiyat a dollar price; std::nullopt makes it lira.
EntStok stok(qint64 id, double fiyat, std::optional<qint64> doviz)
{
    EntStok s;
    s.id = id;
    s.stokAdi = QStringLiteral("Stok %1").arg(id);
    s.tanimliFiyat = fiyat;
    s.dovizId = doviz;
    s.kdvOrani = 20;
    return s;
}

// Without a list id, adding stock asks the server for no list prices.
EntCari cari(qint64 id, std::optional<qint64> liste = std::nullopt)
{
    EntCari c;
    c.id = id;
    c.unvan = QStringLiteral("Ak Gıda Ltd.");
    c.fiyatListeId = liste;
    return c;
}

class FaturaDurumu : public Ortam {
protected:
    void SetUp() override
    {
        // The base class sets up first, as the answer is scripted on what it prepares. Tests that
        // need another rate answer replace this one before they open a state.
        Ortam::SetUp();
        veri("/Kur/Usd", kKur);
    }

    // A fresh editor state; its notes are collected.
    FaturaOlusturDurum* yeni(FaturaAcilisi a = {})
    {
        // Assigning destroys the state before it, so pointers and spies on the old one are of no
        // more use. notlar is not cleared and keeps the notes of every state in the test.
        durum = std::make_unique<FaturaOlusturDurum>(std::move(a));
        // The state is also the context object, so the connection ends together with it.
        QObject::connect(durum.get(), &FaturaOlusturDurum::bildirim, durum.get(),
                         [this](const QColor& renk, const QString& m) { notlar.push_back({renk, m}); });
        return durum.get();
    }
    void ac(FaturaAcilisi a = {})
    {
        // doldur() can finish while the rate is still on its way, hence the second wait. The
        // function has to return void because ASSERT_TRUE does a plain return on failure.
        calistir(yeni(std::move(a))->doldur());
        ASSERT_TRUE(bekleyin([&] { return !durum->kurYukleniyor(); }));
    }
    [[nodiscard]] bool notVar(const QColor& renk, const QString& metin) const
    {
        // Looks for an exact match of colour and text among all notes so far; order and repeats do
        // not matter.
        return std::any_of(notlar.begin(), notlar.end(), [&](const auto& n) { return n.first == renk && n.second == metin; });
    }

    std::unique_ptr<FaturaOlusturDurum> durum;
    std::vector<std::pair<QColor, QString>> notlar;
};

TEST_F(FaturaDurumu, YeniFaturaAcilisi)
{
    // A quote handed over: kind, quote, account, lines and rate; the given rate reprices the
    // dollar line and no rate is asked for.
    EntFisDetay dolar;
    // The line arrives with a lira price of 380 that does not fit the rate handed over. It must be
    // worked out again as 10 × 41.3751 = 413.751.
    dolar.stokId = 4;
    dolar.miktar = 2;
    dolar.dovizId = 2;
    dolar.dovizFiyat = 10;
    dolar.birimFiyat = 380;
    FaturaAcilisi a;
    a.cari = cari(7);
    a.detaylar = {dolar};
    a.teklifId = 55;
    a.kur = 41.3751;
    ac(a);
    // 3 is what a sales invoice carries; the purchase invoice further down gets 1.
    EXPECT_EQ(durum->fis().girisCikisTur, 3);
    EXPECT_EQ(durum->fis().teklifId, 55);
    EXPECT_EQ(durum->fis().cariId, 7);
    // Zero marks an invoice the server has not stored yet.
    EXPECT_EQ(durum->fis().id, 0);
    EXPECT_FALSE(durum->fis().odemeTuru.has_value());
    ASSERT_TRUE(durum->fis().eklemeTarihi.has_value());
    // The clock moves between opening and checking, so the time only has to be within a minute.
    EXPECT_LT(std::abs(durum->fis().eklemeTarihi->zaman.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(durum->kurMetni(), k("41,3751"));
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 413.751);
    EXPECT_EQ(durum->baslik(), k("Ak Gıda Ltd."));
    EXPECT_EQ(server.count("/api/Kur/Usd"), 0);

    // A purchase invoice without anything: the stored rate first, then the server's.
    LocalStorage::instance().setString(QStringLiteral("sonUsdKur"), QStringLiteral("40.1"));
    FaturaAcilisi alis;
    alis.alis = true;
    // Uses yeni() instead of ac() so that the spy is attached before doldur() runs; otherwise the
    // stored rate's signal would be missed.
    yeni(alis);
    QSignalSpy yazilan(durum.get(), &FaturaOlusturDurum::kurYazildi);
    calistir(durum->doldur());
    ASSERT_TRUE(bekleyin([&] { return !durum->kurYukleniyor(); }));
    EXPECT_EQ(durum->fis().girisCikisTur, 1);
    EXPECT_FALSE(durum->fis().teklifId.has_value());
    EXPECT_EQ(durum->baslik(), k("Alış Faturası"));
    // The first signal carries the stored 40.1, written with two decimals as "40,10", and the
    // second the server's 41.37.
    ASSERT_EQ(yazilan.size(), 2);
    EXPECT_EQ(yazilan.at(0).at(0).toString(), k("40,10"));
    EXPECT_EQ(durum->kurMetni(), k("41,37"));
    EXPECT_TRUE(notlar.empty());  // the silent fetch says nothing
}

TEST_F(FaturaDurumu, GecKalanKurElleYazilaniEzmez)
{
    cevap("/Kur/Usd", FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf(kKur), 400});
    yeni();
    calistir(durum->doldur());
    // The request must still be running here, or typing would merely follow a finished fetch and
    // the late arrival would go untested.
    ASSERT_TRUE(durum->kurYukleniyor());
    durum->kurMetniDegisti(QStringLiteral("40,5"), true);
    ASSERT_TRUE(bekleyin([&] { return !durum->kurYukleniyor(); }));
    // The 41,37 that arrived in the meantime has been dropped in favour of the typed rate.
    EXPECT_EQ(durum->kurMetni(), k("40,5"));
    EXPECT_EQ(durum->kur(), 40.5);

    // A refresh asked for after typing still brings the rate, with its note.
    cevap("/Kur/Usd", FakeApiServer::ok(kKur));
    // An explicit refresh is newer than the typing, so this time the server's rate wins.
    calistir(durum->kurGetir(true));
    EXPECT_EQ(durum->kurMetni(), k("41,37"));
    EXPECT_TRUE(notVar(ShowDialogs::yesil, k("TCMB 16.12.2025 efektif satış kuru: 41,37 ₺")));
    // A refresh that fails says so; the field keeps its rate (nothing is stored to fall back to
    // here but the last good one).
    ret("/Kur/Usd");
    // With the stored rate removed as well, neither source can supply one, and the field has to
    // keep what it shows.
    LocalStorage::instance().remove(QStringLiteral("sonUsdKur"));
    calistir(durum->kurGetir(true));
    EXPECT_TRUE(notVar(ShowDialogs::turuncu, k("Kur alınamadı; elle girebilirsiniz.")));
    EXPECT_EQ(durum->kurMetni(), k("41,37"));
}

TEST_F(FaturaDurumu, DolarStokVeKurDegisimi)
{
    ac();
    ASSERT_EQ(durum->kurMetni(), k("41,37"));
    calistir(durum->stoklariEkle({stok(1, 10, 2), stok(2, 250, std::nullopt)}));
    ASSERT_EQ(durum->detaylar().size(), 2);
    // 10 dollars at 41.37 make 413.70, while the lira line keeps its 250.
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 413.7);
    EXPECT_EQ(durum->detaylar().at(1).birimFiyat, 250.0);
    EXPECT_TRUE(notVar(ShowDialogs::lacivert, k("Dolar fiyatlı kalemler faturanın kuruyla (41,37 ₺) TL'ye çevrildi.")));
    EXPECT_EQ(server.count("/api/FiyatListesi/FiyatBul"), 0);  // the account has no list

    // The new lira price comes from the dollar price, not from the previous lira figure: 10 ×
    // 41.3751 = 413.751. A line without a currency is left alone.
    durum->kurMetniDegisti(QStringLiteral("41,3751"), true);
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 413.751);
    EXPECT_EQ(durum->detaylar().at(1).birimFiyat, 250.0);
    // A blank rate keeps the last lira prices and counts as no rate.
    durum->kurMetniDegisti(QString(), true);
    EXPECT_EQ(durum->kur(), std::nullopt);
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 413.751);
}

TEST_F(FaturaDurumu, KursuzDolarStokTLKalemOlur)
{
    // No rate from the server, and none typed or handed over: the dollar stock has nothing to be
    // converted with.
    ret("/Kur/Usd");
    veri("/Fatura/FaturaEkleGuncelle", R"({"id":91})");
    FaturaAcilisi a;
    a.cari = cari(7);
    a.stoklar = {stok(1, 10, 2)};
    ac(a);
    ASSERT_EQ(durum->detaylar().size(), 1);
    // The figure 10 is kept but now counts as lira, and the currency is dropped. That is why the
    // save below is not stopped by the check for dollar lines without a rate.
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 10.0);
    EXPECT_FALSE(durum->detaylar().at(0).dovizId.has_value());
    EXPECT_TRUE(notVar(ShowDialogs::turuncu, k("Dolar fiyatlı stoklar var ama kur yok; önce Dolar kurunu girin.")));
    // Not a dollar line, so the save goes, without a rate.
    EXPECT_EQ(calistir(durum->kaydetSessiz()), 91);
    // The invoice travels as JSON in the value of the request's first field.
    const JsonEl fis = *JsonBelge::parse(QByteArray::fromStdString(tekIstek("/Fatura/FaturaEkleGuncelle").at(0).second));
    EXPECT_TRUE(fis["dovizKuru"].isNull());
}

TEST_F(FaturaDurumu, FiyatListesi)
{
    // Lira list on a dollar line: the dollar pricing goes.
    veri("/FiyatListesi/FiyatBul", R"({"listeAdi":"Bayi","dovizTuru":1,"fiyatlar":[{"stokId":1,"fiyat":390.5}]})");
    FaturaAcilisi a;
    a.cari = cari(7, 2);
    ac(a);
    calistir(durum->stoklariEkle({stok(1, 10, 2), stok(3, 99, std::nullopt)}));
    // The list is asked for by its own id with cariId 0, and the stock ids go together in one
    // request, joined by commas.
    EXPECT_EQ(tekIstek("/FiyatListesi/FiyatBul"),
              (Alanlar{{"cariId", "0"}, {"listeId", "2"}, {"stokIdler", "1,3"}}));
    // Stock 1 takes the list's lira price and loses its currency. Stock 3 is not in the answer and
    // keeps its 99, so the note speaks of one line.
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 390.5);
    EXPECT_FALSE(durum->detaylar().at(0).dovizId.has_value());
    EXPECT_EQ(durum->detaylar().at(1).birimFiyat, 99.0);
    EXPECT_TRUE(notVar(ShowDialogs::lacivert, k("1 satırın fiyatı 'Bayi' listesinden alındı.")));

    // A dollar list picked with the account, no rate to be had: refused, nothing changes.
    ret("/Kur/Usd");
    LocalStorage::instance().remove(QStringLiteral("sonUsdKur"));
    // The three steps together leave no rate anywhere: the server refuses, the stored one is gone
    // and the field is blank.
    durum->kurMetniDegisti(QString(), true);
    veri("/FiyatListesi/FiyatBul",
         R"j({"listeAdi":"İhracat (USD)","dovizTuru":2,"fiyatlar":[{"stokId":1,"fiyat":9},{"stokId":3,"fiyat":2.5}]})j");
    // A copy of the whole list, so the comparison covers every field of the lines and not only the
    // prices.
    const QList<EntFisDetay> once = durum->detaylar();
    calistir(durum->cariSecildi(cari(8, 3)));
    EXPECT_EQ(durum->detaylar(), once);
    EXPECT_TRUE(notVar(ShowDialogs::turuncu, k("'İhracat (USD)' Dolar listesi; önce Dolar kurunu girin.")));
    // Only the prices are refused; the newly picked account stays on the invoice.
    EXPECT_EQ(durum->fis().cariId, 8);

    // With a rate the user is asked first: "Hayır" changes nothing, "Güncelle" both lines.
    durum->kurMetniDegisti(QStringLiteral("40"), true);
    for (const char* cevap : {"hayir", "guncelle"}) {
        // Started without waiting for the end: the task stays open until the question is answered,
        // and the test itself has to press the button.
        auto s = baslat(durum->cariSecildi(cari(8, 3)));
        ASSERT_TRUE(bekleyin([] { return ustte<QPushButton>("guncelle") != nullptr; }));
        EXPECT_EQ(ustte<QLabel>("mesaj")->text(), k("2 satırın fiyatı 'İhracat (USD)' listesinden güncellensin mi?"));
        butonaBas(cevap);
        // The task must be over before the next round opens its question or the prices are read.
        ASSERT_TRUE(bekleyin([&] { return s.hazir(); }));
    }
    // At a rate of 40 the list's 9 and 2.5 dollars become 360 and 100 lira. The first line, made
    // lira by the earlier list, is a dollar line again.
    EXPECT_EQ(durum->detaylar().at(0).dovizFiyat, 9.0);
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 360.0);
    EXPECT_EQ(durum->detaylar().at(1).birimFiyat, 100.0);
    EXPECT_TRUE(notVar(ShowDialogs::lacivert, k("2 satırın fiyatı 'İhracat (USD)' listesinden alındı (kur 40,00 ₺).")));
}

TEST_F(FaturaDurumu, KayitliFaturaYuklenemezseKaydedilmez)
{
    // The server refuses the load: the editor never turns it into a new invoice.
    cevap("/Fatura/FaturaGetirID", FakeApiServer::fail(400, "Fatura bulunamadı."));
    FaturaAcilisi a;
    a.faturaId = 41;
    // Opening with a faturaId makes doldur() fetch that invoice, and the scripted refusal leaves
    // the state marked as not loaded.
    ac(a);
    EXPECT_TRUE(durum->yuklenemedi());
    EXPECT_FALSE(durum->yukleniyor());
    // The save gives up without a request. Sent from here, it would store an empty invoice in
    // place of the one that could not be read.
    EXPECT_EQ(calistir(durum->kaydetSessiz()), std::nullopt);
    EXPECT_EQ(server.count("/api/Fatura/FaturaEkleGuncelle"), 0);

    // Loaded: header, lines, account and the stored rate; a save updates the same invoice.
    veri("/Fatura/FaturaGetirID",
         R"({"fis":{"id":41,"cariId":7,"girisCikisTur":1,"dovizKuru":40,"odemeTuru":1,"fisNo":"F-41"},)"
         R"("detaylar":[{"id":3,"stokId":1,"miktar":2,"birimFiyat":380,"dovizId":2,"dovizFiyat":10,"kdvOrani":20}]})");
    veri("/Cari/CariGetirID", R"({"id":7,"unvan":"Ak Gıda Ltd."})");
    veri("/Fatura/FaturaEkleGuncelle", R"({"id":41})");
    // Forgets the requests of the failed opening, so the counts below concern the second attempt
    // alone.
    server.clearRequests();
    // Loading can be tried again on the same state, and success takes the mark away.
    calistir(durum->doldur());
    EXPECT_FALSE(durum->yuklenemedi());
    EXPECT_EQ(durum->cari().unvan, k("Ak Gıda Ltd."));
    EXPECT_EQ(durum->kurMetni(), k("40,00"));
    // The stored line says 380, but its 10 dollars at the invoice's own rate of 40 give 400.
    EXPECT_EQ(durum->detaylar().at(0).birimFiyat, 400.0);
    EXPECT_EQ(durum->odemeTuru(), 1);
    // An invoice that brings its rate must not be repriced with today's, so none is requested.
    EXPECT_EQ(server.count("/api/Kur/Usd"), 0);
    EXPECT_EQ(calistir(durum->kaydetSessiz()), 41);
    // Id, number and kind must go back as they were loaded, or the save would alter more than the
    // user did.
    const JsonEl fis = *JsonBelge::parse(QByteArray::fromStdString(tekIstek("/Fatura/FaturaEkleGuncelle").at(0).second));
    EXPECT_EQ(fis["id"].toInt(), 41);
    EXPECT_EQ(fis["fisNo"].toString(), k("F-41"));
    EXPECT_EQ(fis["girisCikisTur"].toInt(), 1);
}

TEST_F(FaturaDurumu, DogrulamaVeIkiKayit)
{
    ac();
    // Nothing is filled in yet, and both complaints must come in a single alert.
    EXPECT_EQ(calistir(durum->kaydetSessiz()), std::nullopt);
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, k("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, k("- Cari seçiniz\n- Kalem ekleyiniz"));

    // A dollar line and no rate: refused before any request.
    calistir(durum->cariSecildi(cari(7)));
    calistir(durum->stoklariEkle({stok(1, 10, 2)}));
    // A rate of "0" is refused like a missing one; multiplying by it would make the dollar line
    // free.
    durum->kurMetniDegisti(QStringLiteral("0"), true);
    EXPECT_EQ(calistir(durum->kaydetSessiz()), std::nullopt);
    EXPECT_TRUE(notVar(ShowDialogs::kirmizi, k("Dolar fiyatlı kalem var: lütfen Dolar kurunu girin.")));
    EXPECT_EQ(server.count("/api/Fatura/FaturaEkleGuncelle"), 0);

    // Two saves at once send one request; the next save updates the invoice the first made.
    durum->kurMetniDegisti(QStringLiteral("41,37"), true);
    cevap("/Fatura/FaturaEkleGuncelle", FakeApiServer::Cevap{200, "application/json; charset=utf-8",
                                                             FakeApiServer::zarf(R"({"id":77,"fisNo":"F-77"})"), 200});
    // Both saves start before either is waited for, and the scripted answer is held back, so the
    // second one meets the first still running.
    auto ilk = baslat(durum->kaydetSessiz());
    auto ikinci = baslat(durum->kaydetSessiz());
    ASSERT_TRUE(bekleyin([&] { return ilk.hazir() && ikinci.hazir(); }));
    EXPECT_EQ(*ilk, 77);
    // The second save is turned away at once with no id; it does not wait to share the first one's
    // result.
    EXPECT_EQ(*ikinci, std::nullopt);
    const JsonEl fis = *JsonBelge::parse(QByteArray::fromStdString(tekIstek("/Fatura/FaturaEkleGuncelle").at(0).second));
    // The first request still carries 0, since the id 77 is known only from its answer.
    EXPECT_EQ(fis["id"].toInt(), 0);
    EXPECT_EQ(fis["dovizKuru"].toDouble(), 41.37);
    EXPECT_TRUE(fis["fisNo"].isNull());  // nothing but the id is taken over

    // Cleared so that tekIstek finds the second save's request and not the first one's.
    server.clearRequests();
    EXPECT_EQ(calistir(durum->kaydetSessiz()), 77);
    const JsonEl ikinciFis = *JsonBelge::parse(QByteArray::fromStdString(tekIstek("/Fatura/FaturaEkleGuncelle").at(0).second));
    // With 0 here the server would be asked to create the same invoice twice.
    EXPECT_EQ(ikinciFis["id"].toInt(), 77);
}

TEST_F(FaturaDurumu, KayitHatalariDurumuKorur)
{
    FaturaAcilisi a;
    a.cari = cari(7);
    a.stoklar = {stok(2, 250, std::nullopt)};
    ac(a);
    // Kept to show that a failed save leaves the user's lines untouched.
    const QList<EntFisDetay> once = durum->detaylar();
    // The faults cover server errors, a refusal, a broken connection and an answer that succeeds
    // but brings no id. The last also counts as not saved, because later saves would have no
    // invoice to update.
    const struct {
        const char* ad;
        FakeApiServer::Cevap cevap;
        const char* uyari;  // the alert the client shows; "" for none
    } hatalar[] = {
        {"500", FakeApiServer::fail(500, "Veritabanı hatası"), "Sunucu hatası"},
        {"400", FakeApiServer::fail(400, "Cari kapalı."), "Uyarı"},
        {"503", FakeApiServer::http(503), "Sunucu hatası"},
        {"kopuk", FakeApiServer::koptu(), "Uyarı"},
        {"idsiz", FakeApiServer::ok(R"({"fisNo":"F-1"})"), ""},
    };
    for (const auto& h : hatalar) {
        SCOPED_TRACE(h.ad);
        // Each fault on its own: a save the fault before left uncertain would ask first.
        HttpIslemler::instance().bayraklariSifirla();
        // Alerts and notes are emptied for each fault, or an earlier round's would satisfy the
        // checks of this one.
        gozcu.sifirla();
        notlar.clear();
        cevap("/Fatura/FaturaEkleGuncelle", h.cevap);
        EXPECT_EQ(calistir(durum->kaydetSessiz()), std::nullopt);
        EXPECT_TRUE(notVar(ShowDialogs::kirmizi, k("Kaydedilemedi.")));
        // An empty uyari skips the alert check; the red note is required for every fault.
        if (*h.uyari) {
            ASSERT_EQ(gozcu.uyarilar.size(), 1u);
            EXPECT_EQ(gozcu.uyarilar[0].baslik, k(h.uyari));
        }
        EXPECT_EQ(durum->detaylar(), once);
        // The id stays 0, so the next attempt is still sent as a new invoice, and kaydediyor()
        // must be false or that attempt would be turned away.
        EXPECT_EQ(durum->fis().id, 0);
        EXPECT_FALSE(durum->kaydediyor());
    }
}

TEST_F(FaturaDurumu, KalemDuzenleVeSil)
{
    ac();
    calistir(durum->stoklariEkle({stok(1, 10, 2), stok(2, 250, std::nullopt), stok(3, 5, std::nullopt)}));
    // Attached after the lines are added, so the spy counts only the edit.
    QSignalSpy degisen(durum.get(), &FaturaOlusturDurum::kalemDegisti);
    // The form starts from the line's present values and holds its fields as text, which is why
    // the quantity is set as "3" and read back as 3.0.
    FaturaHesap::KalemFormu f = FaturaHesap::KalemFormu::ac(durum->detaylar().at(1));
    f.miktar = QStringLiteral("3");
    // std::nullopt means the form was accepted; otherwise the returned text is the error to show.
    EXPECT_EQ(durum->kalemKaydet(1, f), std::nullopt);
    EXPECT_EQ(durum->detaylar().at(1).miktar, 3.0);
    ASSERT_EQ(degisen.size(), 1);
    // The signal carries the row of the changed line.
    EXPECT_EQ(degisen.at(0).at(0).toInt(), 1);

    durum->kurMetniDegisti(QString(), true);
    // Row 0 is the dollar line, and with the rate just blanked even an unchanged form is refused.
    FaturaHesap::KalemFormu d = FaturaHesap::KalemFormu::ac(durum->detaylar().at(0));
    EXPECT_EQ(durum->kalemKaydet(0, d), k("Dolar fiyat için önce kuru girin."));

    // The key belongs to the line and not to its row: after row 0 is deleted, the third line is
    // still found by it, now at row 1 instead of 2.
    const quint64 ucuncu = durum->anahtar(2);
    durum->kalemSil(0);
    EXPECT_EQ(durum->detaylar().size(), 2);
    EXPECT_EQ(durum->siraBul(ucuncu), 1);
    EXPECT_EQ(durum->detaylar().at(0).stokId, 2);
}

}  // namespace
