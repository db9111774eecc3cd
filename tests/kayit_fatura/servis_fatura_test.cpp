/*
 * Runs the invoice and e-invoice services against a fake API server and checks both directions of
 * the traffic. One test compares the path and form fields that each operation sends; the others
 * set a reply for a path, run the operation with calistir and compare its result. Failures don't
 * reach the caller as exceptions: they come back as neutral values such as an empty list, a
 * default record or false, in some operations with a message. A reply stays set for its path until
 * another replaces it, so setReply has to come before the call it is meant for.
 */
#include "kit/ortam.h"

#include "library/servisler/efatura/servis.efatura.h"
#include "library/servisler/fatura/servis.fatura.h"

namespace {

using namespace testortam;

// The amounts agree with the single line in kSatir: 3 × 1100 - 60 = 3240 before tax, 20 percent of
// that is 648, and together they make 3888.
const std::string kFis =
    R"({"id":12,"fisNo":"SF-2024-000012","cariId":7,"guid":"g-12","toplamTutar":3888,"toplamKdv":648,)"
    R"("toplamIskonto":60,"girisCikisTur":3,"eklemeTarihi":"2024-05-02T09:30:00","odemeTuru":0})";
const std::string kSatir =
    R"({"id":31,"fisId":12,"stokId":9,"birimId":1,"miktar":3,"birimFiyat":1100,"kdvOrani":20,)"
    R"("iskontoTutari":60,"stokKodu":"MKS-20","stokAdi":"Endüstriyel Mikser 20L","birimAdi":"Adet"})";

// GoogleTest builds a new fixture object for each test, so both services start fresh every time.
// They are protected, not private, because each TEST_F body belongs to a class derived from this
// one.
class FaturaServisi : public Ortam {
protected:
    FaturaServis fatura;
    EFaturaServis efatura;
};

TEST_F(FaturaServisi, IstekBicimleri)
{
    // The expected form texts below are made with toJson from these same records. This test
    // therefore shows that the right record lands in the right field; it doesn't pin down the
    // record's own format.
    EntFis fis = *EntFis::fromJson(*JsonBelge::parse(kFis));
    EntFisDetay satir = *EntFisDetay::fromJson(*JsonBelge::parse(kSatir));
    // A line that was not read from the server, sent next to a saved one to show that both go into
    // one array and keep their order.
    EntFisDetay yeni;
    yeni.miktar = 1;
    EntEFaturaAyar ayar;
    ayar.id = 1;
    ayar.kullanici = QStringLiteral("velor");
    ayar.test = true;

    // A row holds the path, the call and the form fields it must send. Values travel as text:
    // whole numbers as "30", booleans as "true" or "false", and floating-point numbers with a
    // decimal point, so 1000 becomes "1000.0" and 0.1 stays "0.1". An empty reason is still sent
    // as a field with an empty value. The "+" and the "ş" in the password are there because both
    // need escaping in a form body.
    const std::vector<IstekSatiri> durumlar = {
        {"/api/Fatura/FaturaListesi", [&] { calistir(fatura.listele(30, 3)); }, {{"gun", "30"}, {"tur", "3"}}, true},
        {"/api/Fatura/FaturaGetirID", [&] { calistir(fatura.getirID(12)); }, {{"id", "12"}}, true},
        {"/api/Fatura/FaturaEkleGuncelle",
         [&] {
             QList<EntFisDetay> satirlar{satir, yeni};
             calistir(fatura.ekleGuncelle(fis, satirlar));
         },
         {{"fis", fis.toJson().yaz().toStdString()},
          {"detaylar", "[" + satir.toJson().yaz().toStdString() + "," + yeni.toJson().yaz().toStdString() + "]"}},
         true},
        {"/api/Fatura/FaturaSil", [&] { calistir(fatura.sil(fis)); }, {{"data", fis.toJson().yaz().toStdString()}}, true},
        {"/api/EFatura/FaturaGonder", [&] { calistir(fatura.eFaturaGonder(12)); }, {{"fisId", "12"}}, false},
        {"/api/EFatura/GidenPdf", [&] { calistir(fatura.gidenPdf(QStringLiteral("8d2c-uuid"))); },
         {{"uuid", "8d2c-uuid"}}, false},
        {"/api/EFatura/GelenListe", [&] { calistir(fatura.gelenListe(7)); }, {{"gun", "7"}}, false},
        {"/api/EFatura/GelenPdf", [&] { calistir(fatura.gelenPdf(QStringLiteral("DOC-7781"))); },
         {{"documentId", "DOC-7781"}}, false},
        {"/api/EFatura/GelenYanitla",
         [&] { calistir(fatura.gelenYanitla(QStringLiteral("DOC-7781"), false, QStringLiteral("Tutar hatalı"))); },
         {{"invoiceId", "DOC-7781"}, {"kabul", "false"}, {"reason", "Tutar hatalı"}}, false},
        {"/api/EFatura/GelenYanitla",
         [&] { calistir(fatura.gelenYanitla(QStringLiteral("DOC-1"), true, QString())); },
         {{"invoiceId", "DOC-1"}, {"kabul", "true"}, {"reason", ""}}, false},
        {"/api/Fatura/GelenFaturadanAlis",
         [&] {
             calistir(fatura.gelenFaturadanAlis(QStringLiteral("1234567890"), QStringLiteral("Anadolu Ambalaj A.Ş."),
                                                QStringLiteral("ABC2024000000123"), 1000, 0.1));
         },
         {{"vkn", "1234567890"}, {"unvan", "Anadolu Ambalaj A.Ş."}, {"belgeNo", "ABC2024000000123"},
          {"matrah", "1000.0"}, {"kdv", "0.1"}},
         false},
        {"/api/EFatura/AyarGetir", [&] { calistir(efatura.ayarGetir()); }, {}, true},
        {"/api/EFatura/AyarKaydet", [&] { calistir(efatura.ayarKaydet(ayar, QStringLiteral("yeni+şifre"))); },
         {{"data", ayar.toJson().yaz().toStdString()}, {"sifre", "yeni+şifre"}}, true},
        {"/api/EFatura/TestBaglanti", [&] { calistir(efatura.testBaglanti()); }, {}, false},
    };
    // Operations without input still post an (empty) form.
    istekSekilleri(durumlar);
    // Display-only keys of a line and the password never travel.
    const std::string detaylar = "[" + satir.toJson().yaz().toStdString() + "]";
    // The line was read from a text that does contain stokAdi, so it is the writer that leaves the
    // key out.
    EXPECT_EQ(detaylar.find("stokAdi"), std::string::npos);
    // The password is an argument of ayarKaydet and goes out as a form field of its own, so the
    // settings record must not repeat it.
    EXPECT_EQ(ayar.toJson().yaz().indexOf("sifre"), -1);
}

TEST_F(FaturaServisi, FaturaOkumalari)
{
    server.setReply("/api/Fatura/FaturaListesi", FakeApiServer::ok("[" + kFis + "]"));
    server.setReply("/api/EFatura/GelenListe",
                    FakeApiServer::ok(R"([{"documentId":"DOC-1","tutar":1180,"yeni":true},{"documentId":"DOC-2"}])"));
    server.setReply("/api/Fatura/FaturaGetirID", FakeApiServer::ok(R"({"fis":)" + kFis + R"(,"detaylar":[)" + kSatir + "]}"));
    server.setReply("/api/Fatura/FaturaEkleGuncelle", FakeApiServer::ok(R"({"id":55,"fisNo":"SF-2024-000055"})"));
    server.setReply("/api/Fatura/FaturaSil", FakeApiServer::ok("null"));

    const QList<EntFis> liste = calistir(fatura.listele(0, 3));
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].fisNo, QStringLiteral("SF-2024-000012"));
    const QList<EntGelenFatura> gelen = calistir(fatura.gelenListe(30));
    ASSERT_EQ(gelen.size(), 2);
    EXPECT_TRUE(gelen[0].yeni);
    // The second entry has nothing but a documentId; the currency falls back to TRY.
    EXPECT_EQ(gelen[1].paraBirimi, QStringLiteral("TRY"));

    const auto [fis, detaylar] = calistir(fatura.getirID(12));
    EXPECT_EQ(fis.id, 12);
    ASSERT_EQ(detaylar.size(), 1);
    // Computed from the line, not read from it: 3 × 1100 - 60 = 3240, and with 20 percent tax 3240
    // × 1.2 = 3888.
    EXPECT_EQ(detaylar[0].matrah(), 3240.0);
    EXPECT_EQ(detaylar[0].satirToplam(), 3888.0);

    // Missing members: an empty header (id empty too) and no lines.
    server.setReply("/api/Fatura/FaturaGetirID", FakeApiServer::ok("{}"));
    const auto [bosFis, bosDetay] = calistir(fatura.getirID(12));
    EXPECT_EQ(bosFis, EntFis::bos());
    EXPECT_TRUE(bosDetay.isEmpty());

    // The header passed in has id 0. The result is built from the reply, which is how the caller
    // learns the new id 55 and the invoice number.
    const std::optional<EntFis> kayitli = calistir(fatura.ekleGuncelle(EntFis(), QList<EntFisDetay>()));
    ASSERT_TRUE(kayitli.has_value());
    EXPECT_EQ(kayitli->id, 55);
    // The reply carries null as data, so success is decided by the status alone.
    EXPECT_TRUE(calistir(fatura.sil(fis)));
}

// Each operation has its own neutral value: an empty list, a default header without lines, an
// empty optional, or false. Both kinds of trouble are tried, failed requests and successful ones
// with unusable data.
TEST_F(FaturaServisi, FaturaIslemleriKullanilamayanCevaplardaNotrDeger)
{
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool basarili;  // status 1: all that sil asks for
    };
    // Every reply is given to all five operations. The array row mixes two faulty fields, the id
    // 1.0 and the text "3" for durum, because the records behind the two lists have different
    // keys.
    const std::vector<Durum> cevaplar = {
        {"hata durumu", FakeApiServer::fail(2, "Fatura bulunamadı"), false},
        {"başarılı, veri yok", FakeApiServer::ok("null"), true},
        {"yanlış türde veri", FakeApiServer::ok("5"), true},
        {"okunamayan kayıtlar", FakeApiServer::ok(R"([{"id":1.0,"durum":"3"}])"), true},
        {"HTTP hatası", FakeApiServer::http(500, ""), false},
    };
    const std::vector<const char*> yollar = {"/api/Fatura/FaturaListesi", "/api/EFatura/GelenListe",
                                             "/api/Fatura/FaturaGetirID", "/api/Fatura/FaturaEkleGuncelle",
                                             "/api/Fatura/FaturaSil"};
    for (const auto& [ad, cevap, basarili] : cevaplar) {
        SCOPED_TRACE(ad);
        for (const char* yol : yollar) server.setReply(yol, cevap);
        EXPECT_TRUE(calistir(fatura.listele(7, 1)).isEmpty());
        EXPECT_TRUE(calistir(fatura.gelenListe(7)).isEmpty());
        const auto [fis, detaylar] = calistir(fatura.getirID(12));
        // A failed read gives EntFis(), whose id is 0, while the empty object in the test above
        // gives EntFis::bos(). Callers can tell the two apart.
        EXPECT_EQ(fis, EntFis());
        EXPECT_EQ(fis.id, 0);
        EXPECT_TRUE(detaylar.isEmpty());
        EXPECT_FALSE(calistir(fatura.ekleGuncelle(EntFis(), QList<EntFisDetay>())).has_value());
        // Deleting looks at the status only, so the rows with unusable data but a successful
        // status give true here while the operations above give their neutral values.
        EXPECT_EQ(calistir(fatura.sil(EntFis())), basarili);
    }

    // The server error above left the writes uncertain; the reads below are about payloads.
    HttpIslemler::instance().bayraklariSifirla();
    // Object payloads that cannot be read: never a part of them.
    const std::vector<std::pair<const char*, std::string>> bozuk = {
        {"başlık okunamaz", R"({"fis":{"id":"12"},"detaylar":[]})"},
        {"başlık nesne değil", R"({"fis":[],"detaylar":[]})"},
        {"satırlar dizi değil", R"({"fis":{"id":12},"detaylar":{}})"},
        {"satır okunamaz", R"({"fis":{"id":12},"detaylar":[{"kdvOrani":"20"}]})"},
        {"satır nesne değil", R"({"fis":{"id":12},"detaylar":[1]})"},
    };
    // Three of these rows have a readable header with id 12, yet the result is a default header.
    // Header and lines are accepted together or not at all, so a caller can't show an invoice with
    // lines lost.
    for (const auto& [ad, veri] : bozuk) {
        SCOPED_TRACE(ad);
        // The last pass of the loop above left an HTTP error on all five paths, so a path needs a
        // new reply before it is used again.
        server.setReply("/api/Fatura/FaturaGetirID", FakeApiServer::ok(veri));
        const auto [fis, detaylar] = calistir(fatura.getirID(12));
        EXPECT_EQ(fis, EntFis());
        EXPECT_TRUE(detaylar.isEmpty());
    }
    // A fractional id makes the whole header unreadable. The save then counts as failed for the
    // caller, although the status was a success.
    server.setReply("/api/Fatura/FaturaEkleGuncelle", FakeApiServer::ok(R"({"id":1.5})"));
    EXPECT_FALSE(calistir(fatura.ekleGuncelle(EntFis(), QList<EntFisDetay>())).has_value());
}

// The result is a tuple in the order success, uuid, number, e-archive flag, message. The rows show
// where the message comes from: the data on success, the envelope on an error status, and a fixed
// text when neither offers one.
TEST_F(FaturaServisi, EFaturaGonderSonuclari)
{
    using G = FaturaServis::GonderimSonucu;
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap cevap;
        G beklenen;
    };
    // Only a JSON true counts for the two flags, so the text "true" gives false. Text values are
    // lenient: uuid 123 becomes "123" and null becomes empty. A refused ok doesn't clear the rest,
    // as uuid "u" shows. On an error status the data is ignored completely, even if it says ok. An
    // empty envelope message is passed on as it is; only a null one is replaced by the fixed text.
    const std::vector<Durum> durumlar = {
        {"gönderildi",
         FakeApiServer::ok(R"({"ok":true,"uuid":"8d2c","numara":"VDR2024000000012","eArsiv":true,"mesaj":"Gönderildi"})"),
         G{true, "8d2c", "VDR2024000000012", true, "Gönderildi"}},
        {"değerler metin biçiminde", FakeApiServer::ok(R"({"ok":true,"uuid":123,"numara":null,"eArsiv":"true"})"),
         G{true, "123", "", false, ""}},
        {"sunucu reddetti, mesajı gelir", FakeApiServer::ok(R"({"ok":false,"mesaj":"Alıcı e-fatura mükellefi değil"})"),
         G{false, "", "", false, "Alıcı e-fatura mükellefi değil"}},
        {"ok metin olamaz", FakeApiServer::ok(R"({"ok":"true","uuid":"u"})"), G{false, "u", "", false, ""}},
        {"hata mesajı", FakeApiServer::fail(2, "Entegratöre ulaşılamadı"), G{false, "", "", false, "Entegratöre ulaşılamadı"}},
        {"boş hata mesajı olduğu gibi", {200, "application/json", FakeApiServer::zarf("null", 2, R"("")")},
         G{false, "", "", false, ""}},
        {"mesajsız hata", {200, "application/json", FakeApiServer::zarf("null", 2, "null")},
         G{false, "", "", false, "Gönderim başarısız."}},
        {"başarılı ama veri yok", FakeApiServer::ok("null"), G{false, "", "", false, "Gönderim başarısız."}},
        {"veri nesne değil", FakeApiServer::ok("[1]"), G{false, "", "", false, "Gönderim başarısız."}},
        {"hata durumunda verinin mesajı kullanılmaz",
         {200, "application/json", FakeApiServer::zarf(R"({"ok":true,"mesaj":"x"})", 2, "null")},
         G{false, "", "", false, "Gönderim başarısız."}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        server.setReply("/api/EFatura/FaturaGonder", d.cevap);
        const G g = calistir(fatura.eFaturaGonder(12));
        EXPECT_EQ(g, d.beklenen);
        // A null QString equals an empty one, so the comparison above can't tell them apart. This
        // makes sure the message is a real, possibly empty, text.
        EXPECT_FALSE(std::get<4>(g).isNull());
    }
}

TEST_F(FaturaServisi, MesajliVePdfSonuclari)
{
    using MesajliIslem = std::function<QCoro::Task<std::pair<bool, QString>>()>;
    // Pairs an operation with its path and with the fixed message it returns when the server
    // supplies none.
    struct Islem {
        std::string yol;
        MesajliIslem cagri;
        QString sabit;
    };
    // The calls are wrapped in lambdas so that each reply gets a new task, started after the reply
    // was set.
    const std::vector<Islem> islemler = {
        {"/api/EFatura/GelenYanitla",
         [&] { return fatura.gelenYanitla(QStringLiteral("DOC-1"), true, QString()); }, "Yanıt gönderilemedi."},
        {"/api/EFatura/TestBaglanti", [&] { return efatura.testBaglanti(); }, "Bağlantı testi başarısız."},
    };
    using P = std::pair<bool, QString>;
    for (const Islem& i : islemler) {
        SCOPED_TRACE(i.yol);
        // Built inside the loop because the last rows expect the fixed message of the current
        // operation. That message is used when the data is no object and the envelope has no
        // message; an object without mesaj gives an empty text instead. A missing ok counts as
        // false, and a number as message is turned into text, 12 into "12".
        const std::vector<std::pair<FakeApiServer::Cevap, P>> durumlar = {
            {FakeApiServer::ok(R"({"ok":true,"mesaj":"Tamam"})"), P{true, "Tamam"}},
            {FakeApiServer::ok(R"({"ok":true})"), P{true, ""}},
            {FakeApiServer::ok(R"({"ok":false,"mesaj":"Yetkisiz kullanıcı"})"), P{false, "Yetkisiz kullanıcı"}},
            {FakeApiServer::ok(R"({"mesaj":12})"), P{false, "12"}},
            {FakeApiServer::fail(2, "Zaman aşımı"), P{false, "Zaman aşımı"}},
            {FakeApiServer::ok("null"), P{false, i.sabit}},
            {FakeApiServer::ok(R"("ok")"), P{false, i.sabit}},
            {FakeApiServer::Cevap{200, "application/json", FakeApiServer::zarf("null", 2, "null")}, P{false, i.sabit}},
        };
        for (const auto& [cevap, beklenen] : durumlar) {
            server.setReply(i.yol, cevap);
            // These rows have no name, so the reply body is printed to show which one failed.
            EXPECT_EQ(calistir(i.cagri()), beklenen) << cevap.body;
        }
    }

    // The list holds character pointers. Copying each into a std::string makes the comparison in
    // cagir go by content, not by address.
    for (const std::string yol : {"/api/EFatura/GidenPdf", "/api/EFatura/GelenPdf"}) {
        SCOPED_TRACE(yol);
        auto cagir = [&] {
            return yol == "/api/EFatura/GidenPdf" ? calistir(fatura.gidenPdf(QStringLiteral("u")))
                                                  : calistir(fatura.gelenPdf(QStringLiteral("d")));
        };
        // The second value is the PDF text and never a message: on an error status the server's
        // words are dropped and it stays empty. The number 1 is not accepted as ok, but the PDF
        // text beside it is still handed over.
        const std::vector<std::pair<FakeApiServer::Cevap, P>> durumlar = {
            {FakeApiServer::ok(R"({"ok":true,"pdfBase64":"JVBERi0xLjQK"})"), P{true, "JVBERi0xLjQK"}},
            {FakeApiServer::ok(R"({"ok":true})"), P{true, ""}},
            {FakeApiServer::ok(R"({"ok":1,"pdfBase64":"JVBE"})"), P{false, "JVBE"}},
            {FakeApiServer::fail(2, "PDF alınamadı"), P{false, ""}},
            {FakeApiServer::ok("[]"), P{false, ""}},
        };
        for (const auto& [cevap, beklenen] : durumlar) {
            server.setReply(yol, cevap);
            EXPECT_EQ(cagir(), beklenen) << cevap.body;
        }
    }
}

TEST_F(FaturaServisi, GelenFaturadanAlisSonuclari)
{
    using P = std::pair<bool, qint64>;
    // A missing fisId gives 0 and leaves the success as it is. One of the wrong type, 88.0 or
    // "88", turns the whole result into a failure with 0, although ok is true. When ok is false, a
    // readable fisId is still returned.
    const std::vector<std::pair<FakeApiServer::Cevap, P>> durumlar = {
        {FakeApiServer::ok(R"({"ok":true,"fisId":88})"), P{true, 88}},
        {FakeApiServer::ok(R"({"ok":true})"), P{true, 0}},
        {FakeApiServer::ok(R"({"ok":false,"fisId":88})"), P{false, 88}},
        {FakeApiServer::ok(R"({"ok":true,"fisId":88.0})"), P{false, 0}},
        {FakeApiServer::ok(R"({"ok":true,"fisId":"88"})"), P{false, 0}},
        {FakeApiServer::fail(2, "Cari oluşturulamadı"), P{false, 0}},
        {FakeApiServer::ok("null"), P{false, 0}},
    };
    for (const auto& [cevap, beklenen] : durumlar) {
        server.setReply("/api/Fatura/GelenFaturadanAlis", cevap);
        // The arguments have no influence on these results, since the fake server answers by path;
        // what is sent is compared in IstekBicimleri.
        EXPECT_EQ(calistir(fatura.gelenFaturadanAlis(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), 1000, 180)), beklenen) << cevap.body;
    }
}

TEST_F(FaturaServisi, EFaturaAyarlari)
{
    using P = std::pair<EntEFaturaAyar, bool>;
    // Starts from bos() and not from the default constructor, because keys absent from the reply
    // leave their fields empty.
    EntEFaturaAyar dolu = EntEFaturaAyar::bos();
    dolu.id = 1;
    dolu.kullanici = QStringLiteral("velor");
    // The first reply contains a password, yet the record equals dolu, so reading ignores it; only
    // sifreVar tells whether one is stored, and it must be a JSON true. Without ayar the record is
    // bos() and sifreVar still counts. An ayar that can't be read discards both: the result is the
    // default record and false.
    const std::vector<std::pair<FakeApiServer::Cevap, P>> durumlar = {
        {FakeApiServer::ok(R"({"ayar":{"id":1,"kullanici":"velor","sifre":"gizli"},"sifreVar":true})"), P{dolu, true}},
        {FakeApiServer::ok(R"({"ayar":{"id":1,"kullanici":"velor"},"sifreVar":"true"})"), P{dolu, false}},
        {FakeApiServer::ok(R"({"sifreVar":true})"), P{EntEFaturaAyar::bos(), true}},
        {FakeApiServer::ok(R"({"ayar":{"test":"evet"},"sifreVar":true})"), P{EntEFaturaAyar(), false}},
        {FakeApiServer::ok(R"({"ayar":"x","sifreVar":true})"), P{EntEFaturaAyar(), false}},
        {FakeApiServer::ok("null"), P{EntEFaturaAyar(), false}},
        {FakeApiServer::ok("[]"), P{EntEFaturaAyar(), false}},
        {FakeApiServer::fail(2, "Ayar yok"), P{EntEFaturaAyar(), false}},
    };
    for (const auto& [cevap, beklenen] : durumlar) {
        server.setReply("/api/EFatura/AyarGetir", cevap);
        const P p = calistir(efatura.ayarGetir());
        EXPECT_EQ(p, beklenen) << cevap.body;
    }
    EXPECT_EQ(EntEFaturaAyar().id, 0);

    // Saving returns the status alone, so null as data is a success. The password may be empty in
    // this call.
    server.setReply("/api/EFatura/AyarKaydet", FakeApiServer::ok("null"));
    EXPECT_TRUE(calistir(efatura.ayarKaydet(dolu, QString())));
    server.setReply("/api/EFatura/AyarKaydet", FakeApiServer::fail(2, "Kaydedilemedi"));
    EXPECT_FALSE(calistir(efatura.ayarKaydet(dolu, QString())));
}

}  // namespace
