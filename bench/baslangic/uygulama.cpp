// The app's side of bench_startup as a program of its own, linked with the app's objects and
// nothing of the benchmark library, as the program has them: a window of 1280×720 runs the
// app's entry and says "frame" when the first widget of the app's root is painted.
#include "main.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class IlkKare : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // The root is covered by its pages, so any painted widget inside it counts.
        if (event->type() != QEvent::Paint) return false;
        for (QObject* o = obj; o; o = o->parent()) {
            if (o->objectName() == QLatin1String("MyApp")) {
                std::fputs("frame\n", stdout);
                std::fflush(stdout);
                _exit(0);
            }
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(1280, 720);
    window.move(10, 10);
    IlkKare filtre;
    app.installEventFilter(&filtre);
    velorAppMain(&window, argc, argv);
    window.show();
    return app.exec();
}
