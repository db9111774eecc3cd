#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.cari.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <optional>

// Current accounts.
class CariServis {
public:
    // The next free account code; none on failure or an empty payload.
    QCoro::Task<std::optional<QString>> siradakiKod();
    // Every account matching the search text ("" for all); a failed list (ListeYaniti) on failure.
    QCoro::Task<ListeYaniti<EntCari>> veriListesi(QString aranan);
    // The same list (every account) read for its names alone, id (absent 0) to name (absent
    // ""): pages that print an account's name beside their own records. None on failure, on an
    // unreadable id or name, or on an empty list.
    QCoro::Task<std::optional<QHash<qint64, QString>>> adlar();
    // Reads whatever payload comes back, whatever the status: a failed call gives an account
    // with every field empty (id included), never none.
    QCoro::Task<EntCari> cariGetirID(qint64 id);
    // Adds (id 0) or updates the account; the saved account as the server returns it.
    QCoro::Task<std::optional<EntCari>> kaydet(EntCari cari);
};
