#pragma once

#include <QString>

// The phone mask "(###) ### ## ##": each "#" takes one digit, the other characters are filled in
// lazily, a separator appearing only once the digit after it is typed.
class TelefonMaskesi {
public:
    explicit TelefonMaskesi(QString maske = QStringLiteral("(###) ### ## ##"));

    [[nodiscard]] const QString& maske() const { return maske_; }
    [[nodiscard]] int kapasite() const { return kapasite_; }

    // The digits laid into the mask, up to the last typed one.
    [[nodiscard]] QString bicimle(const QString& rakamlar) const;

    struct Sonuc {
        QString metin;
        int imlec = 0;
    };
    // Turns the user's raw edit of `eski` into masked text. `imlec` is the cursor in `yeni`;
    // `geriSil` tells Backspace from Delete when only a separator was removed, so the digit
    // beside it goes instead and the key is never a no-op.
    [[nodiscard]] Sonuc uygula(const QString& eski, const QString& yeni, int imlec, bool geriSil) const;

private:
    QString maske_;
    int kapasite_ = 0;
};
