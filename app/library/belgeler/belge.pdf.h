#pragma once

#include "library/models/ent.cari.h"
#include "library/models/ent.efatura.h"
#include "library/models/ent.fatura.h"
#include "library/models/ent.teklif.h"
#include "library/models/httpsonuc.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The printable documents (invoice, account statement, quote) as self-contained HTML pages in
// three designs, their conversion to PDF by the server and the preview that shows them.
//
// Every record and settings text placed in a page is escaped, in text and in attributes; the
// accent colour is used only as "#" and six hex digits; pictures go in only as data addresses of
// Base64 that decodes to an image. Anything else falls back to the default or is left out.
class BelgePdf {
public:
    BelgePdf() = delete;

    // The server's e-invoice settings, filled once by _firma; emptied after the e-invoice
    // settings are saved.
    static std::optional<EntEFaturaAyar>& ayarOnbellek();

    // The company block's data: the e-invoice settings where they are filled, else the local
    // company settings. Never fails.
    static QCoro::Task<EntEFaturaAyar> firmaBilgisi();
    [[nodiscard]] static EntEFaturaAyar firmaBirlesik(const std::optional<EntEFaturaAyar>& kaynak);

    [[nodiscard]] static QString faturaHtml(const EntFis& fis, const QList<EntFisDetay>& detaylar, const EntCari& cari,
                                            int tasarim, const EntEFaturaAyar& firma);
    // simge: "₺", or "$" for an account kept in dollars.
    [[nodiscard]] static QString ekstreHtml(const EntCari& cari, const QList<EntCariHareket>& hareketler, int tasarim,
                                            std::optional<QDate> baslangic, std::optional<QDate> bitis,
                                            const EntEFaturaAyar& firma, double devir, const QString& simge);
    [[nodiscard]] static QString teklifHtml(const EntTeklif& teklif, const QList<EntTeklifDetay>& detaylar,
                                            const EntCari& cari, int tasarim, const EntEFaturaAyar& firma);
    // \ / : * ? " < > | become blanks, the ends are trimmed, each run of white space one "_".
    [[nodiscard]] static QString dosyaAdi(const QString& metin);

    // "/NoAuth/PdfOlustur": the server turns the page into a PDF. Nothing when it could not; the
    // user has been told.
    static QCoro::Task<std::optional<QByteArray>> htmlPdf(QString html);
    // The PDF of a conversion answer: success with clean, non-empty Base64; else nothing.
    [[nodiscard]] static std::optional<QByteArray> pdfYaniti(const HttpSonuc& s);
    // The server's message, or "bilinmiyor".
    [[nodiscard]] static QString sunucuHatasi(const HttpSonuc& s);
    static QCoro::Task<std::optional<QByteArray>> faturaBytes(EntFis fis, QList<EntFisDetay> detaylar, EntCari cari,
                                                              int tasarim);
    static QCoro::Task<std::optional<QByteArray>> ekstreBytes(EntCari cari, QList<EntCariHareket> hareketler,
                                                              int tasarim, std::optional<QDate> baslangic,
                                                              std::optional<QDate> bitis, QString simge, double devir);
    static QCoro::Task<std::optional<QByteArray>> teklifBytes(EntTeklif teklif, QList<EntTeklifDetay> detaylar,
                                                              EntCari cari, int tasarim);

    // Open the document in the preview with the remembered invoice design; complete when the
    // preview closed, or at once when the first PDF could not be made.
    static QCoro::Task<void> faturaGoster(EntFis fis, QList<EntFisDetay> detaylar, EntCari cari);
    static QCoro::Task<void> ekstreGoster(EntCari cari, QList<EntCariHareket> hareketler,
                                          std::optional<QDate> baslangic, std::optional<QDate> bitis, QString simge,
                                          double devir);
    // Title and file name the previews above use.
    [[nodiscard]] static QString faturaBasligi(const EntFis& fis, const EntCari& cari);
    [[nodiscard]] static QString faturaDosyaAdi(const EntFis& fis);
    [[nodiscard]] static QString ekstreBasligi(const EntCari& cari);
    [[nodiscard]] static QString ekstreDosyaAdi(const EntCari& cari);

    // Shared with the classic quote template.
    [[nodiscard]] static QString _e(const QString& metin);
    [[nodiscard]] static QString _e(const std::optional<QString>& metin) { return _e(metin.value_or(QString())); }
    [[nodiscard]] static QString _t(const std::optional<Tarih>& tarih);
    [[nodiscard]] static QString _tl(const std::optional<double>& tutar);
    [[nodiscard]] static QString _miktar(const std::optional<double>& miktar);
    // "#abc" as "#aabbcc"; any other colour as given: the shades and the RGB parts are read
    // from six digits.
    [[nodiscard]] static QString altiHane(const QString& renk);
    // The accent colour as "#rgb" (kept as chosen) or "#rrggbb", or `varsayilan` when the setting
    // is not a CSS hex colour ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa"; the "#" may be left out).
    [[nodiscard]] static QString vurguRengi(const QString& varsayilan);
    // The stored picture as clean Base64 when it decodes to an image, else "".
    [[nodiscard]] static QString gorselBase64(const QString& kayitli);
    // Lines sorted by order number, an absent one counting as 99; the caller's list is untouched.
    [[nodiscard]] static QList<EntTeklifDetay> siraliDetaylar(const QList<EntTeklifDetay>& detaylar);

    static QCoro::Task<EntEFaturaAyar> _firma();
};
