#pragma once

#include "library/bicim/tarih.araliklari.h"
#include "library/models/ent.cari.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

// What a statement shows for a period, computed from all of the account's movements. Pure
// functions, so the page, its spreadsheet and the tests agree on every figure.
namespace EkstreHesap {

// Day of a movement: its date's local calendar day, today when it has none.
[[nodiscard]] QDate gun(const EntCariHareket& h, const QDate& bugun);
// The date a movement shows ("dd.MM.yyyy"); now when it has none.
[[nodiscard]] QString tarihMetni(const EntCariHareket& h);

struct Donem {
    QList<int> satirlar;  // indexes of the period's movements into the full list, in received order
    double devir = 0;     // debit minus credit of the days before the start; 0 without a start
    double borc = 0;      // sums over the period, whatever their sign
    double alacak = 0;
    [[nodiscard]] double sonu() const { return devir + borc - alacak; }
};
[[nodiscard]] Donem hesapla(const QList<EntCariHareket>& tum, const TarihAraligi& aralik, const QDate& bugun);

// "Tüm hareketler", or start ("Başlangıç" when open) + " — " + end (today when open).
[[nodiscard]] QString aralikMetni(const TarihAraligi& aralik, const QDate& bugun);
// "Dönem sonu: 1.500,00 ₺ (B)"; at 0 no mark, the trailing blank stays.
[[nodiscard]] QString donemSonuMetni(double sonu, const QString& sembol);

// One movement row of the list.
[[nodiscard]] QString baslik(const EntCariHareket& h);
[[nodiscard]] QString altYazi(const EntCariHareket& h, int doviz);
// "B 1.500,00 ₺" when borc > 0, else "A …" with alacak; borcMu tells which colour.
[[nodiscard]] QString tutarMetni(const EntCariHareket& h, const QString& sembol, bool* borcMu = nullptr);
[[nodiscard]] QString bakiyeMetni(const EntCariHareket& h);

// Texts of the information alert and of the delete question of a manual entry.
[[nodiscard]] QString detayMetni(const EntCariHareket& h, int doviz, const QString& sembol);
[[nodiscard]] QString silmeMetni(const EntCariHareket& h, const QString& sembol);

// The spreadsheet of the period: header, carried-forward row (with a start), movements, spacer,
// totals, status, account and period rows.
[[nodiscard]] QList<QVariantList> excelSatirlari(const EntCari& cari, int doviz, const QList<EntCariHareket>& tum,
                                                 const TarihAraligi& aralik, const QDate& bugun);
[[nodiscard]] QList<double> excelGenislikleri();
// "Ekstre_" + the title made safe for a file name ("Cari" when there is none) + ".xlsx".
[[nodiscard]] QString excelDosyaAdi(const EntCari& cari);

}  // namespace EkstreHesap
