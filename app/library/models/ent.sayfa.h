#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// One menu page. `sayfa` builds the page afresh at every choice, so each entry gets a page
// state of its own even when two entries show one page class with different settings.
struct EntSayfa {
    int id = 0;
    QString baslik;
    QString ikon; // glyph name of the icon font (library/theme/ikon.h)
    std::function<QWidget*()> sayfa;
};

// One menu group; `modul` is also the permission module of its pages.
struct EntMenuGrup {
    QString baslik;
    QString ikon;
    QList<EntSayfa> sayfalar;
    QString modul;
};
