#pragma once

#include "library/classes/json.h"
#include "library/kit/kit.h"
#include "library/models/ent.stok.h"

#include <memory>

// The company's stock cards. mod 1: the management list with the quantity on hand of each card;
// any other value: the picker, which closes with the ticked cards in the order they were ticked
// (an empty list when confirmed without ticks) and with nothing when closed any other way.
class Stoklar : public ListeSayfasi<EntStok> {
    Q_OBJECT
public:
    Stoklar(const QString& aranan, int mod, QWidget* parent = nullptr);

    [[nodiscard]] bool yonetim() const { return mod_ == 1; }
    // The quantity on hand by card id, 0 for a card without movements.
    [[nodiscard]] double bakiye(qint64 stokId) const { return bakiyeler_->value(stokId); }

    // The picker as a dialog page with the caller's search text.
    static QCoro::Task<std::optional<QList<EntStok>>> sec(QString aranan);

    // "1.234,50 $ / Adet": the price, its currency sign and the unit.
    [[nodiscard]] static QString fiyatMetni(const EntStok& s);
    // Code, price, category, VAT and brand, blank parts left out.
    [[nodiscard]] static QString altYazi(const EntStok& s);
    // "-3 Adet".
    [[nodiscard]] static QString bakiyeMetni(double miktar, const EntStok& s);

    // The stock card editor for the card (none: a new one) as a dialog page; the list reloads
    // when it closes, saved or not.
    Kit::Gorev yonetimDialog(std::optional<EntStok> stok);

    // The adjustment dialog for the card with its balance: mode 0 count, 1 goods in, 2 goods out;
    // after a save the list loads again, balances included.
    Kit::Gorev _duzelt(EntStok stok, int mod);

    // The bulk currency change: "bos1", "bos2" (only cards without a currency) or "tum1", "tum2".
    Kit::Gorev _topluDoviz(QString secim);

private:
    QCoro::Task<QList<EntStok>> verileriGetir();
    static QCoro::Task<QList<EntStok>> getir(QString aranan, bool bakiyeli, std::shared_ptr<SayiHaritasi> bakiyeler);

    int mod_;
    std::shared_ptr<SayiHaritasi> bakiyeler_ = std::make_shared<SayiHaritasi>();
};
