#pragma once

#include "library/json/json.h"
#include "library/kit/duzenleme.sayfasi.h"
#include "library/models/ent.kasa.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What the cash screens compute from their records, kept apart from the widgets so it can be
// checked case by case.
namespace KasaOrtak {

// The minus sign of outgoing amounts (not the hyphen).
inline const QString eksi = QString(QChar(0x2212));

// --- amounts typed by the user

// The shared amount reader (Tutar) under the rule of each box.
// Register definitions' opening balance: empty is 0, a sign is allowed.
[[nodiscard]] std::optional<double> acilisOku(const QString& metin);
// Transfer amount: empty is no value (its box lets no sign through).
[[nodiscard]] std::optional<double> virmanTutariOku(const QString& metin);
// Collection, payment and rate boxes: whatever cannot be read counts as 0.
[[nodiscard]] double tahsilatTutariOku(const QString& metin);

// --- registers

// fiyatFormat of the value (0 when absent) and " ₺".
[[nodiscard]] QString tl(std::optional<double> deger);
// Glyph of a register type: bank building, credit card, banknotes for cash and the rest.
[[nodiscard]] QString turIkonu(std::optional<qint64> tur);
// "Nakit", "Banka", "Kredi Kartı / POS", empty text for an unknown type.
[[nodiscard]] QString turMetni(std::optional<qint64> tur);
// Sum of the balances, an empty one counting as 0.
[[nodiscard]] double toplamBakiye(const QList<EntKasa>& kasalar);
// Active first, then by type (an empty or unknown type after 1, 2 and 3); stable otherwise.
void tanimSirasi(QList<EntKasa>& kasalar);
// "2 aktif kasa" and, with inactive ones, the grey part "1 pasif" (empty when none); the total
// of the active registers.
struct TanimOzeti {
    QString aktif;
    QString pasif;
    QString toplam;
};
[[nodiscard]] TanimOzeti tanimOzeti(const QList<EntKasa>& kasalar);
// Subtitle of a register card: type text, the trimmed description, the movement count.
[[nodiscard]] QString tanimAltYazi(const EntKasa& k);
// The opening balance as the register dialog shows it: empty for absent or 0.
[[nodiscard]] QString acilisMetni(std::optional<double> acilis);

// --- movements

struct HareketSatiri {
    QString ikon;     // glyph name
    QColor daire;     // tint of the leading circle
    QString baslik;
    QString altYazi;
    QString tutar;    // "+250,00 ₺" or "−250,00 ₺"
    QColor tutarRengi;
    bool geriAlinabilir = false;  // a transfer the user may undo
};
[[nodiscard]] HareketSatiri hareketSatiri(const EntKasaHareket& h, bool yazar, const QDate& bugun);
// Title and text of the undo question asked from the movement list.
[[nodiscard]] std::pair<QString, QString> hareketGeriAlSorusu(const EntKasaHareket& h);

// --- transfers

struct VirmanSecimi {
    std::optional<qint64> kaynak;
    std::optional<qint64> hedef;
};
// The source and target a new transfer opens with.
[[nodiscard]] VirmanSecimi varsayilanSecim(const QList<EntKasa>& kasalar);
// The source was changed in its drop-down: the target moves off it when they meet.
[[nodiscard]] VirmanSecimi kaynakDegisti(const QList<EntKasa>& kasalar, VirmanSecimi s, std::optional<qint64> kaynak);
// The first register with that id, or null.
[[nodiscard]] const EntKasa* kasaBul(const QList<EntKasa>& kasalar, std::optional<qint64> id);
// The input error of a save attempt, checked in the order the user reads them; empty when none.
[[nodiscard]] QString virmanHatasi(VirmanSecimi s, std::optional<double> tutar);
// The two preview lines (source, target), or none when there is nothing to show.
[[nodiscard]] std::optional<std::pair<QString, QString>> virmanOnizleme(const QList<EntKasa>& kasalar, VirmanSecimi s,
                                                                         std::optional<double> tutar);
// The warning that the source goes below zero, or empty.
[[nodiscard]] QString virmanUyarisi(const QList<EntKasa>& kasalar, VirmanSecimi s, std::optional<double> tutar);
inline const QString virmanUyariMetni =
    QStringLiteral("Dikkat: kaynak kasanın bakiyesi bu tutardan az; bakiye eksiye düşecek.");
// "Aktarım #17: 1.500,00 ₺ Banka → Nakit".
[[nodiscard]] QString virmanKaydedildi(qint64 no, double tutar, const QString& kaynak, const QString& hedef);

// One row of the transfer list, from the server's object.
struct VirmanSatiri {
    qint64 no = 0;
    QString baslik;
    QString altYazi;
    QString tutar;
    QString soruBaslik;
    QString soruMetni;
};
[[nodiscard]] VirmanSatiri virmanSatiri(const JsonNesne& o);

// --- collection and payment

// The dollar account's information line.
[[nodiscard]] QString dolarBilgisi(bool tahsilat, const QString& tutarMetni, const QString& kurMetni);
// The rate as the rate box shows it, the Turkish way: 41.5 -> "41,50", 38.2512 -> "38,2512".
[[nodiscard]] QString kurMetni(double kur);

// --- the dialogs' saves

// A dialog's guarded save as the form's saver: an answer that comes after the dialog went away
// is not applied, and nothing of the dialog is touched then.
QCoro::Task<KayitSonucu> korunanKayit(Kit::Is<KayitSonucu> is);

}  // namespace KasaOrtak
