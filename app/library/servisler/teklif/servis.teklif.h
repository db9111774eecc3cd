#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.teklif.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>

// Quotes: list, one quote, its lines and history, save, print and spreadsheet.
class TeklifServis {
public:
    // Hands a loaded quote to the document printing; arguments: quote, lines, customer account,
    // share, preview, save as PDF. Set by the printing layer at start-up; while unset, printing
    // loads the records and stops there.
    using Yazdirici = std::function<QCoro::Task<void>(EntTeklif, QList<EntTeklifDetay>, EntCari, bool paylas,
                                                      bool onizleme, bool pdfKaydet)>;
    // Writes a loaded quote to a spreadsheet; arguments: quote, lines, customer account.
    using ExcelAktarici = std::function<QCoro::Task<void>(EntTeklif, QList<EntTeklifDetay>, EntCari)>;
    static Yazdirici& yazdirici();
    static ExcelAktarici& excelAktarici();

    // Quotes matching the search text ("" for all); a failed list on any failure. `hazirla`, when
    // given, runs on the worker that reads them (the list's order), so the caller's thread does not.
    QCoro::Task<ListeYaniti<EntTeklif>> veriListesi(QString aranan, std::function<void(QList<EntTeklif>&)> hazirla = {});
    // Reads whatever payload comes back, whatever the status: a missing or unreadable one gives
    // a quote with every field empty (id included).
    QCoro::Task<EntTeklif> getirID(qint64 id);
    // The lines, read like getirID: none when nothing comes back, a failed list when it cannot be read.
    QCoro::Task<ListeYaniti<EntTeklifDetay>> detaylariGetir(qint64 id);
    QCoro::Task<ListeYaniti<EntTeklifLog>> loglariGetir(qint64 id);
    // Adds (id 0) or updates the quote with its lines. On failure it alerts the user itself and
    // gives false once the alert is closed.
    QCoro::Task<bool> ekleGuncelle(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari musteri);
    // Prints the quote as the server holds it (loaded again, never the caller's copy). A quote
    // that does not load is not printed: an alert says so.
    QCoro::Task<void> yazdir(EntTeklif teklif, bool onizleme, bool pdfKaydet);
    QCoro::Task<void> excelAktar(EntTeklif teklif);

private:
    struct Yuklenen {
        EntTeklif teklif;
        QList<EntTeklifDetay> detaylar;
        EntCari cari;
    };
    // The quote, its lines and its account, one request after the other; when the quote itself
    // does not load, nothing more is asked.
    QCoro::Task<Yuklenen> yukle(qint64 id);
};
