#pragma once

#include "library/kit/kayit.formu.h"
#include "library/kit/kit.h"
#include "library/models/ent.fiyat.listesi.h"

#include <QColor>
#include <QList>
#include <QPair>

class QPushButton;

// The price lists of the company as cards with their badges; a card opens the list's prices.
// Editing and deleting lists is offered only to stock writers: the card's menu button, its row
// menu (right click, the menu key, a long press) and Delete.
class FiyatListeleri : public ListeSayfasi<EntFiyatListesi> {
    Q_OBJECT
public:
    explicit FiyatListeleri(QWidget* parent = nullptr);

    // Badges of a card, in order: text and colour.
    [[nodiscard]] static QList<QPair<QString, QColor>> rozetler(const EntFiyatListesi& l);
    // The text of the delete question.
    [[nodiscard]] static QString silmeMetni(const EntFiyatListesi& l);

    [[nodiscard]] const QList<EntFiyatListesi>& listeler() const { return model()->kayitlar(); }
    [[nodiscard]] bool yazar() const { return yazar_; }
    // Where a card's menu button (or its open button) sits in the view; empty when not offered.
    [[nodiscard]] QRect kartDugmesi(int row, bool menu) const;

    Kit::Gorev _ac(EntFiyatListesi liste);
    Kit::Gorev _duzenle(std::optional<EntFiyatListesi> liste);
    Kit::Gorev _sil(EntFiyatListesi liste);
    // The card's menu at a global position.
    void menuAc(const EntFiyatListesi& liste, const QPoint& yer);

private:
    QPushButton* yeni_ = nullptr;
    bool yazar_ = false;
};

// The list's header editor on its own copy of the list; closes with true once the server saved
// it. Its refusals come as red snack bars over it.
class FiyatListesiDialog : public KayitFormu<EntFiyatListesi> {
public:
    explicit FiyatListesiDialog(const std::optional<EntFiyatListesi>& liste, QWidget* parent = nullptr);
};
