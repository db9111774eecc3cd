// The classic quote template of the server and its fill: text only, no request, so a fuzz target
// can run it on any template and any record.
#include "library/belgeler/yazdirma.islemleri.h"

#include "library/belgeler/belge.pdf.h"
#include "library/bicim/islemler.h"
#include "library/servisler/ayar/servis.ayar.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace {

QString yazdirmaAyari(const char* anahtar)
{
    return AyarServis::yerel(QString::fromLatin1(anahtar));
}

// Replaces #Word# where Word is a key of `degerler`; other text, "#" signs included, stays.
// One pass: a value that itself holds a placeholder is not filled again.
QString doldur(const QString& desen, const QHash<QString, QString>& degerler)
{
    // With FisNo = 42, "##FisNo#" gives "#42": the first sign finds no word after it and is copied
    // alone. In "#x#FisNo#" the lookup of x fails, yet its closing sign can still open FisNo,
    // giving "#x42".
    QString r;
    r.reserve(desen.size() + 1024);
    qsizetype i = 0;
    while (i < desen.size()) {
        const QChar c = desen[i];
        if (c == QLatin1Char('#')) {
            // Stops at the first character that is not an ASCII letter or digit, so a CSS colour
            // such as "#fff;" has no closing sign and stays as written.
            qsizetype j = i + 1;
            while (j < desen.size() && desen[j].isLetterOrNumber() && desen[j].unicode() < 128) ++j;
            if (j > i + 1 && j < desen.size() && desen[j] == QLatin1Char('#')) {
                const auto it = degerler.constFind(desen.mid(i + 1, j - i - 1));
                if (it != degerler.cend()) {
                    r += *it;
                    i = j + 1;
                    continue;
                }
            }
        }
        r += c;
        ++i;
    }
    return r;
}

// Red, green and blue as decimal numbers, read at fixed places after the "#": "#007aff" gives "0,
// 122, 255".
QString rgbMetni(const QString& renk)
{
    const QString hex = BelgePdf::altiHane(renk);
    return QStringLiteral("%1, %2, %3")
        .arg(hex.mid(1, 2).toInt(nullptr, 16))
        .arg(hex.mid(3, 2).toInt(nullptr, 16))
        .arg(hex.mid(5, 2).toInt(nullptr, 16));
}

// Builds HTML, so both values are escaped here and the caller inserts the result as it is. A blank
// value loses its label too, and the break comes only between two filled ones.
QString vergiHtml(const EntCari& cari)
{
    const QString vd = cari.vergiDairesi.value_or(QString()).trimmed();
    const QString no = cari.vergiNo.value_or(QString()).trimmed();
    QString h;
    if (!vd.isEmpty()) h += QStringLiteral("<b class=\"tm_primary_color tm_medium\">V.D.: </b>") + BelgePdf::_e(vd);
    if (!no.isEmpty()) {
        if (!h.isEmpty()) h += QStringLiteral("<br>");
        h += QStringLiteral("<b class=\"tm_primary_color tm_medium\">VKN/TCKN: </b>") + BelgePdf::_e(no);
    }
    return h;
}

// Cuts the fraction off towards zero: 2.75 gives "2", -2.75 gives "-2", a missing value "0". The
// range is tested before the cast, because converting a NaN, an infinity or a number beyond qint64
// is undefined in C++; those, and sizes from 1e15 up, show as "0".
QString tamKisim(const std::optional<double>& m)
{
    const double v = std::trunc(m.value_or(0));
    return std::isfinite(v) && std::fabs(v) < 1e15 ? QString::number(static_cast<qint64>(v)) : QStringLiteral("0");
}

}  // namespace

// The limit of 200 counts UTF-8 bytes; with "Teklif_" and ".pdf" around it, the name in yazdir
// reaches at most 211. "A/B Ltd " becomes "A_B_Ltd_". The fallback word stands in for a missing
// title, not for an empty one.
QString YazdirmaIslemleri::adParcasi(const EntCari& cari)
{
    // Blanks at the ends are kept as "_", as they always were in this name.
    return Islemler::dosyaAdiParcasi(cari.unvan.value_or(QStringLiteral("Teklif")), 200, true);
}

QString YazdirmaIslemleri::sablonDoldur(const QString& sayfa, const QString& satirDeseni, const EntTeklif& t,
                                        const QList<EntTeklifDetay>& detaylar, const EntCari& cari,
                                        const EntEFaturaAyar& firma)
{
    using B = BelgePdf;
    // Lines are filled first and enter the page as the value of "detaylar". Values are not scanned
    // again, so a line pattern can use only the Satir words; a page word such as #FisToplam#
    // inside it stays as text.
    QString satirlar;
    for (const EntTeklifDetay& d : B::siraliDetaylar(detaylar)) {
        const QHash<QString, QString> s{
            {QStringLiteral("SatirStokAdi"), B::_e(d.stokAdi)},
            {QStringLiteral("SatirStokMarka"), B::_e(d.stokMarka)},
            {QStringLiteral("SatirStokMiktar"), tamKisim(d.stokMiktar)},
            {QStringLiteral("SatirStokBirim"), B::_e(d.stokBirimAdi)},
            {QStringLiteral("SatirStokFiyat"), B::_tl(d.stokBirimFiyat)},
            {QStringLiteral("SatirToplam"), B::_tl(d.stokSatirToplam)},
        };
        satirlar += doldur(satirDeseni, s);
    }

    QString logo;
    const QString logoVerisi = B::gorselBase64(yazdirmaAyari("firmaLogo"));
    if (!logoVerisi.isEmpty())
        logo = QStringLiteral("<img style=\"width: 270px; height: 250px;\" src=\"data:image/png;base64,%1\" alt=\"Logo\">").arg(logoVerisi);
    QString alt;
    // The bottom picture wins over the bottom text. The pre-line style keeps the line breaks of
    // that text, which HTML would otherwise fold into blanks.
    const QString altGorsel = B::gorselBase64(yazdirmaAyari("altGorsel"));
    if (!altGorsel.isEmpty())
        alt = QStringLiteral("<img style=\"max-width: 100%;\" src=\"data:image/png;base64,%1\" alt=\"\">").arg(altGorsel);
    else if (!yazdirmaAyari("altYazi").isEmpty())
        alt = QStringLiteral("<div style=\"text-align:center; font-size: 12px; white-space: pre-line;\">") + B::_e(yazdirmaAyari("altYazi")) +
              QStringLiteral("</div>");
    const QString renk = B::vurguRengi(QStringLiteral("#007aff"));
    // Blank parts are dropped before joining, so " / " stands only between two names, as in
    // "Kadıköy / İstanbul".
    QStringList ilIlce;
    for (const QString& p : {firma.ilce.value_or(QString()), firma.il.value_or(QString())})
        if (!p.trimmed().isEmpty()) ilIlce.append(p.trimmed());

    // doldur inserts values as they are, so record and settings text must pass through _e here.
    // The tax block, logo, bottom block and lines are finished markup and must not. The id is
    // dereferenced only after the test for at least 1, which a missing id fails; prefix "T-" and
    // id 42 give "T-42".
    const QHash<QString, QString> s{
        {QStringLiteral("FisNo"), t.id.value_or(0) >= 1 ? B::_e(yazdirmaAyari("fisNoOnEk") + QString::number(*t.id)) : QString()},
        {QStringLiteral("FisBaslikBilgi"), t.teklifTuru == 2 ? QStringLiteral("PROFORMA FATURA") : QStringLiteral("TEKLİF FORMU")},
        {QStringLiteral("FisTarihi"),
         Islemler::tarihFormat(t.eklemeTarihi && t.eklemeTarihi->isValid() ? QVariant(t.eklemeTarihi->zaman) : QVariant())},
        {QStringLiteral("FisDovizSimge"), t.dovizTuru == 2 ? QStringLiteral("$") : QStringLiteral("₺")},
        {QStringLiteral("FisToplam"), B::_tl(t.toplam)},
        {QStringLiteral("FisKdvToplam"), B::_tl(t.kdvToplam)},
        {QStringLiteral("FisGenelToplam"), B::_tl(t.genelToplam)},
        {QStringLiteral("FisDovizKuru"), B::_tl(t.dovizKuru)},
        {QStringLiteral("FisTlToplam"), B::_tl(t.tlToplam)},
        {QStringLiteral("FisAciklama"), B::_e(t.fisAciklama)},
        {QStringLiteral("FisMusteriAdi"), B::_e(cari.unvan)},
        {QStringLiteral("FisMusteriKodu"), B::_e(cari.cariKodu)},
        {QStringLiteral("FisMusteriMail"), B::_e(cari.email)},
        {QStringLiteral("FisMusteriAdres"), B::_e(cari.adres)},
        {QStringLiteral("FisMusteriTelefon"), B::_e(cari.telefon)},
        {QStringLiteral("FisMusteriVergi"), vergiHtml(cari)},
        {QStringLiteral("AyarUnvan"), B::_e(firma.gonderenUnvan)},
        {QStringLiteral("AyarVergiDairesi"), B::_e(firma.vergiDairesi)},
        {QStringLiteral("AyarVkn"), B::_e(firma.gonderenVkn)},
        {QStringLiteral("AyarIlIlce"), B::_e(ilIlce.join(QStringLiteral(" / ")))},
        {QStringLiteral("AyarWeb"), B::_e(yazdirmaAyari("firmaWeb"))},
        {QStringLiteral("AyarEmail"), B::_e(yazdirmaAyari("firmaEmail"))},
        {QStringLiteral("AyarTelefon"), B::_e(yazdirmaAyari("firmaTelefon"))},
        {QStringLiteral("AyarAdres"), B::_e(yazdirmaAyari("firmaAdres"))},
        {QStringLiteral("AyarOdemeBilgisi"), B::_e(yazdirmaAyari("odemeBilgisi"))},
        {QStringLiteral("AyarLogo"), logo},
        {QStringLiteral("AyarAltBlok"), alt},
        {QStringLiteral("AyarRenkRgb"), rgbMetni(renk)},
        {QStringLiteral("AyarRenk"), renk},
        {QStringLiteral("detaylar"), satirlar},
    };
    return doldur(sayfa, s);
}

std::optional<std::pair<QString, QString>> YazdirmaIslemleri::sablonParcalari(const QByteArray& govde)
{
    // "A*-*B*-*C" gives A as the page and B as the line pattern; C is dropped. With one separator,
    // all the rest is the pattern. An empty body splits into one part and gives nothing.
    const QStringList parcalar = QString::fromUtf8(govde).split(QStringLiteral("*-*"));
    if (parcalar.size() < 2) return std::nullopt;
    return std::pair{parcalar[0], parcalar[1]};
}
