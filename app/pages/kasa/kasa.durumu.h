#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.kasa.h"

class ListeKartListesi;
class QLabel;

// Overview of the active registers: the total and one card per register, which opens its movements.
class KasaDurumu : public ListeSayfasi<EntKasa> {
    Q_OBJECT
public:
    explicit KasaDurumu(QWidget* parent = nullptr);
    [[nodiscard]] const QList<EntKasa>& kasalar() const { return model()->kayitlar(); }
    // The register cards ("kasaListesi").
    [[nodiscard]] ListeKartListesi* liste() const;

    // What a register's card shows: its balance, red below zero, and the way to its movements.
    [[nodiscard]] static KartGorunumu kart(const EntKasa& k);

protected:
    // The page holds the keyboard when it opens (F5 works at once); Tab goes to the header's
    // controls, then to the cards.
    QWidget* ilkOdak() const override { return nullptr; }

private:
    Kit::Gorev _aktar();
    Kit::Gorev _tanimla();

    QLabel* toplam_ = nullptr;
};
