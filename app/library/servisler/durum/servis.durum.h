#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.durum.h"

#include <QCoro/QCoroTask>
#include <QList>

// Service statuses; also keeps the shared list Static::durumListesi.
class DurumServis {
public:
    // The server's statuses in its order. A successful load also sets Static::durumListesi; the
    // caller gets a list of its own, so entries it adds never reach the shared list. On failure
    // (a payload that cannot be read included) a failed list, and the shared list stays as it was.
    QCoro::Task<ListeYaniti<EntDurum>> veriListesi();
    // veriListesi for the shared list only, its result dropped: the load after a sign-in.
    static QCoro::Task<void> durumlariYukle();
    // Adds (id 0) or updates the status.
    QCoro::Task<bool> ekleGuncelle(EntDurum durum);
};
