#pragma once

#include "library/kit/gorev.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>

#include <functional>

class DaireselGosterge;
class QAbstractButton;
class QPushButton;
class QWidget;

namespace Kit {

// An action carried out one at a time: from the first press until it ends, its buttons are
// disabled, the first one shows a small progress circle in its icon's place, the widgets named
// with kilitle() are disabled too, and further presses (a double click, Enter twice) are dropped.
// Made as a child of the page, it ends quietly with it.
//
//   auto* gonder = new Kit::TekIslem(this, [this]() -> QCoro::Task<void> { co_await gonderIs(); });
//   gonder->dugme(gonderButonu);
//   gonder->kilitle(satirlar_);
//   connect(kutu, &QLineEdit::returnPressed, gonder, &Kit::TekIslem::calistir);
class TekIslem : public QObject {
    Q_OBJECT
public:
    TekIslem(QObject* parent, std::function<QCoro::Task<void>()> is);

    // A button that starts the action. With `gosterge` the circle shows on it while it runs.
    void dugme(QAbstractButton* b, bool gosterge = true);
    // Disabled while the action runs, enabled again after (unless disabled before it started).
    void kilitle(QWidget* w);
    [[nodiscard]] bool calisiyor() const { return calisiyor_; }

public Q_SLOTS:
    // Starts the action unless it runs already.
    void calistir();

Q_SIGNALS:
    void basladi();
    void bitti();

private:
    Gorev calistirIs();
    void goster(bool on);

    std::function<QCoro::Task<void>()> is_;
    QList<QPointer<QAbstractButton>> dugmeler_;
    QList<QPointer<QWidget>> kilitli_;
    QList<QPointer<QWidget>> kapatilan_;
    QPointer<QPushButton> gostergeli_;
    DaireselGosterge* gosterge_ = nullptr;
    bool calisiyor_ = false;
};

// The progress circle of a busy button, in the icon's place (the icon hidden meanwhile).
// `gosterge` is a child of the button; `ikon` is the icon to put back.
void mesgulDugme(QPushButton* b, DaireselGosterge* gosterge, const QIcon& ikon, bool mesgul);

}  // namespace Kit
