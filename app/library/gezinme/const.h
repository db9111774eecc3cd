#pragma once

#include <QPointer>
#include <QObject>

class QAbstractScrollArea;
class QWidget;
class Navigator;
class DrawerMenu;
class Anasayfa;

// A process-wide handle to a live widget; null while none is attached or after it died.
// Usable with an incomplete T: attach() is only instantiated where T is complete.
template <class T>
class GlobalKey {
public:
    T* currentState() const { return guard_ ? static_cast<T*>(raw_) : nullptr; }
    void attach(T* state)
    {
        guard_ = state;  // needs T complete here only
        raw_ = state;
    }
    void detach(const void* state)
    {
        if (raw_ == state) {
            guard_ = nullptr;
            raw_ = nullptr;
        }
    }

private:
    QPointer<QObject> guard_;
    void* raw_ = nullptr;
};

GlobalKey<Navigator>& navigatorKey();
GlobalKey<DrawerMenu>& drawerKey();
GlobalKey<Anasayfa>& anasayfaKey();

// Width tests on the logical width of the root window (the navigator the context sits in, else
// the current navigator). Evaluated anew at every call.
bool platformMobil(const QWidget* context = nullptr);    // width < 770
bool platformDesktop(const QWidget* context = nullptr);  // width > 1200
bool platformMobilGenislik(int width);
bool platformDesktopGenislik(int width);

// Left-mouse drag scrolls the area. enableDragScrollEverywhere() does it for every list and
// scroll area of the application (text editors excluded: dragging there selects text).
void enableDragScroll(QAbstractScrollArea* area);
void enableDragScrollEverywhere();
