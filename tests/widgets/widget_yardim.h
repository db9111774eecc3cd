#pragma once

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A shown, active window to put controls in, so focus and clicks behave as on screen.
struct TestPenceresi {
    QWidget pencere;
    QVBoxLayout* duzen = new QVBoxLayout(&pencere);

    explicit TestPenceresi(int genislik = 400) { pencere.resize(genislik, 300); }

    template <class W>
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
