#include "velor/printing.h"
#include "velor/printing_plugin.h"
#include "velor/messenger.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPageLayout>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariantMap>
#include <memory>

namespace velor::printing {

namespace {

// Pages are rendered at no more than this, whatever the printer's resolution: enough for
// documents, and a page stays a few megabytes.
constexpr int kMaxRenderDpi = 300;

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

void openPrintDialog(QWidget* parent, QPrinter* printer, std::function<void(bool)> done)
{
    auto* dialog = new QPrintDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [done = std::move(done)](int result) { done(result == QDialog::Accepted); });
    dialog->open();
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
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        const bool chosen = result == QDialog::Accepted && !files.isEmpty();
        if (chosen)
            lastSaveFolder() = QFileInfo(files.first()).absolutePath();
        done(chosen ? files.first() : QString());
    });
    dialog->open();
}

QPageLayout pageLayoutFrom(const QVariantMap& arguments)
{
    QPageSize size(QPageSize::A4);
    const QString name = arguments.value(QStringLiteral("pageSize")).toString();
    if (name.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0)
        size = QPageSize(QPageSize::A5);
    else if (name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        size = QPageSize(QPageSize::Letter);
    bool ok = false;
    double margin = arguments.value(QStringLiteral("marginMillimetres")).toDouble(&ok);
    if (!ok || margin < 0)
        margin = 20.0;
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

// Each page fills the printable area as far as its shape allows, at the top, centred across.
QString printDocument(QPdfDocument& document, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer could not be started.");
    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const int renderDpi = qMin(printer.resolution(), kMaxRenderDpi);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer.newPage())
            return QStringLiteral("The printer refused a new page.");
        const QSizeF points = document.pagePointSize(page);
        if (points.isEmpty())
            continue;
        const double scale = qMin(area.width() / points.width(), area.height() / points.height());
        const QSizeF target = points * scale;
        const QSize pixels = (points * renderDpi / 72.0).toSize();
        const QImage image = document.render(page, pixels);
        painter.drawImage(QRectF(QPointF((area.width() - target.width()) / 2, 0), target), image);
    }
    painter.end();
    return QString();
}

void printPdf(QWidget* parent, const QVariantMap& arguments, Messenger::Reply reply)
{
    // QtPdf reads a file at once; a device may load later.
    auto file = std::make_shared<QTemporaryFile>();
    if (!file->open() || file->write(arguments.value(QStringLiteral("bytes")).toByteArray()) < 0 || !file->flush()) {
        reply(errorReply(QStringLiteral("io"), QStringLiteral("The document could not be prepared.")));
        return;
    }
    auto document = std::make_shared<QPdfDocument>();
    if (document->load(file->fileName()) != QPdfDocument::Error::None || document->pageCount() == 0) {
        reply(errorReply(QStringLiteral("invalid_pdf"), QStringLiteral("The document is not a readable PDF.")));
        return;
    }
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(arguments.value(QStringLiteral("name")).toString());
    printer->setPageLayout(pageLayoutFrom(arguments));
    auto done = [printer, document, file, reply](bool accepted) {
        if (!accepted) {
            reply(successReply(false));
            return;
        }
        const QString failure = printDocument(*document, *printer);
        reply(failure.isEmpty() ? successReply(true) : errorReply(QStringLiteral("print_failed"), failure));
    };
    if (printerChooser())
        printerChooser()(parent, printer.get(), std::move(done));
    else
        openPrintDialog(parent, printer.get(), std::move(done));
}

void savePdf(QWidget* parent, const QVariantMap& arguments, Messenger::Reply reply)
{
    QString name = arguments.value(QStringLiteral("name")).toString();
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    const QByteArray bytes = arguments.value(QStringLiteral("bytes")).toByteArray();
    auto done = [bytes, reply](const QString& path) {
        if (path.isEmpty()) {
            reply(successReply(false));
            return;
        }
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
