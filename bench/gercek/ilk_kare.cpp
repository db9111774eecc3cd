// Preloaded (LD_PRELOAD) into a program by bench_gercek_baslangic: at the first paint of a widget
// inside the one named VELOR_ILK_KARE_HEDEF (the app's root "MyApp", the baseline's label
// "satir") on the shown window, writes "frame" on stdout and ends the process, as the programs of
// bench_startup do.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

namespace {

class IlkKare : public QObject {
public:
    explicit IlkKare(QByteArray hedef) : hedef_(std::move(hedef)) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        // A frame rendered off screen (the engine renders a hidden view once before the host
        // shows its window) is not yet the window's.
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->isVisible()) return false;
        for (QObject* o = obj; o; o = o->parent()) {
            if (o->objectName() == QLatin1String(hedef_)) {
                const char satir[] = "frame\n";
                if (write(STDOUT_FILENO, satir, sizeof satir - 1) < 0) _exit(1);
                _exit(0);
            }
        }
        return false;
    }

private:
    QByteArray hedef_;
};

void kur()
{
    const QByteArray hedef = qgetenv("VELOR_ILK_KARE_HEDEF");
    if (hedef.isEmpty()) return;
    QCoreApplication::instance()->installEventFilter(new IlkKare(hedef));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(kur)
