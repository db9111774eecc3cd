#include "fakeserver.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
QByteArray post(const QString& url, const QByteArray& body, int* status)
{
    QNetworkAccessManager nam;
    QNetworkRequest req{QUrl(url)};
    req.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    req.setRawHeader("Authorization", "Bearer abc");
    QNetworkReply* reply = nam.post(req, body);
    QEventLoop loop; // test helper only: the app never spins a nested loop
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray out = reply->readAll();
    reply->deleteLater();
    return out;
}
} // namespace

TEST(FakeApiServer, RecordsFormFieldsInOrderAndRepliesInSequence)
{
    FakeApiServer server;
    ASSERT_TRUE(server.start());
    server.setReplies("/api/X", {FakeApiServer::http(401), FakeApiServer::ok("[1,2]")});
    int status = 0;
    post(server.url() + "/api/X", "b=2&a=%2B1+x&c=", &status);
    EXPECT_EQ(status, 401);
    QByteArray body = post(server.url() + "/api/X", "", &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body.toStdString(), R"({"sonucDurum":1,"sonuc":[1,2],"sonucHata":null})");
    post(server.url() + "/api/X", "", &status);
    EXPECT_EQ(status, 200) << "the last reply repeats";

    auto log = server.requests("/api/X");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].fieldNames(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(log[0].field("a"), "+1 x");
    EXPECT_EQ(log[0].header("authorization"), "Bearer abc");
    post(server.url() + "/api/none", "", &status);
    EXPECT_EQ(status, 404);

    // A document page travels as a form far above the HTTP library's own 8 KB form limit.
    const QByteArray buyuk(200 * 1024, 'x');
    post(server.url() + "/api/X", "data=" + buyuk, &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(server.requests("/api/X").back().field("data").size(), buyuk.size());
}

// The faults a proxy adds after the server did its work: the handler runs (and is recorded),
// then the answer is replaced, cut half way or held; stop() does not wait for a held answer.
TEST(FakeApiServer, BozucuYanitiIsledikSonraBozar)
{
    FakeApiServer server;
    ASSERT_TRUE(server.start());
    int islenen = 0;
    server.setHandler("/api/Kaydet", [&islenen](const FakeApiServer::Istek&) {
        ++islenen;
        return FakeApiServer::ok("{\"id\":5}");
    });
    int status = 0;
    server.setBozucu("/api/Kaydet", [](FakeApiServer::Cevap& c) { c = FakeApiServer::http(500, "<html>", "text/html"); });
    EXPECT_EQ(post(server.url() + "/api/Kaydet", "a=1", &status).toStdString(), "<html>");
    EXPECT_EQ(status, 500);
    EXPECT_EQ(islenen, 1);

    // Half of the promised body, then the connection goes: the client never gets a whole answer.
    server.setBozucu("/api/Kaydet", [](FakeApiServer::Cevap& c) { c.status = FakeApiServer::yarimKopukDurum; });
    const QByteArray yarim = post(server.url() + "/api/Kaydet", "a=1", &status);
    EXPECT_LT(yarim.size(), int(FakeApiServer::zarf("{\"id\":5}").size()));
    EXPECT_EQ(islenen, 2);

    server.setBozucu("/api/Kaydet", {});
    EXPECT_EQ(post(server.url() + "/api/Kaydet", "a=1", &status).toStdString(), FakeApiServer::zarf("{\"id\":5}"));
    EXPECT_EQ(islenen, 3);

    // A held answer: the client gives up; stopping the server ends the hold at once.
    server.setBozucu("/api/Kaydet", [](FakeApiServer::Cevap& c) { c.delayMs = 60000; });
    QNetworkAccessManager nam;
    QNetworkRequest req{QUrl(server.url() + "/api/Kaydet")};
    req.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = nam.post(req, QByteArray("a=1"));
    QEventLoop loop;  // test helper only
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(reply->isFinished());
    reply->abort();
    reply->deleteLater();
    const auto t0 = std::chrono::steady_clock::now();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
}
