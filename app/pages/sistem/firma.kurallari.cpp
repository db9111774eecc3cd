/*
 * Reads the server's company list into Firma records and holds the plain logic behind the company
 * page and its dialogs, with no widgets and no requests. The reading half accepts loosely shaped
 * JSON and puts an empty text, false or no value where a member does not fit. For a new company, a
 * code is suggested from the name or filtered while it is typed, a password is drawn, denetle()
 * checks the fields and alanlar() writes them out. The remaining functions build the texts of the
 * cards and of the result dialog.
 */
#include "pages/sistem/firma.kurallari.h"

#include "library/bicim/arama.katlama.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

QString metinUye(const JsonEl& el, std::string_view anahtar)
{
    return el[anahtar].toString().value_or(QString());
}

// Nothing for a missing, non-numeric or non-finite member. The bound of 9.0e18 lies just under the
// qint64 maximum (about 9.22e18), so the cast cannot overflow. Fractions are cut towards zero:
// 12.9 gives 12 and -12.9 gives -12.
std::optional<qint64> sayiUye(const JsonEl& el, std::string_view anahtar)
{
    const auto d = el[anahtar].toDouble();
    if (!d || !std::isfinite(*d) || std::abs(*d) > 9.0e18) return std::nullopt;
    return static_cast<qint64>(std::trunc(*d));
}

}  // namespace

Firma Firma::fromJson(const JsonEl& el)
{
    Firma f;
    f.kod = metinUye(el, "kod");
    f.ad = metinUye(el, "ad");
    f.veritabani = metinUye(el, "veritabani");
    f.aktif = el["aktif"].toBool().value_or(false);
    f.buFirma = el["buFirma"].toBool().value_or(false);
    f.kullanici = sayiUye(el, "kullanici");
    f.cari = sayiUye(el, "cari");
    f.fatura = sayiUye(el, "fatura");
    if (const auto t = el["sonGiris"].toString()) f.sonGiris = Tarih::parse(*t);
    return f;
}

std::optional<FirmaListesi> FirmaListesi::oku(const JsonEl& sonuc)
{
    if (!sonuc.isObject()) return std::nullopt;
    FirmaListesi l;
    // Left empty when absent or null, which lets the page keep the domain it already has.
    if (const auto alan = sonuc.bul("alanAdi"); alan && !alan->isNull()) l.alanAdi = alan->metinBicimi();
    l.kurulumHazir = sonuc["kurulumHazir"].toBool().value_or(false);
    for (const JsonEl e : sonuc["firmalar"].elemanlar()) {
        // An entry that is not an object is skipped, so one odd row does not cost the whole list.
        if (e.isObject()) l.firmalar.append(Firma::fromJson(e));
    }
    return l;
}

namespace FirmaKurallari {

QString _tarih(const Tarih& t)
{
    return QLocale::c().toString(t.zaman.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Example: "Öz Çelik San. ve Tic. A.Ş." is lowered and folded to "oz celik san. ve tic. a.s.",
// loses its legal words and then its spaces, and gives "ozcelik". A name made of legal words alone
// gives an empty code.
QString _kodOner(const QString& ad)
{
    // The ordinary lower-casing: "I" gives "i", "İ" gives "i" and a combining dot above.
    QString s = ad.toLower();
    const std::pair<QString, QString> katla[] = {
        {QStringLiteral("ç"), QStringLiteral("c")},     {QStringLiteral("ğ"), QStringLiteral("g")},
        {QStringLiteral("ı"), QStringLiteral("i")},     {QStringLiteral("i\u0307"), QStringLiteral("i")},
        {QStringLiteral("ö"), QStringLiteral("o")},     {QStringLiteral("ş"), QStringLiteral("s")},
        {QStringLiteral("ü"), QStringLiteral("u")},
    };
    for (const auto& [bu, yerine] : katla) s.replace(bu, yerine);
    // Runs after the folding, because the pattern knows "sti" and "a.s" but not "şti" or "a.ş".
    // The look-arounds match whole words: the "as" in "makas" stays.
    static const QRegularExpression sekil(
        QStringLiteral("(?<![A-Za-z0-9_])(?:ltd|sti|as|a\\.s|san|tic|ve|limited|sirketi|anonim)(?![A-Za-z0-9_])\\.?"));
    s.replace(sekil, QStringLiteral(" "));
    static const QRegularExpression disi(QStringLiteral("[^a-z0-9]"));
    s.remove(disi);
    return s.left(20);
}

// One character is enough and inner hyphens may repeat ("a--b" passes); an empty code fails.
bool kodGecerli(const QString& kod)
{
    static const QRegularExpression desen(QStringLiteral("^[a-z0-9]([a-z0-9-]*[a-z0-9])?$"));
    return desen.match(kod).hasMatch();
}

// Other characters are dropped, not folded: "Çelik-1" gives "elik-1". A hyphen at either end
// stays, since the user may still be typing; kodGecerli() refuses it later.
QString kodSuz(const QString& metin)
{
    QString s;
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-') s.append(c);
        else if (u >= 'A' && u <= 'Z') s.append(QChar(u - 'A' + 'a'));
    }
    return s.left(kodEnFazla);
}

const QString& sifreAlfabesi()
{
    static const QString a = QStringLiteral("abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    return a;
}

QString _sifreUret(const std::function<quint32()>& kaynak)
{
    const QString& alfabe = sifreAlfabesi();
    const quint64 n = quint64(alfabe.size());
    // The largest multiple of n that fits: values at or above it would favour the first letters.
    const quint64 sinir = (quint64(std::numeric_limits<quint32>::max()) + 1) / n * n;
    QString s;
    s.reserve(sifreUzunlugu);
    while (s.size() < sifreUzunlugu) {
        const quint64 v = kaynak();
        // With 55 letters the limit is 78090314 * 55 = 4294967270, so the top 26 of the 2^32
        // values are drawn again. A source that gives nothing but such values would keep this loop
        // running.
        if (v >= sinir) continue;
        s.append(alfabe.at(qsizetype(v % n)));
    }
    return s;
}

QString _sifreUret()
{
    return _sifreUret([] { return QRandomGenerator::system()->generate(); });
}

// The code is trimmed and lowered just as alanlar() does it, so what is checked is what is sent.
// E-mail, phone and the administrator's full name are not checked.
std::optional<QString> YeniFirma::denetle() const
{
    if (!kodGecerli(kod.trimmed().toLower())) return QStringLiteral("Firma kodu: küçük harf, rakam ve tire (ör. abcmakine).");
    if (ad.trimmed().isEmpty()) return QStringLiteral("Firma adını yazın.");
    if (kullaniciAdi.trimmed().isEmpty()) return QStringLiteral("Yönetici kullanıcı adını yazın.");
    if (sifre.size() < 6) return QStringLiteral("Şifre en az 6 karakter olmalı.");
    return std::nullopt;
}

// Typed texts lose their outer spaces except the password, where a space counts as a character.
FormAlanlari YeniFirma::alanlar() const
{
    FormAlanlari f;
    f.ekle(QStringLiteral("kod"), kod.trimmed().toLower())
        .ekle(QStringLiteral("ad"), ad.trimmed())
        .ekle(QStringLiteral("yoneticiAdSoyad"), yoneticiAdSoyad.trimmed())
        .ekle(QStringLiteral("kullaniciAdi"), kullaniciAdi.trimmed())
        .ekle(QStringLiteral("sifre"), sifre)
        .ekle(QStringLiteral("email"), email.trimmed())
        .ekle(QStringLiteral("telefon"), telefon.trimmed())
        .ekle(QStringLiteral("eFatura"), eFatura ? QStringLiteral("1") : QStringLiteral("0"));
    return f;
}

namespace {

// Missing and null both read as empty, so the result texts keep their labels even when the answer
// lacks a value.
QString cevapMetni(const JsonEl& cevap, std::string_view anahtar)
{
    const auto el = cevap.bul(anahtar);
    return el && !el->isNull() ? el->metinBicimi() : QString();
}

}  // namespace

QString sonucBasligi(const JsonEl& cevap)
{
    return cevapMetni(cevap, "ad") + QStringLiteral(" hazır");
}

QString sonucMetni(const JsonEl& cevap)
{
    return QStringLiteral("Adres: ") + cevapMetni(cevap, "adres") + QStringLiteral("\nFirma kodu (mobil / Windows girişi): ")
        + cevapMetni(cevap, "kod") + QStringLiteral("\nYönetici kullanıcı: ") + cevapMetni(cevap, "kullaniciAdi")
        + QStringLiteral("\n\nŞifreyi müşteriye güvenli bir yoldan iletin; ilk girişte değiştirmesini önerin.");
}

QString kopyaMetni(const JsonEl& cevap)
{
    return QStringLiteral("Velor Dervo hesabınız hazır.\nAdres: ") + cevapMetni(cevap, "adres") + QStringLiteral("\nFirma kodu: ")
        + cevapMetni(cevap, "kod") + QStringLiteral("\nKullanıcı adı: ") + cevapMetni(cevap, "kullaniciAdi");
}

// Both sides go through the same folding; a search that folds to nothing matches every company.
bool aramayaUyar(const Firma& f, const QString& arama)
{
    const QString a = aramaKatla(arama);
    if (a.isEmpty()) return true;
    return aramaKatla(f.kod).contains(a) || aramaKatla(f.ad).contains(a);
}

QString kartAdresi(const Firma& f, const QString& alanAdi)
{
    return f.kod + QLatin1Char('.') + alanAdi + QStringLiteral("  ·  ") + f.veritabani;
}

// No user count means the database was not reached, while a count of 0 is shown as "0 kullanıcı".
// Other missing values are left out: 5 users, 120 accounts and no invoice count give "5 kullanıcı
// ·  120 cari".
QString kartSayilari(const Firma& f)
{
    QStringList p;
    p << (f.kullanici ? QString::number(*f.kullanici) + QStringLiteral(" kullanıcı") : QStringLiteral("veritabanına ulaşılamadı"));
    if (f.cari) p << QString::number(*f.cari) + QStringLiteral(" cari");
    if (f.fatura) p << QString::number(*f.fatura) + QStringLiteral(" fatura");
    if (f.sonGiris && f.sonGiris->isValid()) p << QStringLiteral("son giriş ") + _tarih(*f.sonGiris);
    return p.join(QStringLiteral("  ·  "));
}

}  // namespace FirmaKurallari
