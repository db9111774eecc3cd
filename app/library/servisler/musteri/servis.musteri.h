#pragma once

#include "library/models/ent.musteri.h"

#include <QCoro/QCoroTask>
#include <QList>

// Customers of the technical service.
class MusteriServis {
public:
    // Every customer (the search text is always sent empty); empty list on failure and on a
    // payload that cannot be read as customers.
    QCoro::Task<QList<EntMusteri>> veriListesi();
    // Adds (id 0) or updates the customer.
    QCoro::Task<bool> ekleGuncelle(EntMusteri musteri);
};
