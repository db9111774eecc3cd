#include "library/belgeler/yazdirma.islemleri.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/belge.tasarim.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/classes/httpislemler.h"
#include "library/classes/sunucu.adresi.h"
#include "library/classes/islemler.h"
#include "library/classes/platform.kanal.h"
#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/showdialogs.h"
#include "library/classes/sunucu.adresi.h"
#include "library/servisler/ayar/servis.ayar.h"

#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVariantMap>
#include <QCoro/QCoroNetworkReply>

#include <cmath>
#include <memory>

namespace {

const QString yazdirmaUyarisi = QStringLiteral("Uyarı");
const QString hataOnEki = QStringLiteral("İşlem sırasında bir hata oluştu! ");
const char* const kYazdirmaKanali = "velor/printing";

QString yazdirmaAyari(const char* anahtar)
{
    return AyarServis::yerel(QString::fromLatin1(anahtar));
}

// Replaces #Word# where Word is a key of `degerler`; other text, "#" signs included, stays.
// One pass: a value that itself holds a placeholder is not filled again.
QString doldur(const QString& desen, const QHash<QString, QString>& degerler)
{
    QString r;
    r.reserve(desen.size() + 1024);
    qsizetype i = 0;
    while (i < desen.size()) {
        const QChar c = desen[i];
        if (c == QLatin1Char('#')) {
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

QString rgbMetni(const QString& renk)
{
    const QString hex = BelgePdf::altiHane(renk);
    return QStringLiteral("%1, %2, %3")
        .arg(hex.mid(1, 2).toInt(nullptr, 16))
        .arg(hex.mid(3, 2).toInt(nullptr, 16))
        .arg(hex.mid(5, 2).toInt(nullptr, 16));
}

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

QString tamKisim(const std::optional<double>& m)
{
    const double v = std::trunc(m.value_or(0));
    return std::isfinite(v) && std::fabs(v) < 1e15 ? QString::number(static_cast<qint64>(v)) : QStringLiteral("0");
}

QCoro::Task<void> kanalaGonder(QString yontem, QVariantMap argumanlar)
{
    const KanalYaniti y = co_await PlatformKanal(QString::fromLatin1(kYazdirmaKanali)).cagir(yontem, argumanlar);
    if (y.basarili()) co_return;
    const QString neden = y.durum == KanalYaniti::Durum::Tanimsiz ? QStringLiteral("Yazdırma hizmeti bulunamadı.")
                          : y.hataMesaji.isEmpty()                 ? y.hataKodu
                                                                   : y.hataMesaji;
    const QString mesaj = hataOnEki + neden;
    co_await ShowDialogs::instance().showAlert(mesaj, yazdirmaUyarisi);
}

}  // namespace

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
    const QString altGorsel = B::gorselBase64(yazdirmaAyari("altGorsel"));
    if (!altGorsel.isEmpty())
        alt = QStringLiteral("<img style=\"max-width: 100%;\" src=\"data:image/png;base64,%1\" alt=\"\">").arg(altGorsel);
    else if (!yazdirmaAyari("altYazi").isEmpty())
        alt = QStringLiteral("<div style=\"text-align:center; font-size: 12px; white-space: pre-line;\">") + B::_e(yazdirmaAyari("altYazi")) +
              QStringLiteral("</div>");
    const QString renk = B::vurguRengi(QStringLiteral("#007aff"));
    QStringList ilIlce;
    for (const QString& p : {firma.ilce.value_or(QString()), firma.il.value_or(QString())})
        if (!p.trimmed().isEmpty()) ilIlce.append(p.trimmed());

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

QCoro::Task<YazdirmaIslemleri::Sablon> YazdirmaIslemleri::tasarimGetir(EntTeklif teklif, QList<EntTeklifDetay> detaylar,
                                                                       EntCari cari)
{
    const UrlSonucu adres = SunucuAdresi::getUrl(QString(), true);
    if (!adres.ok()) co_return Sablon{{}, adres.hata};
    // A plain file of the web root: no API headers, no renewal, no overlay.
    QNetworkRequest istek(QUrl(adres.url.toString() + QStringLiteral("/tasarim.html")));
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> yanit(HttpIslemler::instance().ag().get(istek),
                                                                  [](QNetworkReply* r) { r->deleteLater(); });
    HttpIslemler::sureSiniriKoy(yanit.get(), IstekTuru::Okuma);
    co_await yanit.get();
    if (HttpIslemler::sureAsildi(yanit.get()))
        co_return Sablon{{}, QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.\n(İşlem: /tasarim.html)")
                                 .arg((IstekSureleri::gecerli().okuma.count() + 999) / 1000)};
    const int durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (durum != 200)
        co_return Sablon{{}, QStringLiteral("Baskı şablonu (tasarim.html) sunucuda bulunamadı (HTTP %1).\n"
                                            "Sunucunun wwwroot klasörüne tasarim.html eklenmelidir.")
                                 .arg(durum)};
    const QStringList parcalar = QString::fromUtf8(yanit->readAll()).split(QStringLiteral("*-*"));
    if (parcalar.size() < 2)
        co_return Sablon{{}, QStringLiteral("Baskı şablonu (tasarim.html) geçersiz: '*-*' ayracı bulunamadı.\n"
                                            "Sunucudaki tasarim.html dosyası güncel değil.")};
    const EntEFaturaAyar firma = co_await BelgePdf::firmaBilgisi();
    co_return Sablon{sablonDoldur(parcalar[0], parcalar[1], teklif, detaylar, cari, firma), {}};
}

QCoro::Task<std::optional<QByteArray>> YazdirmaIslemleri::teklifPdf(EntTeklif teklif, QList<EntTeklifDetay> detaylar,
                                                                    EntCari cari, int tasarim)
{
    if (tasarim != 1) co_return co_await BelgePdf::teklifBytes(teklif, detaylar, cari, tasarim);
    const Sablon sablon = co_await tasarimGetir(teklif, detaylar, cari);
    if (!sablon.ok()) {
        const QString mesaj = hataOnEki + sablon.hata;
        co_await ShowDialogs::instance().showAlert(mesaj, yazdirmaUyarisi);
        co_return std::nullopt;
    }
    FormAlanlari form;
    form.ekle(QStringLiteral("data"), sablon.metin);
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/NoAuth/PdfOlustur"), form, true);
    std::optional<QByteArray> pdf = BelgePdf::pdfYaniti(s);
    if (!pdf) {
        const QString mesaj =
            QStringLiteral("PDF oluşturulamadı (sunucu).\nTasarım şablonu (tasarim.html) sunucuda mı ve API güncel mi?\n\nDetay: ") +
            BelgePdf::sunucuHatasi(s);
        co_await ShowDialogs::instance().showAlert(mesaj, yazdirmaUyarisi);
    }
    co_return pdf;
}

QCoro::Task<void> YazdirmaIslemleri::yazdir(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari, bool paylas,
                                            bool onizleme, bool pdfKaydet)
{
    const QString dosya = QStringLiteral("Teklif_") + adParcasi(cari) + QStringLiteral(".pdf");
    if (onizleme) {
        if (!SayfaBaglantilari::belgeOnizle) co_return;
        BelgeTasarim::Olusturucu olustur = [teklif, detaylar, cari](int tasarim) {
            return teklifPdf(teklif, detaylar, cari, tasarim);
        };
        co_await SayfaBaglantilari::belgeOnizle(BelgeTasarim::teklifAnahtari, cari.unvan.value_or(QStringLiteral("Teklif")),
                                                dosya, BelgeTasarim::teklifTasarimlari(), std::move(olustur));
        co_return;
    }
    const int tasarim = BelgeTasarim::oku(BelgeTasarim::teklifAnahtari);
    const std::optional<QByteArray> pdf = co_await teklifPdf(teklif, detaylar, cari, tasarim);
    if (!pdf) co_return;
    if (pdfKaydet) {
        co_await _pdfDosyaKaydet(*pdf, dosya);
    } else if (paylas) {
        pdfPaylas(*pdf, QStringLiteral("Teklif.pdf"));
    } else {
        pdfYazdir(*pdf, QStringLiteral("Teklif.pdf"));
    }
}

QCoro::Task<void> YazdirmaIslemleri::_pdfDosyaKaydet(QByteArray pdf, QString onerilenAd)
{
    co_await ExcelIslemleri::dosyaKaydet(std::move(pdf), QStringLiteral("PDF olarak kaydet"), std::move(onerilenAd),
                                         QStringLiteral("pdf"), QStringLiteral("PDF"));
}

QCoro::Task<void> YazdirmaIslemleri::pdfYazdir(QByteArray pdf, QString isAdi)
{
    // A4 with 2 cm margins; the dialog may change the format, the document goes over unchanged.
    QVariantMap a{{QStringLiteral("name"), isAdi}, {QStringLiteral("bytes"), pdf},
                  {QStringLiteral("pageSize"), QStringLiteral("A4")}, {QStringLiteral("marginMillimetres"), 20.0}};
    co_await kanalaGonder(QStringLiteral("printPdf"), std::move(a));
}

QCoro::Task<bool> YazdirmaIslemleri::pdfYazdirSessiz(QByteArray pdf, QString isAdi)
{
    QVariantMap a{{QStringLiteral("name"), isAdi}, {QStringLiteral("bytes"), pdf},
                  {QStringLiteral("pageSize"), QStringLiteral("A4")}, {QStringLiteral("marginMillimetres"), 20.0}};
    const KanalYaniti y = co_await PlatformKanal(QString::fromLatin1(kYazdirmaKanali)).cagir(QStringLiteral("printPdf"), a);
    co_return y.basarili();
}

QCoro::Task<void> YazdirmaIslemleri::pdfPaylas(QByteArray pdf, QString ad)
{
    QVariantMap a{{QStringLiteral("name"), ad}, {QStringLiteral("bytes"), pdf}};
    co_await kanalaGonder(QStringLiteral("sharePdf"), std::move(a));
}
