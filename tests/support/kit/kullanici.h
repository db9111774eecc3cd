#pragma once

// Using the screens as a user does: find a control by objectName, click it, type into it, press
// a key, click a row of a list, pick a menu entry, and reach the dialog or alert on top of the
// navigator and its buttons. Strict: a user reaches only what is on screen, so clicking or
// typing into a hidden or disabled widget, or a row out of sight, fails the test with its name.

#include "bekle.h"

#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testortam {

inline QString k(const char* a) { return QString::fromUtf8(a); }

// A widget as failure messages name it: its objectName, else its class.
inline std::string adi(const QObject* w)
{
    if (!w) return "(none)";
    const QString ad = w->objectName();
    return ad.isEmpty() ? std::string(w->metaObject()->className()) : ad.toStdString();
}

// The widget of that name in the current navigator, top route first (alerts and overlays may
// sit above the page); a route's own name counts too. Without a navigator: any top-level window.
template<class T = QWidget>
T* bul(const QString& ad)
{
    if (Navigator* nav = Navigator::current()) {
        const QList<QWidget*> rotalar = nav->routes();
        for (auto it = rotalar.crbegin(); it != rotalar.crend(); ++it) {
            if ((*it)->objectName() == ad)
                if (auto* w = qobject_cast<T*>(*it)) return w;
            if (auto* w = (*it)->findChild<T*>(ad)) return w;
        }
        return nullptr;
    }
    for (QWidget* pencere : QApplication::topLevelWidgets()) {
        if (pencere->objectName() == ad)
            if (auto* w = qobject_cast<T*>(pencere)) return w;
        if (auto* w = pencere->findChild<T*>(ad)) return w;
    }
    return nullptr;
}
template<class T = QWidget>
T* bul(const char* ad)
{
    return bul<T>(k(ad));
}

// The shown widget of that name, top route first: what a user can see (nothing while hidden).
template<class T = QWidget>
T* gorunen(const QString& ad)
{
    const auto ilkGorunen = [&ad](QWidget* kok) -> T* {
        if (kok->objectName() == ad)
            if (auto* w = qobject_cast<T*>(kok); w && w->isVisible()) return w;
        for (T* w : kok->findChildren<T*>(ad))
            if (w->isVisible()) return w;
        return nullptr;
    };
    if (Navigator* nav = Navigator::current()) {
        const QList<QWidget*> rotalar = nav->routes();
        for (auto it = rotalar.crbegin(); it != rotalar.crend(); ++it)
            if (T* w = ilkGorunen(*it)) return w;
        return nullptr;
    }
    for (QWidget* pencere : QApplication::topLevelWidgets())
        if (T* w = ilkGorunen(pencere)) return w;
    return nullptr;
}
template<class T = QWidget>
T* gorunen(const char* ad)
{
    return gorunen<T>(k(ad));
}

// The widget of that name in the top route only.
template<class T = QWidget>
T* ustte(const QString& ad)
{
    Navigator* nav = Navigator::current();
    QWidget* top = nav ? nav->top() : nullptr;
    return top ? top->findChild<T*>(ad) : nullptr;
}
template<class T = QWidget>
T* ustte(const char* ad)
{
    return ustte<T>(k(ad));
}

// The content of the top route when it is a dialog (an alert, a dialog page, a picker).
inline QWidget* ustDialog()
{
    Navigator* nav = Navigator::current();
    QWidget* top = nav ? nav->top() : nullptr;
    return top && Navigator::isDialogRoute(top) ? Navigator::contentOf(top) : nullptr;
}

// The content of the top route when it is the one named `ad` (an alert or an overlay above it
// hides it).
inline QWidget* ustDialog(const QString& ad)
{
    Navigator* nav = Navigator::current();
    QWidget* c = nav ? icerik(nav->top()) : nullptr;
    return c && c->objectName() == ad ? c : nullptr;
}
inline QWidget* ustDialog(const char* ad) { return ustDialog(k(ad)); }

// The content of the open route named `ad`, wherever it sits (a loading overlay or an alert may be
// above it).
inline QWidget* acikIcerik(const QString& ad)
{
    Navigator* nav = Navigator::current();
    if (!nav) return nullptr;
    for (QWidget* r : nav->routes())
        if (QWidget* c = icerik(r); c && c->objectName() == ad) return c;
    return nullptr;
}
inline QWidget* acikIcerik(const char* ad) { return acikIcerik(k(ad)); }

// The alert on top, or nothing.
inline std::optional<Uyari> ustUyari()
{
    Navigator* nav = Navigator::current();
    if (!nav || !uyariMi(nav->top())) return std::nullopt;
    return uyariOku(nav->top());
}

// A user can only click what is on screen and can be pressed.
inline void tikla(QWidget* w, Qt::MouseButton tus = Qt::LeftButton)
{
    ASSERT_NE(w, nullptr) << "no widget to click";
    ASSERT_TRUE(w->isVisible()) << adi(w) << " is not on screen";
    ASSERT_TRUE(w->isEnabled()) << adi(w) << " is disabled";
    QTest::mouseClick(w, tus, {}, w->rect().center());
}

// A check box or switch pressed on its box at the left, where a user clicks it (a wide one does
// not take a click beside its text).
inline void kutusunaTikla(QWidget* w)
{
    ASSERT_NE(w, nullptr) << "no box to click";
    ASSERT_TRUE(w->isVisible()) << adi(w) << " is not on screen";
    ASSERT_TRUE(w->isEnabled()) << adi(w) << " is disabled";
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}

// Another press on a control on screen that may have gone off meanwhile (a double click on a
// save button, a second press while it saves): shown, and pressed whatever its state.
inline void yineTikla(QWidget* w)
{
    ASSERT_NE(w, nullptr) << "no widget to click";
    ASSERT_TRUE(w->isVisible()) << adi(w) << " is not on screen";
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A click at point p of a list's or table's viewport. The view must be on screen and enabled
// and p within its visible area; a widget open there (an editor, a card's panel) takes the
// click, as on screen.
inline void noktayaTikla(QAbstractItemView* v, QPoint p, Qt::MouseButton tus = Qt::LeftButton)
{
    ASSERT_NE(v, nullptr) << "no view to click";
    ASSERT_TRUE(v->isVisible()) << adi(v) << " is not on screen";
    ASSERT_TRUE(v->isEnabled()) << adi(v) << " is disabled";
    QWidget* vp = v->viewport();
    ASSERT_TRUE(vp->rect().contains(p)) << adi(v) << ": the point (" << p.x() << ", " << p.y()
                                        << ") is out of sight";
    QWidget* hedef = vp->childAt(p);
    if (!hedef || !hedef->isVisible()) hedef = vp;
    QTest::mouseClick(hedef, tus, {}, hedef->mapFrom(vp, p));
}

// Clicks a row (an index of a table) at its middle, or at `fark` from its top-left; the row
// must be in sight (scroll it there first, as a user does).
inline void satiraTikla(QAbstractItemView* v, const QModelIndex& i, QPoint fark = {}, Qt::MouseButton tus = Qt::LeftButton)
{
    ASSERT_NE(v, nullptr) << "no view to click";
    ASSERT_TRUE(i.isValid()) << adi(v) << ": no such row";
    const QRect r = v->visualRect(i);
    ASSERT_FALSE(r.isEmpty()) << adi(v) << ": row " << i.row() << " is not laid out";
    const QRect gorunen = r.intersected(v->viewport()->rect());
    ASSERT_FALSE(gorunen.isEmpty()) << adi(v) << ": row " << i.row() << " is out of sight";
    noktayaTikla(v, fark.isNull() ? gorunen.center() : r.topLeft() + fark, tus);
}
inline void satiraTikla(QAbstractItemView* v, int satir, QPoint fark = {}, Qt::MouseButton tus = Qt::LeftButton)
{
    ASSERT_NE(v, nullptr) << "no view to click";
    ASSERT_NE(v->model(), nullptr) << adi(v) << " has no model";
    satiraTikla(v, v->model()->index(satir, 0), fark, tus);
}

// A right click on a row in sight, as a user asks for its menu.
inline void satiraSagTikla(QAbstractItemView* v, int satir)
{
    ASSERT_NE(v, nullptr) << "no view to click";
    ASSERT_TRUE(v->isVisible()) << adi(v) << " is not on screen";
    ASSERT_TRUE(v->isEnabled()) << adi(v) << " is disabled";
    const QModelIndex i = v->model() ? v->model()->index(satir, 0) : QModelIndex();
    ASSERT_TRUE(i.isValid()) << adi(v) << ": no row " << satir;
    const QRect r = v->visualRect(i).intersected(v->viewport()->rect());
    ASSERT_FALSE(r.isEmpty()) << adi(v) << ": row " << satir << " is out of sight";
    QWidget* vp = v->viewport();
    QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), vp->mapToGlobal(r.center()));
    QApplication::sendEvent(vp, &e);
}

// The popup menu on screen, if any.
inline QMenu* acikMenu()
{
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()); m && m->isVisible()) return m;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
    return nullptr;
}

// Picks the entry with that text (or objectName) of the menu on screen with a click on it; the
// entry must be shown and enabled. The menu comes in on the next turns: it is waited for.
inline void menudenSec(const QString& giris, int ms = 5000)
{
    QMenu* m = nullptr;
    ASSERT_TRUE(bekle([&] { return (m = acikMenu()) != nullptr; }, ms)) << "no menu on screen";
    QAction* secilen = nullptr;
    for (QAction* a : m->actions())
        if (a->text() == giris || a->objectName() == giris) secilen = a;
    ASSERT_NE(secilen, nullptr) << adi(m) << " has no entry " << giris.toStdString();
    ASSERT_TRUE(secilen->isVisible()) << giris.toStdString() << " is not shown";
    ASSERT_TRUE(secilen->isEnabled()) << giris.toStdString() << " is disabled";
    const QRect r = m->actionGeometry(secilen);
    ASSERT_FALSE(r.isEmpty()) << giris.toStdString() << " is not laid out";
    QTest::mouseClick(m, Qt::LeftButton, {}, r.center());
    // The offscreen platform leaves the window inactive after a popup; a desktop gives it back.
    if (Navigator* nav = Navigator::current()) {
        nav->activateWindow();
        QApplication::setActiveWindow(nav);
    }
}

// Snack bar on screen: its text ("" when none) and colour.
inline QString snackMetni()
{
    SnackBar* bar = ShowDialogs::instance().currentSnackBar();
    return bar ? bar->mesaj() : QString();
}
inline QColor snackRengi()
{
    SnackBar* bar = ShowDialogs::instance().currentSnackBar();
    return bar ? bar->renk() : QColor();
}

// The text of the shown label of that name; "<yok: name>" when none is shown.
inline QString etiket(const QString& ad)
{
    auto* l = gorunen<QLabel>(ad);
    return l ? l->text() : QStringLiteral("<yok: %1>").arg(ad);
}
inline QString etiket(const char* ad) { return etiket(k(ad)); }

// Presses the button of that name in the dialog on top ("tamam", "evet", "hayir", "vazgec").
inline void butonaBas(const char* ad)
{
    QWidget* d = ustDialog();
    ASSERT_NE(d, nullptr) << "no dialog on top";
    auto* b = d->findChild<QPushButton*>(k(ad));
    ASSERT_NE(b, nullptr) << ad;
    tikla(b);
}

// A key on a widget on screen.
inline void tusaBas(QWidget* w, Qt::Key tus, Qt::KeyboardModifiers ek = Qt::NoModifier)
{
    ASSERT_NE(w, nullptr) << "no widget for the key";
    ASSERT_TRUE(w->isVisible()) << adi(w) << " is not on screen";
    QTest::keyClick(w, tus, ek);
}

// Tab from the first of `sira` to the last, a stop each, then Shift+Tab back to the first: the
// order a user walks. A failure names the step and the widget the keyboard reached.
inline void tabSirasi(const std::vector<QWidget*>& sira)
{
    ASSERT_FALSE(sira.empty());
    ASSERT_NE(sira.front(), nullptr);
    sira.front()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(bekle([&] { return QApplication::focusWidget() == sira.front(); })) << adi(QApplication::focusWidget());
    for (size_t i = 1; i < sira.size(); ++i) {
        tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), sira[i])
            << "Tab " << i << ": " << adi(QApplication::focusWidget()) << " instead of " << adi(sira[i]);
    }
    for (size_t i = sira.size() - 1; i-- > 0;) {
        tusaBas(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), sira[i])
            << "Shift+Tab " << i << ": " << adi(QApplication::focusWidget()) << " instead of " << adi(sira[i]);
    }
}

// Types text key by key; QTest's own typing refuses letters outside ASCII (ç, Ş).
inline void harfleriYaz(QWidget* w, const QString& metin)
{
    for (const QChar c : metin) {
        const QString t(c);
        const int key = c.unicode() < 0x80 ? int(c.toUpper().unicode()) : 0;
        QKeyEvent basma(QEvent::KeyPress, key, Qt::NoModifier, t);
        QKeyEvent birakma(QEvent::KeyRelease, key, Qt::NoModifier, t);
        QApplication::sendEvent(w, &basma);
        QApplication::sendEvent(w, &birakma);
    }
}

// Replaces the text of a line edit (or of the one inside w) as a user would; the field must be
// on screen and enabled.
inline void yaz(QWidget* w, const QString& metin)
{
    ASSERT_NE(w, nullptr) << "no field to type into";
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e) e = w->findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr) << adi(w) << " has no line edit";
    ASSERT_TRUE(e->isVisible()) << adi(w) << " is not on screen";
    ASSERT_TRUE(e->isEnabled()) << adi(w) << " is disabled";
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    harfleriYaz(e, metin);
}

// A shown, active window to put controls in, so focus and clicks behave as on screen.
struct TestPenceresi {
    QWidget pencere;
    QVBoxLayout* duzen = new QVBoxLayout(&pencere);

    explicit TestPenceresi(int genislik = 400) { pencere.resize(genislik, 300); }

    template<class W>
    W* ekle(W* w)
    {
        duzen->addWidget(w);
        return w;
    }

    bool goster()
    {
        pencere.show();
        pencere.activateWindow();
        QApplication::setActiveWindow(&pencere);
        return QTest::qWaitForWindowExposed(&pencere) && QTest::qWaitForWindowActive(&pencere);
    }
};

}  // namespace testortam
