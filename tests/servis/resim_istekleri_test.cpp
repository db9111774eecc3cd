/*
 * Checks the picture list and upload requests against scripted replies: their headers and
 * multipart body, the single token renewal after a 401, the messages for failures, and the window
 * that stays open while an upload runs. The fixture stores a session with the token "eski" and a
 * renewal reply that hands out "yeni"; a test sets replies for a path, runs the request and reads
 * back what the server received. Replies and logged requests live in that server, so they are
 * replaced or cleared between steps. Building a picture's address needs no server and is tested
 * without the fixture.
 */
#include "kit/ortam.h"

#include "pages/servis.kayitlari/resim.istekleri.h"

#include <QFile>

namespace {

using namespace testortam;

// Both paths end in the record id 42, so the calls below must pass 42 to meet the replies set
// here.
const std::string kListe = "/api/NoAuth/DosyaListele/42";
const std::string kYukle = "/api/NoAuth/DosyaYukle/42";

class ResimIstekleriTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        kosVoid(Oturum::kaydet(*JsonBelge::parse(R"({"token":"eski","yenileme":"Y1"})")));
        // The renewed token differs from the stored one, so the authorization header tells whether
        // a request went out before or after the renewal.
        server.setReply("/api/noauth/tokenyenile", FakeApiServer::ok(R"({"token":"yeni","yenileme":"Y2"})"));
    }

    // Returns the full path of the written file. The file is closed, and its buffer flushed, when
    // f goes out of scope, so whoever opens the path next reads all the bytes.
    QString dosya(const QString& ad, const QByteArray& icerik)
    {
        const QString yol = dir.filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return yol;
    }
};

TEST_F(ResimIstekleriTest, ListeBasliklarlaIstenirVe401deBirKezYenilenir)
{
    // Replies are used in order: the first request gets the 401, its repeat the list.
    server.setReplies(kListe, {FakeApiServer::http(401), FakeApiServer::http(200, R"(["/a/1.jpg","b/2.png"])")});
    const auto liste = calistir(ResimIstekleri::listele(42));
    ASSERT_TRUE(liste.has_value());
    EXPECT_EQ(*liste, (QStringList{"/a/1.jpg", "b/2.png"}));
    const auto istekler = server.requests(kListe);
    ASSERT_EQ(istekler.size(), 2u);
    EXPECT_EQ(istekler[0].method, "POST");
    EXPECT_EQ(istekler[0].header("authorization"), "Bearer eski");
    EXPECT_EQ(istekler[0].header("accept"), "*/*");
    EXPECT_EQ(istekler[0].header("access-control-allow-origin"), "*");
    EXPECT_TRUE(istekler[0].body.empty());
    EXPECT_EQ(istekler[1].header("authorization"), "Bearer yeni");
    EXPECT_EQ(server.count("/api/noauth/tokenyenile"), 1);

    // A second 401 after the renewal is not retried again; a body that is no list of texts fails.
    server.clearRequests();
    // With the log cleared, the counts cover this call alone: two list requests and one renewal.
    server.setReply(kListe, FakeApiServer::http(401));
    EXPECT_FALSE(calistir(ResimIstekleri::listele(42)).has_value());
    EXPECT_EQ(server.count(kListe), 2);
    EXPECT_EQ(server.count("/api/noauth/tokenyenile"), 1);
    // One number among the texts fails the whole list; "x" is not returned on its own.
    for (const char* govde : {R"({"a":1})", R"(["x",3])", "bozuk"}) {
        server.setReply(kListe, FakeApiServer::http(200, govde));
        EXPECT_FALSE(calistir(ResimIstekleri::listele(42)).has_value()) << govde;
    }
    // The body is a valid empty list, so it is the status 500 that makes this fail.
    server.setReply(kListe, FakeApiServer::http(500, "[]"));
    EXPECT_FALSE(calistir(ResimIstekleri::listele(42)).has_value());
}

TEST_F(ResimIstekleriTest, YuklemeParcalariSecimSirasindaVeYalnizYetkiBasligi)
{
    server.setReply(kYukle, FakeApiServer::http(200, "{}"));
    const QString a = dosya(QStringLiteral("ön yüz.jpg"), QByteArray("\xFF\xD8\xFF\x01\x02", 5));
    const QString b = dosya(QStringLiteral("arka.png"), QByteArray("\x89PNG\r\n\x1A\n", 8));
    // The file created second is passed first, so the parts checked below must follow the
    // argument's order.
    const ResimIstekleri::Yukleme y = calistir(ResimIstekleri::yukle(42, {b, a}));
    EXPECT_TRUE(y.tamam) << y.hata.toStdString();
    const auto istekler = server.requests(kYukle);
    ASSERT_EQ(istekler.size(), 1u);
    const auto& i = istekler[0];
    EXPECT_EQ(i.header("authorization"), "Bearer eski");
    // The list request sends both of these headers; the upload must send neither.
    EXPECT_EQ(i.header("accept"), "");
    EXPECT_EQ(i.header("access-control-allow-origin"), "");
    EXPECT_NE(i.header("content-type").find("multipart/form-data"), std::string::npos);
    ASSERT_EQ(i.parts.size(), 2u);
    EXPECT_EQ(i.parts[0].name, "dosyalar");
    EXPECT_EQ(i.parts[0].filename, "arka.png");
    EXPECT_EQ(i.parts[0].contentType, "application/octet-stream");
    EXPECT_EQ(i.parts[0].content, std::string("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(i.parts[1].filename, "ön yüz.jpg");
    EXPECT_EQ(i.parts[1].content, std::string("\xFF\xD8\xFF\x01\x02", 5));
}

TEST_F(ResimIstekleriTest, YuklemeHatalari)
{
    const QString a = dosya(QStringLiteral("a.jpg"), "x");
    // An empty hata stands for success. istek counts upload requests only, without the renewal: a
    // 401 followed by a 200 gives 2 and no error. The server's own reason is shown when it is a
    // text; an HTML body or a null falls back to the message with the status code.
    struct Durum {
        std::vector<FakeApiServer::Cevap> cevaplar;
        const char* hata;
        int istek;
    } durumlar[] = {
        {{FakeApiServer::http(500, "<html>hata</html>", "text/html")}, "Yükleme başarısız (kod: 500)", 1},
        {{FakeApiServer::http(400, R"({"hata":"Dosya çok büyük."})")}, "Dosya çok büyük.", 1},
        {{FakeApiServer::http(400, R"({"hata":null})")}, "Yükleme başarısız (kod: 400)", 1},
        {{FakeApiServer::http(401), FakeApiServer::http(401)}, "Yükleme başarısız (kod: 401)", 2},
        {{FakeApiServer::http(401), FakeApiServer::http(200)}, "", 2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.hata);
        // Without this, requests of earlier rows would add up and the second row would count 2
        // instead of 1.
        server.clearRequests();
        server.setReplies(kYukle, d.cevaplar);
        const ResimIstekleri::Yukleme y = calistir(ResimIstekleri::yukle(42, {a}));
        EXPECT_EQ(y.tamam, QString::fromUtf8(d.hata).isEmpty());
        EXPECT_EQ(y.hata, QString::fromUtf8(d.hata));
        const auto istekler = server.requests(kYukle);
        ASSERT_EQ(int(istekler.size()), d.istek);
        EXPECT_EQ(istekler.back().parts.size(), 1u);  // the repeat carries the files again
    }

    server.clearRequests();
    // One missing file stops the whole upload: a.jpg is readable, yet no request reaches the
    // server.
    const ResimIstekleri::Yukleme y = calistir(ResimIstekleri::yukle(42, {a, dir.filePath(QStringLiteral("yok.jpg"))}));
    EXPECT_FALSE(y.tamam);
    EXPECT_TRUE(y.hata.startsWith(QStringLiteral("Yükleme sırasında hata: "))) << y.hata.toStdString();
    EXPECT_EQ(server.count(kYukle), 0);
}

TEST(ResimAdresi, SunucuYoluAdresinArkasinaEklenirAmaSunucuyuDegistiremez)
{
    // The path is joined as it stands, with no slash added: a base ending in /app and
    // uploads/a.jpg give /appuploads/a.jpg, still on the same host. With no path in the base, the
    // same text would run into the host name and is refused. Two leading slashes after a host are
    // only part of the path.
    struct Durum {
        const char* sunucu;
        const char* yol;
        const char* adres;  // nullptr: refused
    } durumlar[] = {
        {"http://127.0.0.1:8080", "/Dosyalar/1/a.jpg", "http://127.0.0.1:8080/Dosyalar/1/a.jpg"},
        {"https://firma.ornek.com.tr/app", "uploads/a.jpg", "https://firma.ornek.com.tr/appuploads/a.jpg"},
        {"https://firma.ornek.com.tr", "uploads/a.jpg", nullptr},        // would be host "firma.ornek.com.truploads"
        {"https://firma.ornek.com.tr", "@baska.com/a.jpg", nullptr},
        {"https://firma.ornek.com.tr", ".baska.com/a.jpg", nullptr},
        {"https://firma.ornek.com.tr", ":8443/a.jpg", nullptr},
        {"https://firma.ornek.com.tr", "//baska.com/a.jpg", "https://firma.ornek.com.tr//baska.com/a.jpg"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yol);
        const auto adres = ResimIstekleri::gorselAdresi(QString::fromUtf8(d.sunucu), QString::fromUtf8(d.yol));
        if (!d.adres) {
            // The streamed text is evaluated only if the expectation fails, which is when adres
            // holds a value.
            EXPECT_FALSE(adres.has_value()) << adres->toString().toStdString();
        } else {
            ASSERT_TRUE(adres.has_value());
            EXPECT_EQ(adres->toString(), QString::fromUtf8(d.adres));
        }
    }
    // A quote would end the file name and a line break would start another header line, so they
    // become %22, %0D and %0A; the colon and the space stay.
    EXPECT_EQ(ResimIstekleri::dosyaBasligi(QStringLiteral("a\"b\r\nX: y.jpg")),
              QByteArray("form-data; name=\"dosyalar\"; filename=\"a%22b%0D%0AX: y.jpg\""));
}

TEST_F(ResimIstekleriTest, YuklemeSurerkenPencereKapanmazBitinceKapanir)
{
    // The pictures' upload is a save: the window's close waits for its answer, then closes.
    nav->show();
    // The delay keeps the upload unanswered long enough for the close below to fall within it.
    FakeApiServer::Cevap yavas = FakeApiServer::http(200, "{}");
    yavas.delayMs = 600;
    server.setReply(kYukle, yavas);
    const QString a = dosya(QStringLiteral("a.jpg"), "x");
    Sonuc<ResimIstekleri::Yukleme> y = baslat(ResimIstekleri::yukle(42, {a}));
    // An upload that ends before reaching the server also ends this wait, so the checks below fail
    // at once instead of after a timeout.
    ASSERT_TRUE(bekleyin([&] { return server.count(kYukle) == 1 || y.hazir(); }));
    EXPECT_EQ(HttpIslemler::instance().suranYazma(), 1);
    nav->close();
    EXPECT_TRUE(nav->isVisible());
    EXPECT_EQ(snackMetni(), QStringLiteral("Kayıt sürüyor; yanıtı gelince pencere kapanacak."));
    ASSERT_TRUE(bekleyin([&] { return y.hazir(); }));
    EXPECT_TRUE(y->tamam) << y->hata.toStdString();
    // close() is not called again: the window closes by itself once the answer is in.
    ASSERT_TRUE(bekleyin([&] { return !nav->isVisible(); }));
    EXPECT_EQ(HttpIslemler::instance().suranYazma(), 0);
}

}  // namespace
