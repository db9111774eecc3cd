#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.efatura.h"
#include "library/models/ent.fatura.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>
#include <utility>

// Invoices, sending them as e-invoices, official PDFs and incoming e-invoices.
class FaturaServis {
public:
    // (success, e-invoice uuid, official number, sent as e-archive, message)
    using GonderimSonucu = std::tuple<bool, QString, QString, bool, QString>;

    // Invoices of the last `gun` days of kind `tur` (1 purchase, 3 sales); empty on failure.
    QCoro::Task<ListeYaniti<EntFis>> listele(qint64 gun, qint64 tur);
    // Header and lines. On failure: a header with id 0 and no lines, which looks like a new invoice.
    QCoro::Task<std::pair<EntFis, QList<EntFisDetay>>> getirID(qint64 id);
    // Saves header and lines (id 0 adds); the saved header, with its new id, or none.
    QCoro::Task<std::optional<EntFis>> ekleGuncelle(EntFis fis, QList<EntFisDetay> detaylar);
    QCoro::Task<bool> sil(EntFis fis);

    // The server sends the invoice through its integrator. Without a readable answer the message
    // is the envelope's error, or "Gönderim başarısız.".
    QCoro::Task<GonderimSonucu> eFaturaGonder(qint64 fisId);
    // (success, PDF as Base64 text, handed over undecoded)
    QCoro::Task<std::pair<bool, QString>> gidenPdf(QString uuid);
    QCoro::Task<ListeYaniti<EntGelenFatura>> gelenListe(qint64 gun);
    QCoro::Task<std::pair<bool, QString>> gelenPdf(QString documentId);
    // Accepts or rejects an incoming invoice; the answer is official and final, callers ask first.
    // invoiceId carries the incoming invoice's documentId. (success, message)
    QCoro::Task<std::pair<bool, QString>> gelenYanitla(QString invoiceId, bool kabul, QString reason);
    // Makes a purchase invoice with one summary line from an incoming one. (success, new invoice id)
    QCoro::Task<std::pair<bool, qint64>> gelenFaturadanAlis(QString vkn, QString unvan, QString belgeNo,
                                                           double matrah, double kdv);
};
