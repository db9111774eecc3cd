#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.kasa.h"

class ListeKartListesi;
class QLabel;

// The register definitions: every register, active or not; add, edit, delete without movements.
class KasaTanimlari : public ListeSayfasi<EntKasa> {
    Q_OBJECT
public:
    explicit KasaTanimlari(QWidget* parent = nullptr);
    [[nodiscard]] const QList<EntKasa>& kasalar() const { return model()->kayitlar(); }
    // The register cards ("kasaListesi").
    [[nodiscard]] ListeKartListesi* liste() const;
    Kit::Gorev _duzenle(std::optional<EntKasa> kasa);
    Kit::Gorev _sil(EntKasa kasa);

    // What a register's card shows; the delete button only for writers, on a register without
    // movements.
    [[nodiscard]] static KartGorunumu kart(const EntKasa& k, bool yazar);

protected:
    // The page holds the keyboard when it opens (F5 works at once); Tab goes to the header's
    // controls, then to the cards.
    QWidget* ilkOdak() const override { return nullptr; }

private:
    void ozetiYaz(const QList<EntKasa>& kasalar);

    bool yazar_ = false;
    QWidget* ozet_ = nullptr;
    QLabel* ozetAktif_ = nullptr;
    QLabel* ozetPasif_ = nullptr;
    QLabel* ozetToplam_ = nullptr;
};
