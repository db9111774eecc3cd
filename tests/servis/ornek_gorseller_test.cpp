/*
 * Runs the picture requests against a server filled with sample data instead of scripted replies,
 * so what one call uploads the next ones must list and fetch. The fixture installs the data and
 * stores a session; the test then takes one record from an empty list, through an upload of three
 * files, to fetching each picture by its address, and ends with refusals. The steps build on the
 * server's state, so their order matters.
 */
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/servisler/servis/servis.kayit.h"
#include "pages/servis.kayitlari/resim.istekleri.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

using namespace testortam;

// The sample server keeps uploaded pictures in memory and serves them back, so a person trying
// the program sees an upload end to end.
class OrnekGorseller : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        installSampleData(server);
        kosVoid(Oturum::kaydet(*JsonBelge::parse(R"({"token":"ornek","yenileme":"Y"})")));
    }

    QString resim(const QString& ad, const char* bicim)
    {
        QImage r(24, 16, QImage::Format_RGB32);
        r.fill(Qt::darkCyan);
        const QString yol = dir.filePath(ad);
        EXPECT_TRUE(r.save(yol, bicim));
        return yol;
    }
};

TEST_F(OrnekGorseller, YuklenenGorsellerListelenirVeSunulur)
{
    const QList<EntVwServisKayit> kayitlar = calistir(KayitServis().veriListesi(QString()));
    ASSERT_FALSE(kayitlar.isEmpty());
    const qint64 id = kayitlar.first().kayitId.value_or(0);
    EXPECT_EQ(calistir(ResimIstekleri::listele(id)), QStringList());

    const QString png = resim(QStringLiteral("ön yüz.png"), "PNG");
    const QString jpg = resim(QStringLiteral("arka.jpg"), "JPG");
    // The png goes in twice, so entries 0 and 2 of the list stem from the same file name.
    ASSERT_TRUE(calistir(ResimIstekleri::yukle(id, {png, jpg, png})).tamam);
    const std::optional<QStringList> yollar = calistir(ResimIstekleri::listele(id));
    ASSERT_TRUE(yollar.has_value());
    ASSERT_EQ(yollar->size(), 3);
    for (const QString& yol : *yollar) {
        SCOPED_TRACE(yol.toStdString());
        const auto adres = ResimIstekleri::gorselAdresi(server.url(), yol);
        ASSERT_TRUE(adres.has_value());
        const std::optional<QImage> gelen = calistir(ResimIstekleri::gorselGetir(*adres));
        ASSERT_TRUE(gelen.has_value());
        // The size holds for both formats, while JPEG need not keep exact pixel values.
        EXPECT_EQ(gelen->size(), QSize(24, 16));
    }
    EXPECT_NE((*yollar)[0], (*yollar)[2]);  // the same name twice is kept twice

    // Not a picture, no record, no session: refused with the server's reason.
    QFile metin(dir.filePath(QStringLiteral("not.txt")));
    ASSERT_TRUE(metin.open(QIODevice::WriteOnly));
    metin.write("merhaba");
    metin.close();
    EXPECT_EQ(calistir(ResimIstekleri::yukle(id, {metin.fileName()})).hata, QStringLiteral("not.txt bir görsel değil."));
    EXPECT_EQ(calistir(ResimIstekleri::yukle(999999, {png})).hata, QStringLiteral("Servis kaydı bulunamadı."));
    // The session is dropped last, as the refusals above are made with one in place. Listing still
    // works without it, and the count of 3 shows that no refused upload left a picture behind.
    Oturum::bellegiSifirla();
    EXPECT_EQ(calistir(ResimIstekleri::yukle(id, {png})).hata, QStringLiteral("Oturum bulunamadı."));
    EXPECT_EQ(calistir(ResimIstekleri::listele(id))->size(), 3);
}

}  // namespace
