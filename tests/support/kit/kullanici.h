#pragma once

// Using the screens as a user does: find a control by objectName, click it, type into it, press
// a key, and reach the dialog or alert on top of the navigator and its buttons.

#include "bekle.h"

#include "library/classes/navigator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace testortam {

inline QString k(const char* a) { return QString::fromLatin1(a); }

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

// The alert on top, or nothing.
inline std::optional<Uyari> ustUyari()
{
    Navigator* nav = Navigator::current();
    if (!nav || !uyariMi(nav->top())) return std::nullopt;
    return uyariOku(nav->top());
}

// A user can only click what is on screen.
inline void tikla(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Presses the button of that name in the dialog on top ("tamam", "evet", "hayir", "vazgec").
inline void butonaBas(const char* ad)
{
    QWidget* d = ustDialog();
    ASSERT_NE(d, nullptr) << "no dialog on top";
    auto* b = d->findChild<QPushButton*>(k(ad));
    ASSERT_NE(b, nullptr) << ad;
    tikla(b);
}

inline void tusaBas(QWidget* w, Qt::Key tus, Qt::KeyboardModifiers ek = Qt::NoModifier)
{
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, tus, ek);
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

// Replaces the text of a line edit (or of the one inside w) as a user would.
inline void yaz(QWidget* w, const QString& metin)
{
    ASSERT_NE(w, nullptr);
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e) e = w->findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr) << w->objectName().toStdString();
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
