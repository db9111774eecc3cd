// The baseline of bench_startup: a window of 1280×720 that shows one line of text in a label, so
// that the font database and one font are loaded, and says "frame" when the label is painted.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class IlkKare : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && obj->objectName() == QLatin1String("satir")) {
            std::fputs("frame\n", stdout);
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 720);
    window.move(10, 10);
    IlkKare filtre;
    app.installEventFilter(&filtre);
    auto* l = new QVBoxLayout(&window);
    auto* satir = new QLabel(QStringLiteral("Velor Dervo — Kullanıcı Girişi"), &window);
    satir->setObjectName(QStringLiteral("satir"));
    l->addWidget(satir, 0, Qt::AlignCenter);
    window.show();
    return app.exec();
}
