#pragma once

// Texts, tables and geometry rules of the dashboard, kept apart from the widgets so they can be
// checked without pixels.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace DashboardDuzen {

// The clock the dashboard reads; tests set a fixed time. Never empty.
std::function<QDateTime()>& saat();

// "İyi geceler" 0-5, "Günaydın" 6-11, "İyi günler" 12-17, "İyi akşamlar" 18-23.
[[nodiscard]] QString selam(int saat);
// "<greeting>, <name or hoş geldiniz> 👋".
[[nodiscard]] QString selamSatiri(int saat, const QString& adSoyad);
// "14 Aralık 2026, Pazartesi": Turkish names whatever the system locale.
[[nodiscard]] QString tarihSatiri(QDate gun);

// Welcome block below this width is laid out narrow.
inline constexpr int karsilamaDarSinir = 820;

struct HizliIslem {
    int id;
    QString metin;
    QString ikon;
    QColor renk;
};
// The fixed quick actions, in order.
[[nodiscard]] const QList<HizliIslem>& hizliIslemler();
// Those whose page id is among the visible ids, in table order.
[[nodiscard]] QList<HizliIslem> gorunenHizliIslemler(const QList<int>& gorunenIdler);

struct ModulStili {
    QColor renk;
    QString ikon;
};
// Accent of a module card by group title; unknown titles get the dark blue and the group's icon.
[[nodiscard]] ModulStili stil(const QString& grupBasligi, const QString& grupIkonu);
// Row icon of a page id; pages without one use their registry icon.
[[nodiscard]] QString sayfaIkonu(int id, const QString& kayitIkonu);

struct Izgara {
    int sutun = 1;
    double genislik = 0;  // of one column or card
    bool kompakt = false;
};
inline constexpr int hizliAralik = 12;
inline constexpr int modulAralik = 14;
// Quick actions: floor(w / 170) clamped to [min(2, n), n]; n at least 1.
[[nodiscard]] Izgara hizliIzgara(double genislik, int adet);
// Module cards: floor(w / 260) clamped to [2, 4]; compact below 240 per column.
[[nodiscard]] Izgara modulIzgara(double genislik);
// Round-robin: item i goes to column i mod columns; the indexes of each column, top down.
[[nodiscard]] QList<QList<int>> sutunlaraDagit(int adet, int sutun);

}  // namespace DashboardDuzen
