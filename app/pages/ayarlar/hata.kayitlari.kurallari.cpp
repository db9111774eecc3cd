/*
 * Turns error-log records into the texts, matches and counts the viewer shows, keeping no state of
 * its own. A search folds both the typed text and a joined line of the record's fields, then looks
 * for the one in the other; the list filter is built on that test. Dates go through one formatter
 * shared by the card line and the copied block, so both show local time.
 */
#include "pages/ayarlar/hata.kayitlari.kurallari.h"

#include "library/bicim/arama.katlama.h"

#include <QLocale>
#include <QSet>
#include <QStringList>

namespace HataKayitlariKurallari {

namespace {

const QString kNokta = QStringLiteral("  ·  ");

QDateTime yerelZaman(const Tarih& t)
{
    return t.zaman.toLocalTime();
}

}  // namespace

QString _saat(const std::optional<Tarih>& t)
{
    // A missing date and an invalid one both give empty text, which altSatir() leaves out and
    // _kopyaMetni() writes as "-".
    if (!t || !t->isValid()) return {};
    return QLocale::c().toString(yerelZaman(*t), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString _islem(const QString& islem)
{
    // The second word is taken as the path, so the word in front drops out; text without a blank
    // is used whole. "GET /API/Stok/5" gives "Stok › 5", while "POST /api/" leaves no piece and
    // comes back unchanged.
    const QStringList bosluklu = islem.split(QLatin1Char(' '));
    const QString yol = bosluklu.size() >= 2 ? bosluklu.at(1) : islem;
    QStringList parcalar;
    for (const QString& p : yol.split(QLatin1Char('/'))) {
        if (p.isEmpty() || p.compare(QLatin1String("api"), Qt::CaseInsensitive) == 0) continue;
        parcalar.append(p);
    }
    return parcalar.isEmpty() ? islem : parcalar.join(QStringLiteral(" › "));
}

bool eslesir(const EntHataKaydi& k, const QString& arama)
{
    const QString a = aramaKatla(arama);
    // A search that folds to nothing matches every record.
    if (a.isEmpty()) return true;
    // The long details (ayrinti) are not searched.
    const QString metin = QStringList{k.kod, k.ozet, k.islem, k.kullaniciAdi.value_or(QString()), k.firma}.join(QLatin1Char(' '));
    return aramaKatla(metin).contains(a);
}

QList<EntHataKaydi> _filtreli(const QList<EntHataKaydi>& kayitlar, const QString& arama)
{
    QList<EntHataKaydi> l;
    for (const EntHataKaydi& k : kayitlar) {
        if (eslesir(k, arama)) l.append(k);
    }
    return l;
}

Ozet ozet(const QList<EntHataKaydi>& kayitlar, QDate bugun)
{
    Ozet o;
    o.toplam = int(kayitlar.size());
    QSet<QString> kisiler;
    for (const EntHataKaydi& k : kayitlar) {
        if (k.tarih && k.tarih->isValid() && yerelZaman(*k.tarih).date() == bugun) ++o.bugun;
        // Records without a name share the entry "?", so three of them add one user even when
        // their ids differ.
        kisiler.insert(k.kullaniciAdi.value_or(QStringLiteral("?")));
    }
    o.kullanici = int(kisiler.size());
    return o;
}

QString kartKullanici(const EntHataKaydi& k)
{
    if (k.kullaniciAdi) return *k.kullaniciAdi;
    if (k.kullaniciId) return QStringLiteral("Kullanıcı #") + QString::number(*k.kullaniciId);
    return QStringLiteral("Giriş yapılmamış");
}

QString kopyaKullanici(const EntHataKaydi& k)
{
    if (k.kullaniciAdi) return *k.kullaniciAdi;
    if (k.kullaniciId) return QString::number(*k.kullaniciId);
    return QStringLiteral("-");
}

QString altSatir(const EntHataKaydi& k, bool tumFirmalar)
{
    QStringList parcalar;
    for (const QString& p : {_saat(k.tarih), kartKullanici(k)}) {
        if (!p.isEmpty()) parcalar.append(p);
    }
    if (tumFirmalar) parcalar.append(QStringLiteral("Firma: ") + k.firma);
    return parcalar.join(kNokta);
}

QString islemSatiri(const EntHataKaydi& k)
{
    return k.islem + QStringLiteral("  [") + k.baglam + QLatin1Char(']');
}

QString _kopyaMetni(const EntHataKaydi& k)
{
    const QString tarih = _saat(k.tarih);
    QStringList satirlar{
        QStringLiteral("Kod: ") + k.kod,
        QStringLiteral("Tarih: ") + (tarih.isEmpty() ? QStringLiteral("-") : tarih),
        QStringLiteral("Firma: ") + k.firma,
        QStringLiteral("Kullanıcı: ") + kopyaKullanici(k),
        QStringLiteral("İşlem: ") + k.islem + QStringLiteral(" [") + k.baglam + QLatin1Char(']'),
        QStringLiteral("Hata: ") + k.ozet,
    };
    // An empty line sets the details apart; without details the block ends at the error line.
    if (k.ayrinti && !k.ayrinti->isEmpty()) {
        satirlar.append(QString());
        satirlar.append(*k.ayrinti);
    }
    return satirlar.join(QLatin1Char('\n'));
}

}  // namespace HataKayitlariKurallari
