#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.stok.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <optional>

// Stock cards, their categories and the bulk currency marking.
class StokServis {
public:
    // Cards matching the search text ("" for all); a failed list (ListeYaniti) on failure.
    QCoro::Task<ListeYaniti<EntStok>> veriListesi(QString aranan);
    // The next free stock code; none on failure or an empty payload.
    QCoro::Task<std::optional<QString>> siradakiKod();
    // Category names in the server's order. When the category call fails the names come from
    // the stock cards instead (a second request, with the overlay).
    QCoro::Task<QStringList> stokKategoriListesi();
    // Adds (id 0) or updates the card.
    QCoro::Task<bool> ekleGuncelle(EntStok stok);
    // Marks cards with the currency (1 lira, 2 dollar), optionally only those without one; the
    // prices are not converted. The number of cards changed, none on failure.
    QCoro::Task<std::optional<qint64>> dovizToplu(qint64 dovizId, bool sadeceBelirtilmemis);
};
