/*
 * Makes a PDF of one quote and hands it to a preview, a save dialog, the share call or the
 * printer. yazdir picks the action; teklifPdf makes the bytes through BelgePdf or, for design 1,
 * by fetching tasarim.html, filling it and posting the result to the server. Printing and sharing
 * end in a call on the platform channel. Nothing is kept between calls, and records are passed by
 * value, so a running coroutine owns its data.
 */
#include "library/belgeler/yazdirma.islemleri.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/belge.tasarim.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/istek/ag.yaniti.h"
#include "library/istek/httpislemler.h"
#include "library/istek/sunucu.adresi.h"
#include "library/bicim/islemler.h"
#include "library/istek/platform.kanal.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/sunucu.adresi.h"
#include "library/servisler/ayar/servis.ayar.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QVariantMap>

#include <memory>

namespace {

const QString yazdirmaUyarisi = QStringLiteral("Uyarı");
const QString hataOnEki = QStringLiteral("İşlem sırasında bir hata oluştu! ");
const char* const kYazdirmaKanali = "velor/printing";

// Sends one call and turns a failure into an alert. The coroutine owns its copies of both
// arguments, because yazdir drops the task and does not wait for it.
QCoro::Task<void> kanalaGonder(QString yontem, QVariantMap argumanlar)
{
    const KanalYaniti y = co_await PlatformKanal(QString::fromLatin1(kYazdirmaKanali)).cagir(yontem, argumanlar);
    if (y.basarili()) co_return;
    // Tanimsiz is tested first and gets a fixed text; otherwise the error message is shown, with
    // the error code in its place when that message is empty.
    const QString neden = y.durum == KanalYaniti::Durum::Tanimsiz ? QStringLiteral("Yazdırma hizmeti bulunamadı.")
                          : y.hataMesaji.isEmpty()                 ? y.hataKodu
                                                                   : y.hataMesaji;
    const QString mesaj = hataOnEki + neden;
    co_await ShowDialogs::instance().showAlert(mesaj, yazdirmaUyarisi);
}

}  // namespace

QCoro::Task<YazdirmaIslemleri::Sablon> YazdirmaIslemleri::tasarimGetir(EntTeklif teklif, QList<EntTeklifDetay> detaylar,
                                                                       EntCari cari)
{
    const UrlSonucu adres = SunucuAdresi::getUrl(QString(), true);
    if (!adres.ok()) co_return Sablon{{}, adres.hata};
    // A plain file of the web root: no API headers, no renewal, no overlay.
    VelorAgIstegi istek;
    istek.get = true;
    istek.url = QUrl(adres.url.toString() + QStringLiteral("/tasarim.html"));
    // The reply is owned by this frame, so it lives across the wait and is freed on each return
    // below.
    const std::unique_ptr<AgYaniti> yanit = HttpIslemler::instance().gonder(istek);
    HttpIslemler::sureSiniriKoy(*yanit, IstekTuru::Okuma);
    co_await yanit->bitis();
    // The timeout is tested before the status, so a late server gets its own text instead of an
    // HTTP number. Adding 999 before the division rounds the seconds up: 1500 shows as 2, 30000 as
    // 30.
    if (yanit->sureAsildi())
        co_return Sablon{{}, QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.\n(İşlem: /tasarim.html)")
                                 .arg((IstekSureleri::gecerli().okuma.count() + 999) / 1000)};
    const int durum = yanit->httpDurumu();
    if (durum != 200)
        co_return Sablon{{}, QStringLiteral("Baskı şablonu (tasarim.html) sunucuda bulunamadı (HTTP %1).\n"
                                            "Sunucunun wwwroot klasörüne tasarim.html eklenmelidir.")
                                 .arg(durum)};
    const std::optional<std::pair<QString, QString>> parcalar = sablonParcalari(yanit->hepsiniOku());
    if (!parcalar)
        co_return Sablon{{}, QStringLiteral("Baskı şablonu (tasarim.html) geçersiz: '*-*' ayracı bulunamadı.\n"
                                            "Sunucudaki tasarim.html dosyası güncel değil.")};
    const EntEFaturaAyar firma = co_await BelgePdf::firmaBilgisi();
    co_return Sablon{sablonDoldur(parcalar->first, parcalar->second, teklif, detaylar, cari, firma), {}};
}

QCoro::Task<std::optional<QByteArray>> YazdirmaIslemleri::teklifPdf(EntTeklif teklif, QList<EntTeklifDetay> detaylar,
                                                                    EntCari cari, int tasarim)
{
    // Only design 1 uses the server template; any other number goes to BelgePdf, whose result,
    // empty or not, is passed on without an alert from here.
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
    // pdfYaniti decides whether the answer counts as a PDF. If not, sunucuHatasi takes the detail
    // for the alert from the same answer, and the empty value goes back to the caller.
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
    // The flags have an order: onizleme wins over pdfKaydet, pdfKaydet over paylas, and with all
    // three false the quote is printed.
    if (onizleme) {
        if (!SayfaBaglantilari::belgeOnizle) co_return;
        // Holds its own copies of the records and passes them by value, so a PDF still in the
        // making does not depend on this function object.
        BelgeTasarim::Olusturucu olustur = [teklif, detaylar, cari](int tasarim) {
            return teklifPdf(teklif, detaylar, cari, tasarim);
        };
        co_await SayfaBaglantilari::belgeOnizle(BelgeTasarim::teklifAnahtari, cari.unvan.value_or(QStringLiteral("Teklif")),
                                                dosya, BelgeTasarim::teklifTasarimlari(), std::move(olustur));
        co_return;
    }
    // The stored design counts only here; in the preview the design arrives as the callback's
    // argument.
    const int tasarim = BelgeTasarim::oku(BelgeTasarim::teklifAnahtari);
    const std::optional<QByteArray> pdf = co_await teklifPdf(teklif, detaylar, cari, tasarim);
    if (!pdf) co_return;
    if (pdfKaydet) {
        co_await _pdfDosyaKaydet(*pdf, dosya);
    } else if (paylas) {
        // Not awaited: yazdir returns while the channel call may still be running, and
        // kanalaGonder reports a failure.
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
    // The arguments are those of pdfYazdir, but the channel is called directly, since kanalaGonder
    // would show an alert. A change to the keys or the margin belongs in both.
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
