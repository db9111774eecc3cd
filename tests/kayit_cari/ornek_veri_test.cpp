/*
 * Runs the application's service classes against a server filled with sample data, and checks that
 * what they return is neither empty nor inconsistent. The fixture installs the data before each
 * test; the tests then either go through the services or post forms straight to an endpoint with
 * httpMtd. Tests that write read the result back through the list, statement and balance calls, so
 * a row that is accepted but not booked still fails. The two PDF tests also change the PATH of the
 * whole process for the length of one request and put it back before they assert anything.
 */
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/birim/servis.birim.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QPdfDocument>
#include <QTemporaryDir>

using namespace testortam;

namespace {

// The sample server's books must be readable by the app's own readers, or a person trying the
// program sees empty screens.
class OrnekVeri : public Ortam {
protected:
    // The base set-up comes first because the sample data goes into the server member it provides.
    // gtest builds a new fixture for each test, so this runs again before every one of them.
    void SetUp() override
    {
        Ortam::SetUp();
        installSampleData(server);
    }
};

TEST_F(OrnekVeri, ListelerUygulamaninOkuyucularindanGecer)
{
    // An empty search text asks for the whole list. The size check is an ASSERT because cariler[0]
    // is dereferenced below and a short list must end the test there.
    const QList<EntCari> cariler = calistir(CariServis().veriListesi(QString()));
    ASSERT_GE(cariler.size(), 20);
    EXPECT_TRUE(std::any_of(cariler.begin(), cariler.end(), [](const EntCari& c) { return c.dolarMi(); }));
    const CariEkstreSonuc ekstre = calistir(KasaServis().cariEkstre(*cariler[0].id));
    EXPECT_FALSE(ekstre.hareketler.isEmpty());
    // One balance per account, so an account left out of the balance reply shows up as a size
    // difference.
    EXPECT_EQ(calistir(KasaServis().cariBakiyeler()).size(), cariler.size());

    const QList<EntKasa> kasalar = calistir(KasaServis().kasaListesi(true, false));
    EXPECT_GE(kasalar.size(), 4);
    EXPECT_LT(calistir(KasaServis().kasaListesi()).size(), kasalar.size());  // an inactive one is left out
    EXPECT_FALSE(calistir(KasaServis().hareketListesi(0)).isEmpty());
    EXPECT_FALSE(calistir(KasaServis().virmanListesi()).isEmpty());
    // Comparing a double exactly works here because 38.25 has an exact binary form.
    EXPECT_EQ(calistir(KurServis::usd()).kur, 38.25);

    const QList<EntStok> stoklar = calistir(StokServis().veriListesi(QString()));
    EXPECT_GE(stoklar.size(), 300);
    EXPECT_GE(calistir(StokServis().stokKategoriListesi()).size(), 5);
    EXPECT_FALSE(calistir(StokHareketServis().hareketListesi()).isEmpty());
    EXPECT_FALSE(calistir(StokHareketServis().ekstre(*stoklar[0].id)).hareketler.isEmpty());
    // As with the accounts, each card must have a balance entry, so the two sizes have to agree.
    EXPECT_EQ(calistir(StokHareketServis().bakiyeler()).size(), stoklar.size());
    EXPECT_GE(calistir(BirimServis().listele()).size(), 5);

    const QList<EntFiyatListesi> listeler = calistir(FiyatListesiServis().listele());
    ASSERT_GE(listeler.size(), 3);
    // The first price list must return a row for each stock card, so its size is compared with the
    // card list and not with a fixed number.
    EXPECT_EQ(calistir(FiyatListesiServis().fiyatlar(listeler[0].id)).size(), stoklar.size());
    // The check asks only that some of these three cards have a price in the first list, not that
    // all of them do.
    const QList<qint64> idler{2, 4, 5};
    EXPECT_FALSE(calistir(FiyatListesiServis().fiyatBul(listeler[0].id, idler)).fiyatlar.isEmpty());
}

TEST_F(OrnekVeri, EklenenlerSonrakiListelerdeGorunur)
{
    EntCari c;
    c.unvan = QStringLiteral("Deneme Çiçekçilik");
    c.dovizTuru = 1;
    const std::optional<EntCari> kayitli = calistir(CariServis().kaydet(c));
    // The id is optional, and an empty optional compares as less than 0, so this one test refuses
    // both a missing id and one that is not positive. The calls below dereference it.
    ASSERT_TRUE(kayitli && kayitli->id > 0);
    // The search text is in lower case while the saved name has a capital Ç, so the match must
    // ignore case for Turkish letters too, and must look inside the name. A size of 1 also means
    // that no sample account matches.
    EXPECT_EQ(calistir(CariServis().veriListesi(QStringLiteral("çiçekçilik"))).size(), 1);

    // The new account has no other movements, so the balances can be followed by hand: this entry
    // of 250 gives 250, and the collection of 100 below takes it to 150. The first figure is read
    // from the balance map and the second from the statement, which covers both ways of reading
    // it.
    const auto [ok, mesaj] = calistir(KasaServis().manuelHareket(*kayitli->id, 1, 250, QStringLiteral("Açılış"),
                                                              QDateTime::currentDateTime()));
    EXPECT_TRUE(ok) << mesaj.toStdString();
    EXPECT_EQ(calistir(KasaServis().cariBakiyeler()).value(*kayitli->id), 250.0);
    EXPECT_TRUE(calistir(KasaServis().tahsilat(*kayitli->id, 1, 100, QString())));
    EXPECT_EQ(calistir(KasaServis().cariEkstre(*kayitli->id)).bakiye, 150.0);

    const std::optional<qint64> no = calistir(KasaServis().virmanKaydet(1, 2, 50, QString(), QDateTime::currentDateTime()));
    // The returned number is what the delete below needs, so a missing one ends the test.
    ASSERT_TRUE(no);
    EXPECT_TRUE(calistir(KasaServis().virmanSil(*no)));
}

// Rows the bulk import adds without a code get the code the editors would have proposed.
TEST_F(OrnekVeri, TopluAktarimEditorunKodunuVerir)
{
    // Each entry pairs the endpoint that proposes the next code with the import endpoint for the
    // same kind of record, and a row that has a name but no code.
    const struct {
        const char* siradaki;
        const char* aktarim;
        const char* satir;
    } turler[] = {{"/Cari/SiradakiKod", "/TopluAktarim/CariTopluAktar", R"([{"satir":2,"unvan":"Kodsuz Cari"}])"},
                  {"/Stok/SiradakiKod", "/TopluAktarim/StokTopluAktar", R"([{"satir":2,"ad":"Kodsuz Ürün"}])"}};
    for (const auto& t : turler) {
        SCOPED_TRACE(t.aktarim);
        // The proposal is fetched before the import, so that it is the code an editor would have
        // offered for this very row.
        const HttpSonuc onerilen = calistir(HttpIslemler::instance().httpMtd(QString::fromLatin1(t.siradaki), FormAlanlari(), IstekSecenekleri::sessiz()));
        ASSERT_TRUE(onerilen.basarili() && onerilen.sonuc);
        const FormAlanlari form{{"satirlar", QString::fromUtf8(t.satir)}, {"guncelle", "0"}, {"tarih", "2026-01-01"}};
        const HttpSonuc cevap = calistir(HttpIslemler::instance().httpMtd(QString::fromLatin1(t.aktarim), form, IstekSecenekleri::sessiz()));
        ASSERT_TRUE(cevap.basarili() && cevap.sonuc && cevap.sonuc->isArray());
        // One row was sent, so the first element of the answer is the one that belongs to it.
        const JsonEl satir = *cevap.sonuc->elemanlar().begin();
        EXPECT_EQ(satir["durum"].metinBicimi(), k("eklendi"));
        EXPECT_EQ(satir["kod"].metinBicimi(), onerilen.sonuc->metinBicimi());
    }
}

// Imported rows keep what the sheet says: an account's type, currency and opening balance, a
// stock card's currency and opening quantity.
TEST_F(OrnekVeri, TopluAktarimTuruDovizVeAcilisiKorur)
{
    // ASSERT macros return from the function they stand in, so this lambda has to return void, and
    // a failure inside it leaves the lambda but not the test that called it.
    const auto aktar = [this](const char* yol, const char* satirlar) {
        const FormAlanlari form{{"satirlar", QString::fromUtf8(satirlar)}, {"guncelle", "0"}, {"tarih", "2026-01-01"}};
        const HttpSonuc cevap = calistir(HttpIslemler::instance().httpMtd(QString::fromLatin1(yol), form, IstekSecenekleri::sessiz()));
        ASSERT_TRUE(cevap.basarili() && cevap.sonuc && cevap.sonuc->isArray());
        for (const JsonEl satir : cevap.sonuc->elemanlar()) EXPECT_EQ(satir["durum"].metinBicimi(), k("eklendi"));
    };
    aktar("/TopluAktarim/CariTopluAktar",
          R"([{"satir":2,"unvan":"Aktarılan Tedarikçi","tip":"Tedarikçi","doviz":"USD","bakiye":-1250.5},)"
          R"({"satir":3,"unvan":"Aktarılan Müşteri","tip":"Her ikisi","bakiye":980.25}])");
    // The words of the sheet turn into numbers: "Tedarikçi" gives type 2 and "Her ikisi" type 3,
    // while "USD" gives currency 2. The second row names no currency and falls to 1.
    const struct {
        const char* unvan;
        qint64 tip;
        qint64 doviz;
        double bakiye;
    } beklenen[] = {{"Aktarılan Tedarikçi", 2, 2, -1250.5}, {"Aktarılan Müşteri", 3, 1, 980.25}};
    for (const auto& b : beklenen) {
        SCOPED_TRACE(b.unvan);
        const QList<EntCari> bulunan = calistir(CariServis().veriListesi(QString::fromUtf8(b.unvan)));
        ASSERT_EQ(bulunan.size(), 1);
        EXPECT_EQ(bulunan[0].cariTipi, b.tip);
        EXPECT_EQ(bulunan[0].dovizTuru, b.doviz);
        const CariEkstreSonuc ekstre = calistir(KasaServis().cariEkstre(*bulunan[0].id));
        // The opening balance is booked as exactly one movement. The statement and the balance map
        // must both give it with its sign, so -1250.5 stays negative.
        EXPECT_EQ(ekstre.hareketler.size(), 1);
        EXPECT_DOUBLE_EQ(ekstre.bakiye, b.bakiye);
        EXPECT_DOUBLE_EQ(calistir(KasaServis().cariBakiyeler()).value(*bulunan[0].id), b.bakiye);
    }

    aktar("/TopluAktarim/StokTopluAktar", R"([{"satir":2,"ad":"Aktarılan Vida","doviz":"USD","fiyat":2.5,"miktar":40,"maliyet":1.75}])");
    const QList<EntStok> stoklar = calistir(StokServis().veriListesi(QStringLiteral("Aktarılan Vida")));
    ASSERT_EQ(stoklar.size(), 1);
    // "USD" becomes currency 2 as it does for accounts, and the 40 in the sheet becomes the
    // balance of the card.
    EXPECT_EQ(stoklar[0].dovizId, 2);
    EXPECT_DOUBLE_EQ(calistir(StokHareketServis().bakiyeler()).value(*stoklar[0].id), 40.0);
}

// With a converter installed the document itself comes back, each converter alone on the path.
TEST_F(OrnekVeri, DonusturucuVarsaBelgeninKendisi)
{
    // Counts the converters that were really tried, so that a machine with none reports a skip and
    // not a pass.
    int denenen = 0;
    for (const char* ad : {"wkhtmltopdf", "chromium"}) {
        SCOPED_TRACE(ad);
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(ad));
        if (program.isEmpty()) continue;
        ++denenen;
        // This directory holds nothing but a link to the one converter. It is removed at the end
        // of the loop round, so it has to outlive the request below.
        QTemporaryDir yalniz;
        ASSERT_TRUE(QFile::link(program, yalniz.filePath(QString::fromLatin1(ad))));
        const QByteArray yol = qgetenv("PATH");
        qputenv("PATH", yalniz.path().toUtf8());  // the converter alone on the path
        const FormAlanlari form{{"data", "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>Fatura 4711 Çağrı</p>"
                                         "<script>document.body.textContent='betik'</script></body></html>"}};
        const HttpSonuc s = calistir(HttpIslemler::instance().httpMtd(QStringLiteral("/NoAuth/PdfOlustur"), form, IstekSecenekleri::sessiz()));
        // PATH is restored before the first ASSERT after the request. A failing ASSERT returns at
        // once and would otherwise leave the shortened path to the tests that follow in this
        // process.
        qputenv("PATH", yol);
        ASSERT_TRUE(s.basarili() && s.sonuc);
        // The document reads from this buffer, so the buffer is declared first and is destroyed
        // last.
        QBuffer pdf;
        pdf.setData(QByteArray::fromBase64(s.sonuc->metinBicimi().toLatin1()));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        QPdfDocument belge;
        belge.load(&pdf);
        // The text is read only after the document reports Ready.
        ASSERT_TRUE(bekleyin([&] { return belge.status() == QPdfDocument::Status::Ready; }));
        const QString metin = belge.getAllText(0).text();
        EXPECT_TRUE(metin.contains(k("Fatura 4711 Çağrı"))) << metin.toStdString();
        // The script in the form would replace the whole body with this word, so finding it in the
        // PDF would mean that the script had run.
        EXPECT_FALSE(metin.contains(k("betik"))) << "the page's scripts do not run";
    }
    if (!denenen) GTEST_SKIP() << "no converter installed";
}

// Without a converter the preview's placeholder PDF says so in Turkish, with its letters.
TEST_F(OrnekVeri, DonusturucuYoksaYerTutucuTurkce)
{
    // An empty directory as the whole PATH means that a lookup by program name finds no converter,
    // whatever the machine has installed.
    QTemporaryDir bos;
    const QByteArray yol = qgetenv("PATH");
    qputenv("PATH", bos.path().toUtf8());
    const FormAlanlari form{{"data", "<p>Belge</p>"}};
    const HttpSonuc s = calistir(HttpIslemler::instance().httpMtd(QStringLiteral("/NoAuth/PdfOlustur"), form, IstekSecenekleri::sessiz()));
    qputenv("PATH", yol);
    ASSERT_TRUE(s.basarili() && s.sonuc);
    QBuffer pdf;
    pdf.setData(QByteArray::fromBase64(s.sonuc->metinBicimi().toLatin1()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QPdfDocument belge;
    belge.load(&pdf);
    ASSERT_TRUE(bekleyin([&] { return belge.status() == QPdfDocument::Status::Ready; }));
    // The whole text is compared, so a Turkish letter lost or replaced on its way through the PDF
    // fails the test.
    EXPECT_EQ(belge.getAllText(0).text().trimmed(), k("Belge önizlemesi: dönüştürücü kurulu değil"));
    // The picture is only for looking at; it is written when the variable names a directory, and
    // no check depends on it.
    if (qEnvironmentVariableIsSet("VELOR_EKRAN_DIR"))
        belge.render(0, QSize(595, 842)).save(qEnvironmentVariable("VELOR_EKRAN_DIR") + QStringLiteral("/yer_tutucu_pdf.png"));
}

// The categories page renames, adds and deletes through the sample server too; the books end as
// they began.
TEST_F(OrnekVeri, KategorilerYenidenAdlandirilirEklenirSilinir)
{
    // Only success or refusal is returned, which lets the refused requests below be checked with
    // EXPECT_FALSE.
    const auto istek = [this](const char* yol, const FormAlanlari& form) {
        return calistir(HttpIslemler::instance().httpMtd(QString::fromLatin1(yol), form, IstekSecenekleri::sessiz())).basarili();
    };
    const auto adlar = [this] { return calistir(StokServis().stokKategoriListesi()); };
    const QStringList once = adlar();
    ASSERT_GE(once.size(), 2);
    const QString ilk = once[0];
    // Cards are matched by category name and fetched anew on each call, so the count reflects the
    // server's state after a rename.
    const auto kartSayisi = [this](const QString& kategori) {
        const QList<EntStok> st = calistir(StokServis().veriListesi(QString()));
        return std::count_if(st.begin(), st.end(), [&](const EntStok& s) { return s.kategoriAdi == kategori; });
    };
    const auto kartlar = kartSayisi(ilk);
    // With no cards in the first category the rename check would compare 0 with 0, and the delete
    // that must be refused would have nothing to protect.
    ASSERT_GT(kartlar, 0);

    // The name is sent with spaces around it and must be stored without them. Id 1 is the first
    // entry of the list.
    EXPECT_TRUE(istek("/StokKategori/Kaydet", {{"id", "1"}, {"adi", " Yeni Ad "}}));
    EXPECT_EQ(adlar().value(0), k("Yeni Ad"));
    EXPECT_EQ(kartSayisi(k("Yeni Ad")), kartlar);  // the cards follow the rename
    EXPECT_FALSE(istek("/StokKategori/Kaydet", {{"id", "1"}, {"adi", once[1]}}));  // taken
    // Id 0 asks for a new category, and a name made only of spaces is refused.
    EXPECT_FALSE(istek("/StokKategori/Kaydet", {{"id", "0"}, {"adi", "  "}}));
    // The old name has to be back before the next step, which compares the full list with the one
    // taken at the start.
    EXPECT_TRUE(istek("/StokKategori/Kaydet", {{"id", "1"}, {"adi", ilk}}));

    EXPECT_TRUE(istek("/StokKategori/Kaydet", {{"id", "0"}, {"adi", "Boş Raf"}}));
    ASSERT_EQ(adlar(), once + QStringList{k("Boş Raf")});
    // The sample server numbers categories by position, so the one added after n others has id n +
    // 1: with 5 in the list the new one is 6.
    const QString bosId = QString::number(once.size() + 1);
    // The flag "0" leaves the cards as they are, so a category with cards is refused, while the
    // empty one is deleted with the same flag.
    EXPECT_FALSE(istek("/StokKategori/Sil", {{"id", "1"}, {"urundenKaldir", "0"}}));  // in use
    EXPECT_TRUE(istek("/StokKategori/Sil", {{"id", bosId}, {"urundenKaldir", "0"}}));
    EXPECT_EQ(adlar(), once);
}

}  // namespace
