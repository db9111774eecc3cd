/*
 * Creates file dialogs, waits for their answer and cleans up after them, and supplies Turkish
 * texts for them. yeni makes a dialog in the starting folder; calistir opens it, lets acildi
 * adjust the widget version, awaits the answer, deletes the dialog and gives the keyboard back.
 * The folder is not remembered here: the caller passes the chosen file to klasoruHatirla. The
 * translator from eksikCeviriler has an effect only once it is installed in the application.
 */
#include "library/belgeler/dosya.diyalogu.h"

#include "library/depo/localstorage.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QCoro/QCoroSignal>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QTreeView>

#include <coroutine>

namespace DosyaDiyalogu {

namespace {

bool turkceTarihGerekir()
{
    // The program speaks Turkish unless the system is English; a Turkish system writes its own
    // dates in Turkish already.
    const QLocale::Language dil = QLocale::system().language();
    return dil != QLocale::English && dil != QLocale::Turkish;
}

// Resumes the awaiting coroutine on the next turn of the event loop.
struct SonrakiTur {
    bool await_ready() const noexcept { return false; }
    // Even with a delay of zero the timer fires from the event loop, after the signal handler now
    // running has returned. With qApp as context nothing is resumed once the application object is
    // gone.
    void await_suspend(std::coroutine_handle<> h) const { QTimer::singleShot(0, qApp, [h] { h.resume(); }); }
    void await_resume() const noexcept {}
};

// Changes only the displayed text of column 3, the modification date in QFileSystemModel. Other
// columns and roles pass through untouched.
class TurkceTarihler : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == 3) {
            // The index belongs to this proxy, so it is mapped to the source before the file model
            // is asked.
            if (const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale(QLocale::Turkish, QLocale::Turkey).toString(m->lastModified(mapToSource(index)),
                                                                             QStringLiteral("dd.MM.yyyy HH:mm"));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

class EksikCeviriler : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A QTranslator without a loaded catalogue calls itself empty, and installTranslator then
    // reports failure and announces no language change.
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char* baglam, const char* kaynak, const char* ayrim, int n) const override
    {
        Q_UNUSED(ayrim);
        Q_UNUSED(n);
        // A null string makes Qt go on to the next installed translator, so texts of other
        // contexts keep their usual translation.
        if (qstrcmp(baglam, "QAbstractFileIconProvider") != 0) return {};
        static const struct {
            const char* kaynak;
            const char* ceviri;
        } sozluk[] = {{"Folder", "Klasör"}, {"File Folder", "Dosya Klasörü"}, {"Drive", "Sürücü"},
                      {"File", "Dosya"},   {"Alias", "Kısayol"},            {"Shortcut", "Kısayol"},
                      {"%1 File", "%1 Dosyası"}};
        for (const auto& s : sozluk)
            if (qstrcmp(kaynak, s.kaynak) == 0) return QString::fromUtf8(s.ceviri);
        return {};
    }
};

}  // namespace

QString baslangicKlasoru()
{
    const QString son = LocalStorage::instance().getString(QString::fromLatin1(Anahtar::sonKlasor)).value_or(QString());
    if (!son.isEmpty() && QFileInfo(son).isDir()) return son;
    // The system may name a documents folder that does not exist, so it is checked too; the home
    // folder is the last choice.
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!belgeler.isEmpty() && QFileInfo(belgeler).isDir()) return belgeler;
    return QDir::homePath();
}

void klasoruHatirla(const QString& dosyaYolu)
{
    const QString klasor = QFileInfo(dosyaYolu).absolutePath();
    if (!klasor.isEmpty()) LocalStorage::instance().setString(QString::fromLatin1(Anahtar::sonKlasor), klasor);
}

QFileDialog* yeni(const QString& baslik, const QString& filtre)
{
    return new QFileDialog(nullptr, baslik, baslangicKlasoru(), filtre);
}

void acildi(QFileDialog* d)
{
    // The views exist only once the widget dialog is open; a native one has none of them.
    if (!d) return;
    auto* model = d->findChild<QFileSystemModel*>();
    if (!model) return;
    // The type column as wide as its texts ("Excel 2007 spreadsheet" was cut to "Exc…eet"),
    // again for every folder shown; the user may still drag it.
    if (auto* detay = d->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Column 2 is the type column of QFileSystemModel.
        const auto genislet = [detay] { detay->resizeColumnToContents(2); };
        QObject::connect(model, &QFileSystemModel::directoryLoaded, detay, genislet);
        // Run once by hand, as the first folder may have finished loading before the connection
        // was made.
        genislet();
    }
    // A proxy the dialog already has is left in place. The new one has the dialog as parent and is
    // deleted with it.
    if (turkceTarihGerekir() && !d->proxyModel()) d->setProxyModel(new TurkceTarihler(d));
}

QCoro::Task<Cevap> calistir(QFileDialog* d)
{
    // Noted before open(), which moves the focus into the dialog. The pointers are guarded because
    // the widget or its window may be destroyed while the user is choosing.
    QPointer<QWidget> odak = QApplication::focusWidget();
    QPointer<QWidget> pencere = odak ? odak->window() : QApplication::activeWindow();
    QPointer<QFileDialog> dp(d);
    d->open();
    acildi(d);
    const int sonuc = co_await qCoro(static_cast<QDialog*>(d), &QDialog::finished);
    Cevap c;
    if (dp) {
        c.dosyalar = dp->selectedFiles();
        // Empty names are dropped before the test, so an accepted dialog without a real file
        // counts as cancelled and kabul guarantees a non-empty list.
        c.dosyalar.removeAll(QString());
        c.kabul = sonuc == QDialog::Accepted && !c.dosyalar.isEmpty();
        if (!c.kabul) c.dosyalar.clear();
        dp->hide();
    }
    // Off the dialog's own signal, on the next turn: the dialog goes first.
    co_await SonrakiTur{};
    delete dp.data();
    if (pencere) {
        pencere->activateWindow();
        // The old widget gets the keyboard back only if it still sits in the same window, visible
        // and enabled. Otherwise the window keeps the focus widget it has, and takes the focus
        // itself when it has none.
        QWidget* hedef = odak && odak->window() == pencere && odak->isVisible() && odak->isEnabled() ? odak.data() : nullptr;
        if (hedef) hedef->setFocus(Qt::ActiveWindowFocusReason);
        else if (!pencere->focusWidget()) pencere->setFocus(Qt::ActiveWindowFocusReason);
    }
    co_return c;
}

QTranslator* eksikCeviriler(QObject* parent) { return new EksikCeviriler(parent); }

}  // namespace DosyaDiyalogu
