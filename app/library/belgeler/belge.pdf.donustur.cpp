// What the documents ask of the server: the company data it keeps, the conversion to PDF, and the
// previews that show the result.
#include "library/belgeler/belge.pdf.h"

#include "library/belgeler/belge.tasarim.h"
#include "library/istek/httpislemler.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/servisler/ayar/servis.ayar.h"
#include "library/servisler/efatura/servis.efatura.h"

// One copy for the whole program, created empty on first use. The reference lets callers fill it
// or reset it, and after a reset the next document asks the server again.
std::optional<EntEFaturaAyar>& BelgePdf::ayarOnbellek()
{
    static std::optional<EntEFaturaAyar> onbellek;
    return onbellek;
}

// The server is asked only while e-invoicing is on and nothing is cached. The merged result is not
// cached, so the local settings are read afresh for each document.
QCoro::Task<EntEFaturaAyar> BelgePdf::_firma()
{
    const bool acik = AyarServis::eFaturaAcik();
    if (acik && !ayarOnbellek()) {
        EFaturaServis servis;
        const std::pair<EntEFaturaAyar, bool> cevap = co_await servis.ayarGetir();
        // Only an account with a stored integrator password counts; otherwise ask again next time.
        if (cevap.second) ayarOnbellek() = cevap.first;
    }
    // With e-invoicing off, a copy cached earlier is ignored and the merge uses the local settings
    // alone.
    std::optional<EntEFaturaAyar> kaynak;
    if (acik) kaynak = ayarOnbellek();
    co_return firmaBirlesik(kaynak);
}

QCoro::Task<EntEFaturaAyar> BelgePdf::firmaBilgisi()
{
    co_return co_await _firma();
}

// Gives the document bytes, or nothing if the call failed, the result is missing or not text, or
// the text does not decode. Callers thus have a single failure case to handle.
std::optional<QByteArray> BelgePdf::pdfYaniti(const HttpSonuc& s)
{
    if (s.sonucDurum != 1 || !s.sonuc) return std::nullopt;
    const std::optional<QString> metin = s.sonuc->toString();
    if (!metin) return std::nullopt;
    // Anything but clean Base64 is not taken as a document.
    const QByteArray b64 = metin->trimmed().toLatin1();
    // Strict decoding also rejects white space, hence the trim above. An empty text would decode
    // without error, so emptiness is checked separately.
    const auto cozulen = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
    if (b64.isEmpty() || !cozulen || cozulen.decoded.isEmpty()) return std::nullopt;
    return cozulen.decoded;
}

QString BelgePdf::sunucuHatasi(const HttpSonuc& s)
{
    const QString hata = s.sonucHata.value_or(QString());
    return hata.isEmpty() ? QStringLiteral("bilinmiyor") : hata;
}

// Sends the page as a form field and reports a failure to the user itself. Callers that get
// nothing back need not show a second message.
QCoro::Task<std::optional<QByteArray>> BelgePdf::htmlPdf(QString html)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("data"), html);
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/NoAuth/PdfOlustur"), form, true);
    std::optional<QByteArray> pdf = pdfYaniti(s);
    if (!pdf) {
        const QString mesaj = QStringLiteral("Sunucu PDF üretemedi.\n\nDetay: ") + sunucuHatasi(s);
        co_await ShowDialogs::instance().showAlert(mesaj, QStringLiteral("PDF oluşturulamadı"));
    }
    co_return pdf;
}

// The parameters are taken by value because they must outlive the wait for the company data;
// references could dangle once the caller has moved on. The page is built only after that wait.
QCoro::Task<std::optional<QByteArray>> BelgePdf::faturaBytes(EntFis fis, QList<EntFisDetay> detaylar, EntCari cari, int tasarim)
{
    const EntEFaturaAyar firma = co_await _firma();
    co_return co_await htmlPdf(faturaHtml(fis, detaylar, cari, tasarim, firma));
}

// Here simge comes before devir, while ekstreHtml takes devir first.
QCoro::Task<std::optional<QByteArray>> BelgePdf::ekstreBytes(EntCari cari, QList<EntCariHareket> hareketler, int tasarim,
                                                             std::optional<QDate> baslangic, std::optional<QDate> bitis,
                                                             QString simge, double devir)
{
    const EntEFaturaAyar firma = co_await _firma();
    co_return co_await htmlPdf(ekstreHtml(cari, hareketler, tasarim, baslangic, bitis, firma, devir, simge));
}

QCoro::Task<std::optional<QByteArray>> BelgePdf::teklifBytes(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari,
                                                             int tasarim)
{
    const EntEFaturaAyar firma = co_await _firma();
    co_return co_await htmlPdf(teklifHtml(teklif, detaylar, cari, tasarim, firma));
}

QString BelgePdf::faturaBasligi(const EntFis& fis, const EntCari& cari)
{
    return (fis.girisCikisTur == 1 ? QStringLiteral("Alış Faturası") : QStringLiteral("Fatura")) + QStringLiteral(" — ") +
           cari.unvan.value_or(QString());
}

// The e-invoice number is preferred and the record id stands in for it; an invoice with id 42 and
// no number is named after 42. The slip number printed on the page is not used here.
QString BelgePdf::faturaDosyaAdi(const EntFis& fis)
{
    const QString no = fis.eFaturaBelgeNo && !fis.eFaturaBelgeNo->isEmpty() ? *fis.eFaturaBelgeNo
                       : fis.id                                             ? QString::number(*fis.id)
                                                                            : QString();
    return QStringLiteral("Fatura_") + dosyaAdi(no) + QStringLiteral(".pdf");
}

QString BelgePdf::ekstreBasligi(const EntCari& cari)
{
    return QStringLiteral("Ekstre — ") + cari.unvan.value_or(QString());
}

// The substitute name applies to a missing title, not to one that is present but empty.
QString BelgePdf::ekstreDosyaAdi(const EntCari& cari)
{
    return QStringLiteral("Ekstre_") + dosyaAdi(cari.unvan.value_or(QStringLiteral("Cari"))) + QStringLiteral(".pdf");
}

QCoro::Task<void> BelgePdf::faturaGoster(EntFis fis, QList<EntFisDetay> detaylar, EntCari cari)
{
    // The preview is reached through a hook that the program sets elsewhere; while it is unset,
    // the call ends without showing anything.
    if (!SayfaBaglantilari::belgeOnizle) co_return;
    // Holds copies of the records, so each call can build the document anew in another design. It
    // is a plain lambda returning the task of faturaBytes, which copies its arguments, so the task
    // does not depend on the lambda staying alive.
    BelgeTasarim::Olusturucu olustur = [fis, detaylar, cari](int tasarim) {
        return faturaBytes(fis, detaylar, cari, tasarim);
    };
    co_await SayfaBaglantilari::belgeOnizle(BelgeTasarim::faturaAnahtari, faturaBasligi(fis, cari), faturaDosyaAdi(fis),
                                            BelgeTasarim::faturaTasarimlari(), std::move(olustur));
}

QCoro::Task<void> BelgePdf::ekstreGoster(EntCari cari, QList<EntCariHareket> hareketler, std::optional<QDate> baslangic,
                                         std::optional<QDate> bitis, QString simge, double devir)
{
    if (!SayfaBaglantilari::belgeOnizle) co_return;
    // The captures are copies of the parameters, period and opening balance included, so a change
    // of design keeps the same statement.
    BelgeTasarim::Olusturucu olustur = [=](int tasarim) {
        return ekstreBytes(cari, hareketler, tasarim, baslangic, bitis, simge, devir);
    };
    // The statement shares the design key and the design list of the invoice.
    co_await SayfaBaglantilari::belgeOnizle(BelgeTasarim::faturaAnahtari, ekstreBasligi(cari), ekstreDosyaAdi(cari),
                                            BelgeTasarim::faturaTasarimlari(), std::move(olustur));
}
