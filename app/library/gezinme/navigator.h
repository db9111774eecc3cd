#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class NavigatorRoute;

// Content of a route that may hold unsaved work (an editor). The navigator asks it before the
// route goes by a tap outside, by Escape without a cancel button, or with the window's close.
class KapanmaKorumasi {
public:
    virtual ~KapanmaKorumasi() = default;
    // Nothing may close it now (a save is on its way): taps outside and Escape do nothing.
    [[nodiscard]] virtual bool kapanmaEngelli() const { return false; }
    // It has something to lose: kapanabilir() must be asked first.
    [[nodiscard]] virtual bool sorulmali() const = 0;
    // Asks the user; true when the route may go (the work saved or dropped).
    virtual QCoro::Task<bool> kapanabilir() = 0;
};

// A page that F5 reloads. An F5 that nothing inside the top page route took (the keyboard in
// the drawer, on the route itself after a menu or a pushed page closed, nowhere at all) goes to
// the first such page of that route, the outermost one shown; under a dialog nothing reloads.
class F5Hedefi {
public:
    virtual ~F5Hedefi() = default;
    // It reloads now (it has a load and is shown).
    [[nodiscard]] virtual bool f5Alir() const = 0;
    virtual void f5Yenile() = 0;
};

// The root navigator: a stack of routes laid over the window it fills. Page routes cover it;
// dialog routes sit over a dimming barrier. Everything stays inside this widget: no extra OS
// windows and no nested event loops, so a route's result is awaited with co_await.
//
// Keyboard: the top route holds it (its last focused widget, else its first input). In a dialog
// route Enter presses the focused button or the one set with QPushButton::setDefault(true), and
// Escape presses the button named "vazgec", "hayir" or "iptal", else closes a barrier-dismissible
// dialog with no result.
class Navigator : public QWidget {
    Q_OBJECT
public:
    struct DialogOptions {
        bool barrierDismissible = true;
        // Space kept free around the dialog, recomputed from the navigator's size at every layout.
        // Empty: the default inset of 40 at the sides and 24 above and below.
        std::function<QMargins(const QSize&)> margins;
        // true: the content fills the area inside the margins (dialog pages); false: it is centred
        // at its preferred size, at least minWidth wide.
        bool fill = false;
        int minWidth = 280;
        int maxWidth = 560;
        int radius = 28;
        // false: no card behind the content (the loading overlay shows a bare indicator).
        bool surface = true;
        QColor barrier = QColor(0, 0, 0, 138);
    };

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // The navigator attached to navigatorKey(); a newly created one attaches itself.
    static Navigator* current();
    // The navigator `w` is shown in, else current(): a part of the shell finds the one it lives in.
    static Navigator* of(const QWidget* w);

    // Page route filling the navigator. The result is the value it was closed with, or a null
    // QVariant when it was removed otherwise.
    QCoro::Task<QVariant> push(QWidget* page);
    QCoro::Task<QVariant> pushDialog(QWidget* content, DialogOptions opts);
    // Same as above without waiting: the route widget is returned at once (await it with result()).
    QWidget* pushRoute(QWidget* page);
    QWidget* pushDialogRoute(QWidget* content, DialogOptions opts);
    // The value a route shown by this navigator is closed with.
    QCoro::Task<QVariant> result(QWidget* route);

    void pop(const QVariant& result = {});
    // Closes the route holding routeOrChildOfIt, wherever it sits in the stack.
    bool closeRoute(QWidget* routeOrChildOfIt, const QVariant& result = {});
    void pushReplacement(QWidget* page);
    void pushAndRemoveAll(QWidget* page);

    [[nodiscard]] bool canPop() const;
    [[nodiscard]] QWidget* top() const;
    [[nodiscard]] int depth() const;
    [[nodiscard]] QList<QWidget*> routes() const;
    // The route that holds w, or null.
    [[nodiscard]] QWidget* routeOf(const QWidget* w) const;
    // The content widget the caller pushed for a route (the page or the dialog content).
    [[nodiscard]] static QWidget* contentOf(QWidget* route);
    [[nodiscard]] static bool isDialogRoute(const QWidget* route);

    // Widgets kept above the top page route but below dialogs (snack bars).
    void addOverlay(QWidget* w);

    // A tap outside or Escape on the top dialog: closes it unless its content guards it
    // (KapanmaKorumasi), which is asked first.
    void kapatmayiDene(QWidget* route);
    // Asks every guarded route, top first; true when all may go. The window's close asks this.
    QCoro::Task<bool> hepsiKapanabilir();
    // Waits for the writes on their way, saying so with `bekleniyor`; true when none ran or all
    // ended well, false (said with `tamamlanamadi`; the alert has told what went wrong) otherwise.
    QCoro::Task<bool> yazmalariBekle(QString bekleniyor, QString tamamlanamadi);
    // F5 for the top route: its first F5Hedefi that takes it reloads; nothing when the top route
    // is a dialog whose content is no such page. true when a page reloaded.
    bool f5Gonder();

Q_SIGNALS:
    void routesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class NavigatorRoute;

    NavigatorRoute* adopt(NavigatorRoute* route);
    void removeRoute(NavigatorRoute* route, const QVariant& result);
    void relayout();
    void restack();

    QCoro::Task<void> kapatmayiDeneIs(QPointer<QWidget> route);
    QCoro::Task<void> pencereyiKapatmayiDene();

    QList<NavigatorRoute*> routes_;
    QList<QPointer<QWidget>> overlays_;
    QPointer<QWidget> izlenenPencere_;
    bool pencereSoruyor_ = false;
    bool pencereKapanabilir_ = false;
};
