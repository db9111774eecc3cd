/*
 * Answers the printing channel's calls: a PDF is handed to a separately loaded module that prints
 * it, or written to a file the user picks. The handler registered at the bottom chooses between
 * the two by method name. Both ways pass the reply on into a callback, so the answer can come
 * after the handler has returned. The choosers, the last save folder and the module's function are
 * function-local statics shared by all calls in the process. A chooser has to be set before the
 * call that should use it, because it is looked up when that call runs.
 */
#include "velor/printing.h"
#include "velor/printing_plugin.h"
#include "velor/messenger.h"
#include "print_module.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariantMap>

#include <dlfcn.h>

namespace velor::printing {

namespace {

PrinterChooser& printerChooser()
{
    static PrinterChooser current;
    return current;
}

SaveChooser& saveChooser()
{
    static SaveChooser current;
    return current;
}

// Where the save dialog opens: the folder saved into last in this run, else the user's documents
// (never the program's working folder).
QString& lastSaveFolder()
{
    static QString folder;
    return folder;
}

QString saveFolder()
{
    // The remembered folder may have been removed since, so it is checked at each use; the home
    // folder is the last resort.
    if (!lastSaveFolder().isEmpty() && QFileInfo(lastSaveFolder()).isDir())
        return lastSaveFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void openSaveDialog(QWidget* parent, const QString& suggestedName, std::function<void(QString)> done)
{
    auto* dialog = new QFileDialog(parent, QString(), saveFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(suggestedName);
    // finished comes for both accepting and cancelling, so done runs either way. The paths are
    // read here because the dialog deletes itself after closing.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        const bool chosen = result == QDialog::Accepted && !files.isEmpty();
        if (chosen)
            lastSaveFolder() = QFileInfo(files.first()).absolutePath();
        done(chosen ? files.first() : QString());
    });
    dialog->open();
}

// The print module beside this plug-in, opened at the first print and never closed (its
// dialogs and Qt's records of their classes outlive the job). Null, with the reason, when it
// cannot be opened.
VelorPrintPdf printModule(QString* failure)
{
    // Declared before the function pointer, whose one-time initializer fills it. A failed load is
    // not tried again: later calls get the same null and the same reason.
    static QString reason;
    static const VelorPrintPdf function = []() -> VelorPrintPdf {
        Dl_info info{};
        // Asks the loader which library file contains this function, which gives the plug-in's own
        // path wherever it is installed.
        if (!dladdr(reinterpret_cast<void*>(&VelorPrintingPluginRegisterWithRegistrar), &info) || !info.dli_fname) {
            reason = QStringLiteral("The printing plug-in's folder is unknown.");
            return nullptr;
        }
        const QString path = QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().filePath(QStringLiteral("velor_printing_pdf.so"));
        // RTLD_NOW resolves the functions at once, so an unmet dependency shows up here as a
        // reason and not in the middle of a print job.
        void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            reason = QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        auto* found = reinterpret_cast<VelorPrintPdf>(dlsym(library, VELOR_PRINT_PDF_SYMBOL));
        if (!found)
            reason = path + QStringLiteral(": not the printing module");
        return found;
    }();
    if (!function && failure)
        *failure = reason;
    return function;
}

void printPdf(QWidget* parent, const QVariantMap& arguments, Messenger::Reply reply)
{
    QString failure;
    const VelorPrintPdf print = printModule(&failure);
    if (!print) {
        reply(errorReply(QStringLiteral("unavailable"), QStringLiteral("Printing is not available: ") + failure));
        return;
    }
    print(parent, arguments, printerChooser(), std::move(reply));
}

void savePdf(QWidget* parent, const QVariantMap& arguments, Messenger::Reply reply)
{
    QString name = arguments.value(QStringLiteral("name")).toString();
    // "report" becomes "report.pdf", while "Report.PDF" stays as it is.
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    const QByteArray bytes = arguments.value(QStringLiteral("bytes")).toByteArray();
    // Bytes and reply are captured by value, since the dialog ends after this function and its
    // arguments are gone.
    auto done = [bytes, reply](const QString& path) {
        if (path.isEmpty()) {
            reply(successReply(false));
            return;
        }
        // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
        // or short write leaves an existing file as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            reply(errorReply(QStringLiteral("write_failed"), path + QStringLiteral(": ") + file.errorString()));
            return;
        }
        reply(successReply(true));
    };
    if (saveChooser())
        saveChooser()(parent, name, std::move(done));
    else
        openSaveDialog(parent, name, std::move(done));
}

} // namespace

void setPrinterChooser(PrinterChooser chooser)
{
    printerChooser() = std::move(chooser);
}

void setSaveChooser(SaveChooser chooser)
{
    saveChooser() = std::move(chooser);
}

} // namespace velor::printing

void VelorPrintingPluginRegisterWithRegistrar(VelorPluginRegistrarRef registrar)
{
    using namespace velor::printing;
    velor::Messenger* messenger = velor::registrarMessenger(registrar);
    if (!messenger)
        return;
    velor::setMethodHandler(messenger, QString::fromLatin1(kChannel),
                            [registrar](const velor::MethodCall& call, velor::Messenger::Reply reply) {
                                // The view is looked up at each call, so the dialogs get the
                                // window it is in at that time, or no parent.
                                QWidget* view = velor::registrarView(registrar);
                                QWidget* parent = view ? view->window() : nullptr;
                                const QVariantMap arguments = call.arguments.toMap();
                                if (call.method == QLatin1String("printPdf"))
                                    printPdf(parent, arguments, std::move(reply));
                                else if (call.method == QLatin1String("sharePdf") || call.method == QLatin1String("savePdf"))
                                    savePdf(parent, arguments, std::move(reply));
                                else
                                    reply(velor::notImplementedReply());
                            });
}
