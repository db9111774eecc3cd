#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.kasa.h"

class ListeKartListesi;
class QComboBox;

// The movements of one register, or of all (kasaId 0), with the undo of transfers.
class KasaHareketleri : public ListeSayfasi<EntKasaHareket> {
    Q_OBJECT
public:
    explicit KasaHareketleri(qint64 kasaId, QWidget* parent = nullptr);
    [[nodiscard]] qint64 kasaId() const { return kasaId_; }
    [[nodiscard]] const QList<EntKasaHareket>& hareketler() const { return model()->kayitlar(); }
    // The movement cards ("hareketListesi").
    [[nodiscard]] ListeKartListesi* liste() const;
    [[nodiscard]] QComboBox* filtre() const { return filtre_; }
    Kit::Gorev _virmanGeriAl(EntKasaHareket h);

protected:
    // The page holds the keyboard when it opens (F5 works at once); Tab goes to the header's
    // controls, then to the cards.
    QWidget* ilkOdak() const override { return nullptr; }

private:
    void filtreyiKur();

    qint64 kasaId_;
    bool filtreYuklendi_ = false;
    QList<EntKasa> kasalar_;
    QComboBox* filtre_ = nullptr;
};
