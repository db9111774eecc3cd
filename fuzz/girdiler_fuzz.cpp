// libFuzzer target for what the client reads from its settings file and from typed or stored
// text. The first byte picks the reader (a letter below, any other byte by its remainder), the
// rest is its input:
//   i  the settings file itself (INI), then everything the start reads from it
//   y  the permission document stored under "yetkiJson"
//   a  the server-address list stored under "ayarlar"
//   g  a stored picture (company logo) as Base64
//   f  a server address and a company code
//   t  a typed amount
//   d  a record's text made into a file name, and cut for display
// Each run starts from a store of its own, so a failure replays alone.
#include "gecici.klasor.h"
#include "library/belgeler/belge.pdf.h"
#include "library/bicim/islemler.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.tanimlari.h"
#include "library/istek/sunucu.adresi.h"
#include "library/bicim/tutar.okuma.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/ayar/servis.ayar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The line of a broken promise, for the report.
void kontrolEt(bool kosul, int satir)
{
    if (kosul) return;
    std::fprintf(stderr, "%s:%d: promise broken\n", __FILE__, satir);
    std::abort();
}
#define kontrol(k) kontrolEt(static_cast<bool>(k), __LINE__)

QTemporaryDir* klasor = nullptr;
int sayac = 0;

QString a(const char* anahtar) { return QString::fromLatin1(anahtar); }

// Every key the store keeps for the app, read back after a restart.
const char* const kAnahtarlar[] = {
    Anahtar::ayarlar, Anahtar::firmaKodu, Anahtar::kullanici, Anahtar::yetkiJson, Anahtar::sistemYoneticisi,
    Anahtar::kullaniciAdi, Anahtar::beniHatirla, Anahtar::token, Anahtar::yenileme, Anahtar::firmaUnvan,
    Anahtar::firmaLogo, Anahtar::altGorsel, Anahtar::altYazi, Anahtar::vurguRengi, Anahtar::eFaturaKullanimi,
    Anahtar::fisNoOnEk, Anahtar::faturaTasarim, Anahtar::sonUsdKur, Anahtar::sonKlasor,
};

void yetkileriOku()
{
    const bool tam = Yetkiler::tam();
    for (const MenuGrupTanimi& g : SayfaTanimlari::gruplar()) {
        const int s = Yetkiler::seviye(g.modul);
        kontrol(s >= 0 && s <= 2);
        kontrol(!tam || s == 2);
        kontrol(Yetkiler::yazar(g.modul) <= Yetkiler::gorur(g.modul));
    }
    for (const SayfaTanimi& t : SayfaTanimlari::hepsi()) {
        const int no = sayfaNo(t.id);
        const bool acar = Yetkiler::sayfa(no, t.modul);
        if (t.hak == SayfaHakki::SistemYoneticisi) {
            kontrol(acar == Yetkiler::sistemYoneticisi());
            continue;
        }
        if (tam) kontrol(acar);
        if (acar && !tam) kontrol(t.hak != SayfaHakki::TamYetki && Yetkiler::seviye(t.modul) >= 1);
        if (acar && t.hak == SayfaHakki::Yazma) kontrol(Yetkiler::yazar(t.modul));
    }
}

void adresleriOku()
{
    (void)SunucuAdresi::etkinAdres();
    const UrlSonucu ilk = SunucuAdresi::getUrl(QStringLiteral("/Cari/CariListesi"));
    if (ilk.ok() && !ilk.url.isEmpty()) kontrol(ilk.url.isValid());
    if (ilk.ok()) kontrol(!SunucuAyarlari::eskiMi(SunucuAdresi::etkinAdres()));
    // The first read has seeded or moved what it had to: the second reads the same.
    const UrlSonucu ikinci = SunucuAdresi::getUrl(QStringLiteral("/Cari/CariListesi"));
    kontrol(ikinci.hata == ilk.hata && ikinci.url == ilk.url);
    const UrlSonucu link = SunucuAdresi::getUrl(QString(), true);
    kontrol(link.ok() == ilk.ok());
}

void ayarlariOku()
{
    yetkileriOku();
    adresleriOku();
    const QString logo = BelgePdf::gorselBase64(AyarServis::yerel(a(Anahtar::firmaLogo)));
    kontrol(logo.isEmpty() || BelgePdf::gorselBase64(logo) == logo);
    const QString renk = BelgePdf::vurguRengi(QStringLiteral("#007aff"));
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-f]{6})$"));
    kontrol(hex.match(renk).hasMatch());
    (void)AyarServis::eFaturaAcik();
    (void)LocalStorage::instance().getBool(a(Anahtar::beniHatirla));
    (void)LocalStorage::instance().getInt(a(Anahtar::faturaTasarim));
    (void)LocalStorage::instance().getMap(a(Anahtar::kullanici));
}

// The app's keys keep their values through a restart of the store.
void yenidenAc(const QString& yol)
{
    LocalStorage& ls = LocalStorage::instance();
    QList<std::optional<QString>> once;
    for (const char* k : kAnahtarlar) once.append(ls.getString(a(k)));
    ls.closeForTests();
    ls.openAtForTests(yol);
    for (qsizetype i = 0; i < once.size(); ++i) kontrol(ls.getString(a(kAnahtarlar[i])) == once[i]);
}

void tutar(const QString& metin)
{
    // A number text of the server (a decimal point, an exponent) shows as its value, one too
    // big for a double as "—", one too small as zero.
    static const QRegularExpression sayi(QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    if (const QString t = metin.trimmed(); sayi.match(t).hasMatch()) {
        const double beklenen = std::strtod(t.toLatin1().constData(), nullptr);
        kontrol(Islemler::fiyatFormat(QVariant(metin)) == Islemler::fiyatFormat(beklenen));
    }

    const std::optional<double> v = Tutar::oku(metin);
    kontrol(Tutar::okuSifir(metin) == v.value_or(0.0));
    kontrol(Tutar::okuBosSifir(metin) == (metin.trimmed().isEmpty() ? std::optional<double>(0.0) : v));
    if (!v) return;
    kontrol(std::isfinite(*v));
    // What an input box is filled with reads back to the very number.
    kontrol(Tutar::oku(Tutar::yaz(*v)) == *v);
    for (int basamak = 0; basamak <= 4; ++basamak) {
        const std::optional<double> y = Tutar::oku(Tutar::yazSabit(*v, basamak));
        kontrol(y.has_value());
        kontrol(std::fabs(*y - *v) <= 0.5 * std::pow(10.0, -basamak) * (1 + 1e-9) + std::fabs(*v) * 1e-15);
    }
}

void dosyaAdi(const QString& metin)
{
    for (const qsizetype sinir : {qsizetype(200), qsizetype(7)}) {
        for (const bool kenarlarda : {false, true}) {
            const QString ad = Islemler::dosyaAdiParcasi(metin, sinir, kenarlarda);
            kontrol(ad.toUtf8().size() <= sinir);
            for (qsizetype i = 0; i < ad.size(); ++i) {
                const QChar c = ad.at(i);
                if (c.isHighSurrogate()) {
                    kontrol(i + 1 < ad.size() && ad.at(i + 1).isLowSurrogate());
                    const char32_t kod = QChar::surrogateToUcs4(c, ad.at(++i));
                    kontrol(QChar::category(kod) != QChar::Other_Format && QChar::category(kod) != QChar::Other_Control);
                    continue;
                }
                kontrol(!c.isSurrogate() && !c.isSpace());
                kontrol(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format);
                kontrol(!QStringView(u"\\/:*?\"<>|").contains(c));
            }
            if (!kenarlarda) kontrol(Islemler::dosyaAdiParcasi(ad, sinir) == ad);
        }
    }
    for (const qsizetype enCok : {qsizetype(0), qsizetype(1), qsizetype(5), qsizetype(2000)}) {
        const QString g = Islemler::gosterimMetni(metin, enCok);
        kontrol(g.size() <= enCok + 1);
        kontrol(g == metin || (g.endsWith(QChar(0x2026)) && metin.startsWith(g.chopped(1))));
        if (g != metin && g.size() >= 2) kontrol(!g.at(g.size() - 2).isHighSurrogate());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    std::setlocale(LC_NUMERIC, "C");  // strtod as the reference reader; Qt takes the user's locale
    static QTemporaryDir d(geciciKlasorKalibi());  // removed at exit
    klasor = &d;
    kontrol(klasor->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    if (boy == 0) return 0;
    const QByteArray girdi(reinterpret_cast<const char*>(veri + 1), static_cast<qsizetype>(boy - 1));
    const QString metin = QString::fromUtf8(girdi);
    LocalStorage& ls = LocalStorage::instance();
    SunucuAyarlari::varsayilanaDon();
    // One store serves the readers of single keys, emptied of them first: a store opened and
    // closed at every run would cost most of it.
    const QString ortak = klasor->filePath(QStringLiteral("ortak.ini"));
    if (ls.fileName() != ortak) ls.openAtForTests(ortak);
    for (const char* k : kAnahtarlar) ls.remove(a(k));

    static constexpr char kSecimler[] = "iyagftd";
    const void* harf = std::memchr(kSecimler, veri[0], 7);
    switch (harf ? static_cast<const char*>(harf) - kSecimler : veri[0] % 7) {
    case 0: {
        // Qt reads a value written "@Variant(…)" or "@DateTime(…)" as a typed value from its own
        // binary form, trusting every length in it; the store keeps only the texts the program
        // wrote, so that reader is Qt's to test, not ours. Inputs that could spell an "@" at all
        // (as itself, or by a hex or octal escape) are left out.
        static const QRegularExpression kKacis(QStringLiteral("\\\\([xX][0-9A-Fa-f]|[0-7])"));
        if (girdi.contains('@') || kKacis.match(QString::fromLatin1(girdi)).hasMatch()) break;
        // The settings file. Qt keeps a read file by name and reads it again when its size or
        // time changed: a time of its own for every run (a new name each time would grow that
        // cache, and a leak check would follow every run).
        const QString yol = klasor->filePath(QStringLiteral("ayar.ini"));
        QFile f(yol);
        kontrol(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(girdi) == girdi.size());
        kontrol(f.setFileTime(QDateTime::fromMSecsSinceEpoch(946684800000 + ++sayac), QFileDevice::FileModificationTime));
        f.close();
        ls.openAtForTests(yol);
        kontrol(ls.isOpen());
        ayarlariOku();
        yenidenAc(yol);
        ls.closeForTests();
        QFile::remove(yol);
        QFile::remove(yol + QStringLiteral(".bozuk"));
        break;
    }
    case 1:
        ls.setString(a(Anahtar::yetkiJson), metin);
        yetkileriOku();
        ls.setString(a(Anahtar::sistemYoneticisi), QStringLiteral("1"));
        yetkileriOku();
        break;
    case 2:
        ls.setString(a(Anahtar::ayarlar), metin);
        adresleriOku();
        break;
    case 3: {
        // Base64 is Latin-1 text: every byte a letter the fuzzer can reach.
        const QString b64 = QString::fromLatin1(girdi);
        const QString temiz = BelgePdf::gorselBase64(b64);
        if (!temiz.isEmpty()) {
            kontrol(BelgePdf::gorselBase64(temiz) == temiz);
            kontrol(QByteArray::fromBase64(temiz.toLatin1()) ==
                    QByteArray::fromBase64(b64.trimmed().toLatin1()));
        }
        break;
    }
    case 4: {
        if (const std::optional<QString> kod = SunucuAdresi::adrestenFirmaKodu(metin)) {
            kontrol(!kod->isEmpty());
            QString adres = metin.trimmed().toLower();
            if (adres.endsWith(u'/')) adres.chop(1);
            kontrol(SunucuAdresi::firmaAdresi(*kod) == adres);
        }
        const QString kod = metin.trimmed().toLower();
        SunucuAdresi::firmaKoduAyarla(metin);
        kontrol(ls.getString(a(Anahtar::firmaKodu)) == kod);
        kontrol(SunucuAdresi::etkinAdres() == SunucuAdresi::firmaAdresi(kod));
        // The sign-in page takes codes of the name rule; Qt may still refuse some as a host
        // (longer than 63, "--" where IDNA reads an encoding), which the alert of getUrl says.
        static const QRegularExpression sayfaKurali(QStringLiteral("^[a-z0-9]([a-z0-9-]*[a-z0-9])?$"));
        static const QRegularExpression sade(QStringLiteral("^[a-z0-9]{1,63}$"));
        if (sayfaKurali.match(kod).hasMatch()) {
            kontrol(SunucuAdresi::adrestenFirmaKodu(SunucuAdresi::etkinAdres()) == kod);
            const UrlSonucu u = SunucuAdresi::getUrl(QStringLiteral("/Cari/CariListesi"));
            kontrol(u.ok() || !sade.match(kod).hasMatch());
            if (u.ok()) kontrol(u.url.host() == kod + u'.' + SunucuAyarlari::alanAdi().toLower());
        }
        break;
    }
    case 5:
        tutar(metin);
        break;
    case 6:
        dosyaAdi(metin);
        break;
    }
    return 0;
}
