#pragma once

#include <QPointer>
#include <QWidget>

class DrawerMenu;
class QVariantAnimation;

// The sliding drawer of the narrow layout: a dimming layer over the shell with the drawer
// coming in from the left. Built at each opening and gone once closed, so the drawer inside
// is built afresh from the home state every time.
class CekmeceKatmani : public QWidget {
    Q_OBJECT
public:
    explicit CekmeceKatmani(QWidget* kabuk);

    void ac();
    // Slides out and deletes itself; without animation at once.
    void kapat(bool animasyonlu = true);
    [[nodiscard]] bool kapaniyor() const { return kapaniyor_; }
    [[nodiscard]] DrawerMenu* drawer() const { return drawer_; }

    static constexpr int genislik = 304;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    // Tab and Shift+Tab go round the drawer's entries: the page under the veil is out of reach.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void yerlestir();

    DrawerMenu* drawer_;
    QPointer<QWidget> oncekiOdak_;  // had the keyboard before the drawer opened (the menu button)
    QVariantAnimation* anim_;
    qreal ilerleme_ = 0;
    bool kapaniyor_ = false;
};
