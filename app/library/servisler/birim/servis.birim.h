#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.birim.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <utility>

// Units of measure. Saving and removing answer (success, message); the message comes from any
// payload object, also a refusal.
class BirimServis {
public:
    QCoro::Task<ListeYaniti<EntBirim>> listele();
    // Adds (id 0) or updates the unit.
    QCoro::Task<std::pair<bool, QString>> ekleGuncelle(EntBirim birim);
    QCoro::Task<std::pair<bool, QString>> sil(qint64 id);
};
