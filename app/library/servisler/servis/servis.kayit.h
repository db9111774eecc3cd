#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.servis.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

// Service records and their detail lines.
class KayitServis {
public:
    // The rows of the record list matching the search text; a failed list (ListeYaniti) on failure and on a
    // payload that cannot be read as rows.
    QCoro::Task<ListeYaniti<EntVwServisKayit>> veriListesi(QString aranan);
    // Reads whatever payload comes back, whatever the status: a failed call gives a record with
    // every field empty, never none.
    QCoro::Task<EntServisKayit> servisKayitGetirID(qint64 kayitID);
    // The record's history in the server's order; a failed list (ListeYaniti) on failure.
    QCoro::Task<ListeYaniti<EntServisDetay>> detaylarGetirKayitID(qint64 kayitID);
    // Saves the header and its detail line. Sets kayit.detayEkleyenKullaniciId to the signed-in
    // user's id (0 when none is stored) before sending; the change stays on the caller's record.
    // The record is only touched before the request goes out, so it need not outlive the call.
    QCoro::Task<bool> ekleGuncelle(EntServisKayit& kayit);
};
