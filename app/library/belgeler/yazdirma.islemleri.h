#pragma once

#include "library/models/ent.cari.h"
#include "library/models/ent.efatura.h"
#include "library/models/ent.teklif.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

// One quote as a PDF: printed, shared, saved or previewed. Design 1 ("Klasik") fills the
// server's template "tasarim.html"; the others are the HTML pages of BelgePdf. Without state.
class YazdirmaIslemleri {
public:
    // Completes once the action was handed over (print and share are not waited for), the file
    // was saved, or the preview closed. Never fails: every error ends in an alert.
    QCoro::Task<void> yazdir(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari, bool paylas,
                             bool onizleme = false, bool pdfKaydet = false);
    // Nothing when it could not be made; the user has been told why.
    static QCoro::Task<std::optional<QByteArray>> teklifPdf(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari,
                                                            int tasarim);

    // The filled classic template, or the reason it could not be had.
    struct Sablon {
        QString metin;
        QString hata;
        [[nodiscard]] bool ok() const { return hata.isEmpty(); }
    };
    static QCoro::Task<Sablon> tasarimGetir(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari);
    static QCoro::Task<void> _pdfDosyaKaydet(QByteArray pdf, QString onerilenAd);

    // The page and its line pattern: the template's text (UTF-8) before its first "*-*" and
    // between the first and the second; nothing without one.
    [[nodiscard]] static std::optional<std::pair<QString, QString>> sablonParcalari(const QByteArray& govde);
    // Fills a page and its line pattern. Every record and settings text is escaped; pictures go
    // in only when they decode to an image; the colour only as "#" and six hex digits.
    [[nodiscard]] static QString sablonDoldur(const QString& sayfa, const QString& satirDeseni, const EntTeklif& teklif,
                                              const QList<EntTeklifDetay>& detaylar, const EntCari& cari,
                                              const EntEFaturaAyar& firma);
    // The file-name part of the customer's title ("Teklif" without one).
    [[nodiscard]] static QString adParcasi(const EntCari& cari);

    // The printing plug-in's channel. Not waited for by callers: a failure shows its own alert,
    // a cancelled dialog nothing.
    static QCoro::Task<void> pdfYazdir(QByteArray pdf, QString isAdi);
    // The same for callers that report a failure themselves: false when the print service could
    // not be reached or refused the document; no alert. A cancelled dialog counts as done.
    static QCoro::Task<bool> pdfYazdirSessiz(QByteArray pdf, QString isAdi);
    static QCoro::Task<void> pdfPaylas(QByteArray pdf, QString ad);
};
