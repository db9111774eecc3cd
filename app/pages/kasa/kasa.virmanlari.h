#pragma once

#include "library/json/json.h"
#include "library/kit/kit.h"

class ListeKartListesi;

// The saved transfers, new ones and their undo.
class KasaVirmanlari : public ListeSayfasi<JsonNesne> {
    Q_OBJECT
public:
    explicit KasaVirmanlari(QWidget* parent = nullptr);
    // The transfer cards ("virmanListesi").
    [[nodiscard]] ListeKartListesi* liste() const;
    Kit::Gorev _yeni();
    Kit::Gorev _geriAl(JsonNesne virman);

    // What a transfer's card shows; the undo button only for writers.
    [[nodiscard]] static KartGorunumu kart(const JsonNesne& o, bool yazar);

protected:
    // The page holds the keyboard when it opens (F5 works at once); Tab goes to the header's
    // controls, then to the cards.
    QWidget* ilkOdak() const override { return nullptr; }

private:
    bool yazar_ = false;
};
