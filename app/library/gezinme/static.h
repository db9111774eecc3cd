#pragma once

#include "library/models/ent.durum.h"
#include "library/models/ent.kullanici.h"
#include "library/models/ent.sayfa.h"
#include "library/models/ent.yetki.h"

#include <QList>

// The fixed menu registry of eight module groups and their numbered pages, and its filter for the
// signed-in user.
class Static {
public:
    // The whole registry, built anew at each call.
    QList<EntMenuGrup> tumMenuGruplari() const;
    // The groups and pages the signed-in user may see (module level, page right, e-invoicing pages);
    // groups left without pages are dropped.
    QList<EntMenuGrup> menuGruplari() const;
    // The pages of menuGruplari, group after group.
    QList<EntSayfa> sayfalar() const;

    // The signed-in user and the permission flags from the store; every field empty when nothing
    // readable is stored.
    static EntKullanici getKullanici();
    static EntYetki getYetki();

    // The service statuses for the whole run: empty at start, set only by a successful
    // DurumServis::veriListesi, never cleared.
    inline static QList<EntDurum> durumListesi;

    // The filter itself, on given answers; menuGruplari feeds it the stored permission document.
    static QList<EntMenuGrup> filtrele(const QList<EntMenuGrup>& gruplar,
                                       const std::function<int(const QString& modul)>& seviye,
                                       const std::function<bool(int id, const QString& modul)>& sayfa,
                                       bool eFaturaAcik);
};
