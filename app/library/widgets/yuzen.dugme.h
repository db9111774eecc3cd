#pragma once

#include <QPushButton>

class QAbstractScrollArea;

// The floating action button ("+ Yeni Kasa"): the app style sheet's "fab" role, kept at the
// bottom right of its parent over the content, following the parent's size. A list under it
// keeps free room below its last row (birakYer), so the button never covers a card.
//   auto* b = new YuzenDugme(QStringLiteral("Yeni Kasa"), QStringLiteral("add"), sayfa);
//   b->birakYer(liste);
//   connect(b, &QPushButton::clicked, ...);
class YuzenDugme : public QPushButton {
    Q_OBJECT
public:
    YuzenDugme(const QString& metin, const QString& ikon, QWidget* parent);

    // The scroll area (a list) whose end the button would cover: its viewport ends above it.
    void birakYer(QAbstractScrollArea* alan);
    // Distance from the parent's right and bottom edges.
    [[nodiscard]] static int kenarPayi();
    // Every list of `sayfa` whose end lies under `dugme` (a button floating over it) leaves that
    // much room after its last row, with a gap, so the last row and its right-hand figures can
    // scroll clear of the button: a card list below its last card (the cards still scroll under
    // the button), another scroll area ends above it. Lists shown later (a load's content) get
    // it when they show. Called by the floating buttons themselves.
    static void listelereYerAc(QWidget* dugme, QWidget* sayfa);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void yerlestir();
    QAbstractScrollArea* alan_ = nullptr;
};
