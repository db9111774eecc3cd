// The small text pieces every document uses (escaping, dates, amounts, the accent colour, the
// pictures): apart from the page builders so the template fill and its fuzz target need no more.
#include "library/belgeler/belge.pdf.h"

#include "library/bicim/islemler.h"
#include "library/servisler/ayar/servis.ayar.h"

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString BelgePdf::_e(const QString& metin)
{
    QString r;
    r.reserve(metin.size() + 16);
    for (QChar c : metin) {
        switch (c.unicode()) {
        case '&': r += QLatin1String("&amp;"); break;
        case '<': r += QLatin1String("&lt;"); break;
        case '>': r += QLatin1String("&gt;"); break;
        case '"': r += QLatin1String("&quot;"); break;
        case '\'': r += QLatin1String("&#39;"); break;
        case '/': r += QLatin1String("&#47;"); break;
        default: r += c;
        }
    }
    return r;
}

QString BelgePdf::_t(const std::optional<Tarih>& tarih)
{
    return tarih && tarih->isValid() ? Islemler::tarihFormat(QVariant(tarih->zaman)) : QString();
}

QString BelgePdf::_tl(const std::optional<double>& tutar)
{
    return Islemler::fiyatFormat(tutar.value_or(0));
}

QString BelgePdf::_miktar(const std::optional<double>& miktar)
{
    const double m = miktar.value_or(0);
    if (std::isfinite(m) && m == std::floor(m) && std::fabs(m) < 1e15) return QString::number(static_cast<qint64>(m));
    return Islemler::fiyatFormat(m);
}

QString BelgePdf::vurguRengi(const QString& varsayilan)
{
    QString r = AyarServis::yerel(QStringLiteral("vurguRengi")).trimmed();
    if (!r.startsWith(QLatin1Char('#'))) r.prepend(QLatin1Char('#'));
    static const QRegularExpression gecerli(QStringLiteral("^#([0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (!gecerli.match(r).hasMatch()) return varsayilan;
    // Three digits every engine reads as they are: the document keeps what the user chose (the
    // shades derived from it widen it themselves, altiHane).
    if (r.size() == 4) return r;
    // Others are written back as six digits; a transparency is mixed with the white page it
    // prints on.
    QString hex = r.mid(1);
    if (hex.size() <= 4) {
        QString uzun;
        for (const QChar c : hex) uzun += QString(2, c);
        hex = uzun;
    }
    const auto bilesen = [&](int i) { return hex.mid(2 * i, 2).toInt(nullptr, 16); };
    const int alfa = hex.size() == 8 ? bilesen(3) : 255;
    const auto beyazla = [alfa](int c) { return (c * alfa + 255 * (255 - alfa) + 127) / 255; };
    return QStringLiteral("#%1%2%3")
        .arg(beyazla(bilesen(0)), 2, 16, QLatin1Char('0'))
        .arg(beyazla(bilesen(1)), 2, 16, QLatin1Char('0'))
        .arg(beyazla(bilesen(2)), 2, 16, QLatin1Char('0'));
}

QString BelgePdf::altiHane(const QString& renk)
{
    if (renk.size() != 4 || !renk.startsWith(QLatin1Char('#'))) return renk;
    QString r = QStringLiteral("#");
    for (qsizetype i = 1; i < 4; ++i) r += QString(2, renk.at(i));
    return r;
}

QString BelgePdf::gorselBase64(const QString& kayitli)
{
    const QByteArray metin = kayitli.trimmed().toLatin1();
    if (metin.isEmpty() || kayitli.trimmed().size() != metin.size()) return QString();
    const auto cozulen = QByteArray::fromBase64Encoding(metin, QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen || cozulen.decoded.isEmpty()) return QString();
    if (QImage::fromData(cozulen.decoded).isNull()) return QString();
    // Written anew from the bytes, so only Base64 letters reach the page.
    return QString::fromLatin1(cozulen.decoded.toBase64());
}

QList<EntTeklifDetay> BelgePdf::siraliDetaylar(const QList<EntTeklifDetay>& detaylar)
{
    QList<EntTeklifDetay> l = detaylar;
    std::stable_sort(l.begin(), l.end(), [](const EntTeklifDetay& a, const EntTeklifDetay& b) {
        return a.siraNo.value_or(99) < b.siraNo.value_or(99);
    });
    return l;
}

QString BelgePdf::dosyaAdi(const QString& metin) { return Islemler::dosyaAdiParcasi(metin); }
