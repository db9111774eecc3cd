#pragma once

// The password dialog and the sessions page on a shown navigator, against the fake server,
// driven like a user.
#include "net/ortam.h"

#include "library/classes/showdialogs.h"
#include "library/classes/snackbar.h"

#include <QLabel>
#include <QTest>

namespace ayarlarortam {

using namespace testortam;

inline QString k(const char* a) { return QString::fromLatin1(a); }

class AyarlarOrtami : public Ortam {
protected:
    template <class T = QWidget>
    T* bul(const QString& ad) const
    {
        for (QWidget* r : nav->routes()) {
            if (r->objectName() == ad) return qobject_cast<T*>(r);
            if (auto* w = r->findChild<T*>(ad)) return w;
        }
        return nullptr;
    }
    // A shown widget of that name in the top route.
    template <class T = QWidget>
    T* ustte(const QString& ad) const
    {
        QWidget* top = nav->top();
        return top ? top->findChild<T*>(ad) : nullptr;
    }
    static void tikla(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Alerts seen so far, answered with "Tamam".
    bool bekleyin(const std::function<bool()>& kosul, int ms = 20000) { return bekle(kosul, &gozcu, ms); }

    [[nodiscard]] QString snackMetni() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->mesaj() : QString();
    }
    [[nodiscard]] QColor snackRengi() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->renk() : QColor();
    }
};

}  // namespace ayarlarortam
