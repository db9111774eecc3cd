#pragma once

#include <QAbstractButton>
#include <QWidget>

// The user menu button of the app bar: a white circle with the initials and, in the wide
// layout, the full name and a drop-down arrow.
class KullaniciMenuButonu : public QAbstractButton {
    Q_OBJECT
public:
    explicit KullaniciMenuButonu(QWidget* parent = nullptr);

    void ayarla(const QString& basHarfler, const QString& adSoyadi, bool genis);
    [[nodiscard]] QString basHarfler() const { return basHarfler_; }
    [[nodiscard]] QString adSoyadi() const { return adSoyadi_; }
    [[nodiscard]] bool genis() const { return genis_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString basHarfler_;
    QString adSoyadi_;
    bool genis_ = false;
};

// The pop-up of the user menu: a header with the user, then the password, sessions and
// sign-out entries. A chosen entry closes its route with the entry's value. As any pop-up menu,
// it takes the keyboard when it opens: Up and Down walk its entries round, Enter and Space act.
class KullaniciMenu : public QWidget {
    Q_OBJECT
public:
    enum Deger { cikis = 1, sifre = 2, oturumlar = 3 };

    KullaniciMenu(const QString& basHarfler, const QString& adSoyadi, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<QAbstractButton*> ogeler_;
};
