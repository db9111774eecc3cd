#pragma once

#include "library/models/ent.sayfa.h"

#include <QAbstractButton>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QScrollBar;
class QVariantAnimation;
class QVBoxLayout;

// One drawer entry: an icon and a title; selected entries are filled with the accent colour.
class DrawerMenuItem : public QAbstractButton {
    Q_OBJECT
public:
    DrawerMenuItem(const QString& baslik, const QString& ikon, const QString& seciliIkon,
                   const QColor& renk, int girinti, QWidget* parent = nullptr);

    void setSecili(bool secili);
    [[nodiscard]] bool secili() const { return secili_; }
    [[nodiscard]] QString baslik() const { return text(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QString ikon_;
    QString seciliIkon_;
    QColor renk_;
    int girinti_;
    bool secili_ = false;
    bool uzerinde_ = false;
    qreal dolgu_ = 0;  // 0 plain, 1 filled; animated
    QVariantAnimation* anim_;
};

// An expandable menu group: a header row and, while open, one entry per page.
class DrawerGrup : public QWidget {
    Q_OBJECT
public:
    DrawerGrup(const EntMenuGrup& grup, QWidget* parent = nullptr);

    void setAcik(bool acik);
    [[nodiscard]] bool acik() const { return acik_; }
    [[nodiscard]] const QString& modul() const { return modul_; }
    [[nodiscard]] const QList<QPair<EntSayfa, DrawerMenuItem*>>& ogeler() const { return ogeler_; }
    [[nodiscard]] QAbstractButton* baslikDugmesi() const { return baslik_; }

Q_SIGNALS:
    void acikDegisti(bool acik);
    void sayfaSecildi(const EntSayfa& sayfa);

private:
    QString modul_;
    bool acik_ = false;
    QAbstractButton* baslik_;
    QWidget* cocuklar_;
    QList<QPair<EntSayfa, DrawerMenuItem*>> ogeler_;
};

// The home shell's menu: company header, "Anasayfa", the groups the user may see, the version
// line and sign-out. It keeps no data of its own but the open groups; every rebuild reads the
// shown page from the home shell (anasayfaKey), the menu registry and the stored logo.
class DrawerMenu : public QWidget {
    Q_OBJECT
public:
    explicit DrawerMenu(QWidget* parent = nullptr);
    ~DrawerMenu() override;

    // Redraw from the home shell, the registry and the stored settings.
    void yenile();
    // The host's stop the drawer's come right after in the Tab order (the app bar's last), kept
    // when the list is built again; none: they only keep their own order.
    void setTabOncesi(QWidget* w);

    // Logo badge width for a stored "firmaLogo" text.
    [[nodiscard]] static int rozetGenisligi(const QString& firmaLogo) { return firmaLogo.isEmpty() ? 58 : 116; }
    // The stored logo as a picture; null when the text is empty, not Base64 or not an image.
    [[nodiscard]] static QPixmap logoCoz(const QString& firmaLogo);

Q_SIGNALS:
    // The sliding drawer should close (a page was chosen while the window is not wide).
    void kapatIstendi();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void cubuguKur();
    void gorunurYap(DrawerGrup* grup);
    void _sayfaSec(const std::optional<EntSayfa>& sayfa);
    void _cikisYap();
    QWidget* _baslik();
    void _firmaLogo(const QString& firmaLogo);
    QLabel* _menuBaslik(QWidget* parent);
    void listeyiKur(const QList<EntMenuGrup>& gruplar);
    void tabSirasiniKur();
    [[nodiscard]] std::optional<int> gosterilenId() const;

    QWidget* rozet_ = nullptr;
    QLabel* logo_ = nullptr;
    QScrollArea* kaydirma_ = nullptr;
    QScrollBar* cubuk_ = nullptr;  // over the entries' right margin
    QPointer<QWidget> liste_;
    DrawerMenuItem* anasayfaItem_ = nullptr;
    DrawerMenuItem* cikis_ = nullptr;
    QList<DrawerGrup*> gruplar_;
    QPointer<QWidget> tabOncesi_;
    QString imza_;         // what the list was built from; a different one rebuilds it
    QString logoMetni_;
    bool logoKuruldu_ = false;
    QSet<QString> acikGruplar_;
    std::optional<int> sonGosterilen_;  // the page shown at the last redraw; none for the dashboard, and before the first
};
