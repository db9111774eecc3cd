#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.musteri.h"

#include <QCoro/QCoroTask>
#include <QList>

// Customers of the technical service.
class MusteriServis {
public:
    // Every customer (the search text is always sent empty); a failed list (ListeYaniti) on failure and on a
    // payload that cannot be read as customers.
    QCoro::Task<ListeYaniti<EntMusteri>> veriListesi();
    // Adds (id 0) or updates the customer.
    QCoro::Task<bool> ekleGuncelle(EntMusteri musteri);
};
