#pragma once

#include "library/kit/duzenleme.sayfasi.h"

#include <QCoro/QCoroTask>

class QWidget;

// The signed-in user's own password change, a compact form shown as a dialog over the caller.
// Objects: "mevcutSifre", "yeniSifre", "yeniSifreTekrar", "sifreleriGoster", "formHatasi"
// (the checks' message), "vazgec", "degistir".
class SifreDegistirDialog : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit SifreDegistirDialog(QWidget* parent = nullptr);

    // Shows the dialog over the caller's navigator; completes when it closes (a tap outside
    // closes it too, even while the change is on its way). Carries no result.
    static QCoro::Task<void> ac(QWidget* baglam);

private:
    struct Sifreler {
        QString mevcut;
        QString yeni;
        QString tekrar;
    };
    Sifreler sifreler_;
};
