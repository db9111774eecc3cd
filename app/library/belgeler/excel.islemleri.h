#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

struct EntCari;
struct EntTeklif;
struct EntTeklifDetay;

// Spreadsheet exports: a report table with a header row, one quote, the quote list. Each one
// builds a workbook, encodes it and hands the bytes to the shared save step, which asks for a
// path, writes the file and tells the user how it went. Nothing is kept between calls.
class ExcelIslemleri {
public:
    // What the save dialog answered: a path, nothing when cancelled, or the failure's text.
    struct KayitSecimi {
        std::optional<QString> yol;
        std::optional<QString> hata;
    };
    using KayitDiyalogu =
        std::function<QCoro::Task<KayitSecimi>(QString baslik, QString onerilenAd, QString uzanti)>;
    // Tests and benchmarks answer the dialog themselves; an empty function restores the real one.
    static void kayitDiyaloguAyarla(KayitDiyalogu diyalog);
    // The save dialog as set above (the platform's one unless a test replaced it); the PDF
    // documents ask through it too.
    static QCoro::Task<KayitSecimi> kayitYeriSor(QString baslik, QString onerilenAd, QString uzanti);

    // rows[0] is the header row. Cell values: numbers become number cells, anything else its text.
    static QCoro::Task<> raporExcel(QString dosyaAdi, QList<QVariantList> satirlar,
                                    std::optional<QList<double>> genislikler = std::nullopt,
                                    QString sayfaAdi = QStringLiteral("Rapor"));
    // One quote or proforma invoice; `cari` may be an account without values.
    static QCoro::Task<> teklifiAktar(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari);
    static QCoro::Task<> listeyiAktar(QList<EntTeklif> teklifler);

    // The workbooks themselves, empty when the writer failed.
    [[nodiscard]] static QByteArray raporBaytlari(const QList<QVariantList>& satirlar,
                                                  const std::optional<QList<double>>& genislikler,
                                                  const QString& sayfaAdi);
    [[nodiscard]] static QByteArray teklifBaytlari(const EntTeklif& teklif, const QList<EntTeklifDetay>& detaylar,
                                                   const EntCari& cari);
    [[nodiscard]] static QByteArray listeBaytlari(const QList<EntTeklif>& teklifler);
    [[nodiscard]] static QString teklifDosyaAdi(const EntTeklif& teklif, const EntCari& cari);

    // Save step: dialog, ".xlsx" rule, write, message.
    static QCoro::Task<> _kaydet(QByteArray baytlar, QString onerilenAd);
    // The save step of any document: the dialog titled `baslik`, the extension appended unless the
    // name ends so (any case), no silent replacing of a file under the extended name, the write,
    // and the message ("<tur> kaydedildi: ..." or the alert "<tur> kaydedilemedi: ...").
    static QCoro::Task<> dosyaKaydet(QByteArray baytlar, QString baslik, QString onerilenAd, QString uzanti, QString tur);
    // A name made safe as part of a file name: \ / : * ? " < > | become blanks, the ends are
    // trimmed, every run of white space becomes one "_".
    [[nodiscard]] static QString _dosyaAdiTemizle(const QString& metin);
    // The path the file is written to: "." + uzanti appended unless it already ends so (any case).
    [[nodiscard]] static QString uzantiliYol(const QString& secilen, const QString& uzanti = QStringLiteral("xlsx"));

private:
    static QCoro::Task<KayitSecimi> platformDiyalogu(QString baslik, QString onerilenAd, QString uzanti);
};
