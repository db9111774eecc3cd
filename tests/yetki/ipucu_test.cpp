// Tooltips of record and server texts are plain: a stored name with markup shows as its letters,
// never as formatting or a picture loaded from a local file.
#include "kit/ortam.h"

#include "library/gezinme/sayfa.kayitlari.h"
#include "library/kit/ipucu.h"
#include "library/kit/kayit.modeli.h"
#include "library/widgets/table.widget.h"

#include <QLabel>
#include <QTextDocument>

namespace {

using namespace testortam;

const QString kResimli = QStringLiteral("<img src=\"file:///etc/x\">Ak Gıda");

// What a tooltip shows: Qt's own choice between plain and rich text, then the letters a reader sees.
QString gorunenMetin(const QString& ipucu)
{
    if (!Qt::mightBeRichText(ipucu)) return ipucu;
    QTextDocument d;
    d.setHtml(ipucu);
    return d.toPlainText();
}
bool resimYukler(const QString& ipucu)
{
    if (!Qt::mightBeRichText(ipucu)) return false;
    QTextDocument d;
    d.setHtml(ipucu);
    return d.toHtml().contains(QStringLiteral("<img"));
}

TEST(DuzIpucu, MetinOlduguGibiGorunur)
{
    const QString metinler[] = {kResimli, QStringLiteral("<b>Kalın</b> Ltd."), QStringLiteral("A & B <Ticaret>"),
                                QStringLiteral("Sade Ünvan A.Ş."), QStringLiteral("x < y"), QString()};
    for (const QString& m : metinler) {
        SCOPED_TRACE(m.toStdString());
        const QString ipucu = Kit::duzIpucu(m);
        EXPECT_EQ(gorunenMetin(ipucu), m);
        EXPECT_FALSE(resimYukler(ipucu));
    }
    // A text that does not look like markup is left as it is.
    EXPECT_EQ(Kit::duzIpucu(QStringLiteral("Sade Ünvan A.Ş.")), QStringLiteral("Sade Ünvan A.Ş."));
}

struct Kayit {
    qint64 id = 0;
    QString ad;
};

TEST(DuzIpucu, ModellerinHucreIpucu)
{
    KayitModeli<Kayit> m([](const Kayit& r) { return r.id; });
    m.setKolonlar({{.baslik = QStringLiteral("Ad"), .deger = [](const Kayit& r) { return QVariant(r.ad); }}});
    m.setKayitlar({{1, kResimli}});
    const QString ipucu = m.data(m.index(0, 0), Qt::ToolTipRole).toString();
    EXPECT_FALSE(ipucu.contains(QStringLiteral("<img")));
    EXPECT_EQ(gorunenMetin(ipucu), kResimli);
    EXPECT_EQ(m.data(m.index(0, 0), Qt::DisplayRole).toString(), kResimli);

    TabloModeli t({EntCell(QStringLiteral("Ünvan"), QStringLiteral("unvan"), EnumType::text)},
                  {QVariantMap{{QStringLiteral("unvan"), kResimli}}});
    const QString tIpucu = t.data(t.index(0, 0), Qt::ToolTipRole).toString();
    EXPECT_FALSE(tIpucu.contains(QStringLiteral("<img")));
    EXPECT_EQ(gorunenMetin(tIpucu), kResimli);
}

class OzetIpucu : public Ortam {};

// "Satış / Alış Özeti": the leading account's name under the pointer.
TEST_F(OzetIpucu, CariAdiDuzMetin)
{
    nav->resize(1280, 800);
    veri("/Rapor/Ozet", R"({"satisToplam":10,"topCari":[{"cari":"<img src=\"file:///etc/x\">Ak Gıda","tutar":10,"adet":1}]})");
    QWidget* s = SayfaKayitlari::bul(SayfaId::SatisAlisOzeti)();
    nav->pushRoute(s);
    auto* satir = bekleBul("topCari");
    ASSERT_NE(satir, nullptr);
    QLabel* ad = nullptr;
    for (QLabel* l : satir->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("Ak Gıda"))) ad = l;
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(ad->toolTip().contains(QStringLiteral("<img")));
    EXPECT_EQ(gorunenMetin(ad->toolTip()), kResimli);
}

}  // namespace
