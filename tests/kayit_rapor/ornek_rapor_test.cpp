/*
 * Runs the report services and plain HTTP calls against a fake server filled with sample data, and
 * checks that the answers can be read and agree with each other. The fixture loads the sample data
 * before each test, and yanit() turns one route's answer into a JsonEl. The first test goes
 * through the typed services; the later ones compare the dashboard, invoice list, invoice report
 * and quote routes field by field. Amounts from different routes are compared in whole kuruş
 * through sayi() and kurus(), so floating point noise cannot decide a result.
 */
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/servisler/rapor/servis.rapor.detay.h"
#include "library/servisler/rapor/servis.rapor.h"
#include "library/istek/httpislemler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>

namespace {

using namespace testortam;

// The sample server's reports must pass the app's own readers and carry figures worth showing.
class OrnekRaporVerisi : public Ortam {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, so that nothing it prepares on the server can replace
        // the sample answers installed next.
        Ortam::SetUp();
        installSampleData(server);
    }

    // One sample route's answer, read by the app's own reader.
    JsonEl yanit(const char* yol, const FormAlanlari& form = FormAlanlari())
    {
        const HttpSonuc c = calistir(HttpIslemler::instance().httpMtd(QString::fromLatin1(yol), form, IstekSecenekleri::sessiz()));
        // A failed call is reported here with its route. The caller still gets an empty JsonEl
        // instead of a dereferenced null, so the test goes on and its own checks show what is
        // missing.
        EXPECT_TRUE(c.basarili() && c.sonuc) << yol;
        return c.basarili() && c.sonuc ? *c.sonuc : JsonEl();
    }
};

TEST_F(OrnekRaporVerisi, RaporlarOkunurVeDoludur)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    const QDateTime yilOnce = simdi.addDays(-365);

    const auto ozet = calistir(RaporServis().ozet(yilOnce, simdi));
    // Each answer is asserted before it is dereferenced; an empty one ends the test here.
    ASSERT_TRUE(ozet);
    EXPECT_GT(ozet->satisAdet, 0);
    // The total includes VAT and the base does not, so strictly greater also proves that some sale
    // carried VAT.
    EXPECT_GT(ozet->satisToplam, ozet->satisMatrah);
    EXPECT_FALSE(ozet->topCari.isEmpty());

    const auto cariler = calistir(RaporDetayServis().cari(simdi));
    ASSERT_TRUE(cariler);
    EXPECT_GE(cariler->size(), 20);
    // At least one account must be in currency 2 with a balance other than zero, so a list of
    // plain zero rows would not pass.
    EXPECT_TRUE(std::any_of(cariler->begin(), cariler->end(), [](const EntCariRapor& c) { return c.doviz == 2 && c.bakiye != 0; }));

    const auto stok = calistir(RaporDetayServis().stok(simdi));
    ASSERT_TRUE(stok);
    EXPECT_GE(stok->stoklar.size(), 300);
    EXPECT_EQ(stok->kur, 38.25);
    EXPECT_TRUE(std::any_of(stok->stoklar.begin(), stok->stoklar.end(), [](const EntStokRapor& s) { return s.birimMaliyet.has_value(); }));

    const auto fatura = calistir(RaporDetayServis().fatura(yilOnce, simdi));
    ASSERT_TRUE(fatura);
    EXPECT_FALSE(fatura->satislar.isEmpty());
    EXPECT_FALSE(fatura->alislar.isEmpty());
    EXPECT_FALSE(fatura->urunler.isEmpty());
    // The count is sent apart from the rows, so the two could drift; they must describe the same
    // sales.
    EXPECT_EQ(fatura->satisAdet, fatura->satislar.size());

    const auto bugun = calistir(RaporDetayServis().hataKayitlari(1, false));
    const auto hepsi = calistir(RaporDetayServis().hataKayitlari(30, true));
    ASSERT_TRUE(bugun && hepsi);
    EXPECT_FALSE(bugun->kayitlar.isEmpty());
    // One day without the all-companies flag against thirty days with it: the wider question must
    // return strictly more, which fails if the sample server ignores both arguments.
    EXPECT_GT(hepsi->kayitlar.size(), bugun->kayitlar.size());
    EXPECT_TRUE(hepsi->destek);
    EXPECT_TRUE(gozcu.uyarilar.empty());
}

// A missing or unreadable number counts as 0, so the tests also ask for results above zero where
// two missing fields would otherwise compare equal.
double sayi(const JsonEl& e) { return e.toDouble().value_or(0); }
// Rounds to the nearest whole kuruş: 0.1 + 0.2 gives 0.30000000000000004, which becomes 30, the
// same as 0.3.
qint64 kurus(double tl) { return std::llround(tl * 100); }

// The dashboard's today is the invoice list's "Bugün": the same invoices, the same sales.
TEST_F(OrnekRaporVerisi, PanonunBugunuFaturaListesininBugunu)
{
    const JsonEl pano = yanit("/Dashboard/Ozet");
    int adet = 0;
    double satis = 0;
    // Type 3 is sales and type 1 purchases. Both count as today's invoices, but only type 3 adds
    // to the sales sum.
    for (const int tur : {3, 1}) {
        const JsonEl liste = yanit("/Fatura/FaturaListesi", FormAlanlari{{"gun", "1"}, {"tur", QString::number(tur)}});
        for (const JsonEl f : liste.elemanlar()) {
            ++adet;
            if (tur == 3) satis += sayi(f["toplamTutar"]);
        }
    }
    EXPECT_GE(adet, 2);  // the books have today's invoices however long ago the program was built
    // The fallback of -1 can never equal a count, so a missing field fails instead of passing as
    // zero.
    EXPECT_EQ(pano["bugunFaturaAdet"].toInt().value_or(-1), adet);
    EXPECT_EQ(kurus(sayi(pano["bugunSatis"])), kurus(satis));
    EXPECT_GT(satis, 0);
}

// The invoice report's figures are the invoices' own: row by row and in its totals, to the kuruş.
TEST_F(OrnekRaporVerisi, FaturaRaporuListelerleKurusunaKadarTutar)
{
    // A range this wide takes in every sample invoice, which is needed because the list below is
    // asked for without a day limit.
    const FormAlanlari aralik{{"bas", "2000-01-01"}, {"bit", "2100-12-31"}};
    const JsonEl rapor = yanit("/Rapor/Fatura", aralik);
    // Ties each invoice type to the report's names for its row list, its total and its base, so
    // one loop body checks sales and purchases alike.
    const struct {
        int tur;
        const char* satirlar;
        const char* toplam;
        const char* matrah;
    } turler[] = {{3, "satislar", "satisToplam", "satisMatrah"}, {1, "alislar", "alisToplam", "alisMatrah"}};
    for (const auto& t : turler) {
        SCOPED_TRACE(t.satirlar);
        // Keyed by invoice id, because the report may give its rows in another order than the
        // list.
        std::map<qint64, JsonEl> faturalar;
        qint64 listeToplami = 0, listeMatrahi = 0;
        for (const JsonEl f : yanit("/Fatura/FaturaListesi", FormAlanlari{{"gun", "0"}, {"tur", QString::number(t.tur)}}).elemanlar()) {
            faturalar[f["id"].toInt().value_or(0)] = f;
            listeToplami += kurus(sayi(f["toplamTutar"]));
            // The list is read for total and VAT only, so the base is derived: 120.00 with 20.00
            // VAT gives 12000 - 2000 = 10000 kuruş.
            listeMatrahi += kurus(sayi(f["toplamTutar"])) - kurus(sayi(f["toplamKdv"]));
        }
        // With an empty list and an empty report the comparisons below would pass without having
        // compared anything.
        ASSERT_FALSE(faturalar.empty());
        qint64 raporToplami = 0;
        int satir = 0;
        for (const JsonEl r : rapor[t.satirlar].elemanlar()) {
            ++satir;
            const auto f = faturalar.find(r["id"].toInt().value_or(0));
            // Must stop the test here, since the following lines dereference the iterator.
            ASSERT_NE(f, faturalar.end()) << r["id"].metinBicimi().toStdString();
            EXPECT_EQ(kurus(sayi(r["toplam"])), kurus(sayi(f->second["toplamTutar"])));
            EXPECT_EQ(kurus(sayi(r["kdv"])), kurus(sayi(f->second["toplamKdv"])));
            EXPECT_EQ(kurus(sayi(r["matrah"])) + kurus(sayi(r["kdv"])), kurus(sayi(r["toplam"])));
            EXPECT_EQ(r["fisNo"].metinBicimi(), f->second["fisNo"].metinBicimi());
            raporToplami += kurus(sayi(r["toplam"]));
        }
        // The lookup proves that each reported row exists in the list; the equal count catches an
        // invoice the report left out.
        EXPECT_EQ(satir, static_cast<int>(faturalar.size()));
        EXPECT_EQ(raporToplami, listeToplami);
        EXPECT_EQ(kurus(sayi(rapor["ozet"][t.toplam])), listeToplami);
        EXPECT_EQ(kurus(sayi(rapor["ozet"][t.matrah])), listeMatrahi);
    }
    // The summary route works out its totals apart from the invoice report, so the same range must
    // give the same figures in both.
    const JsonEl ozet = yanit("/Rapor/Ozet", aralik);
    EXPECT_EQ(kurus(sayi(ozet["satisToplam"])), kurus(sayi(rapor["ozet"]["satisToplam"])));
    EXPECT_EQ(kurus(sayi(ozet["alisToplam"])), kurus(sayi(rapor["ozet"]["alisToplam"])));
}

// A quote turned into an invoice is marked invoiced in the quote books, its history says so.
TEST_F(OrnekRaporVerisi, FaturayaDonusenTeklifFaturalanmisOlur)
{
    const FormAlanlari aralik{{"bas", "2000-01-01"}, {"bit", "2100-12-31"}};
    int teklifId = 0;
    // Takes the first quote that is not yet invoiced and is not in currency 2; a quote without a
    // currency counts as 1. The quote has to start out not invoiced, or the change checked below
    // would prove nothing.
    for (const JsonEl t : yanit("/TeklifRapor/Ozet", aralik)["teklifler"].elemanlar())
        if (t["durum"].metinBicimi() != QLatin1String("faturalandi") && t["dovizTuru"].toInt().value_or(1) != 2) {
            teklifId = static_cast<int>(t["id"].toInt().value_or(0));
            break;
        }
    ASSERT_GT(teklifId, 0);
    const JsonEl baslik = yanit("/Teklif/TeklifGetirId", FormAlanlari{{"id", QString::number(teklifId)}});
    // The teklifId in the header is what links the new invoice to the quote; the quote's customer
    // becomes the invoice's account.
    const QJsonObject fis{{"cariId", baslik["musteriId"].toInt().value_or(0)}, {"girisCikisTur", 3}, {"teklifId", teklifId}};
    const QJsonArray detaylar{QJsonObject{{"stokId", 1}, {"miktar", 1}, {"birimFiyat", 100}, {"kdvOrani", 20}}};
    // Header and lines travel as two form fields, each holding compact JSON text, not as a JSON
    // body.
    const JsonEl fatura = yanit("/Fatura/FaturaEkleGuncelle",
                                FormAlanlari{{"fis", QString::fromUtf8(QJsonDocument(fis).toJson(QJsonDocument::Compact))},
                                             {"detaylar", QString::fromUtf8(QJsonDocument(detaylar).toJson(QJsonDocument::Compact))}});
    const qint64 faturaId = fatura["id"].toInt().value_or(0);
    ASSERT_GT(faturaId, 0);

    // Without this flag a quote that vanished from the report would skip both checks in the loop
    // and the test would still pass.
    bool bulundu = false;
    for (const JsonEl t : yanit("/TeklifRapor/Ozet", aralik)["teklifler"].elemanlar())
        if (t["id"].toInt() == teklifId) {
            bulundu = true;
            EXPECT_EQ(t["durum"].metinBicimi(), QStringLiteral("faturalandi"));
            EXPECT_EQ(t["faturaId"].toInt().value_or(0), faturaId);
        }
    EXPECT_TRUE(bulundu);
    bool kayitli = false;
    for (const JsonEl l : yanit("/Teklif/TeklifLoglari", FormAlanlari{{"id", QString::number(teklifId)}}).elemanlar())
        kayitli = kayitli || l["islem"].metinBicimi() == QStringLiteral("Faturaya dönüştürüldü");
    EXPECT_TRUE(kayitli);
}

}  // namespace
