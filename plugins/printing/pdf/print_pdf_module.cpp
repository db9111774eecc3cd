// Printing a PDF: QtPdf renders its pages onto the printer. A module of its own, opened by the
// printing plug-in at the first print (see print_module.h).
#include "../print_module.h"

#include <QDialog>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <memory>
#include <type_traits>

namespace velor::printing {

namespace {

// Pages are rendered at no more than this, whatever the printer's resolution: enough for
// documents, and a page stays a few megabytes.
constexpr int kMaxRenderDpi = 300;

void openPrintDialog(QWidget* parent, QPrinter* printer, std::function<void(bool)> done)
{
    auto* dialog = new QPrintDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [done = std::move(done)](int result) { done(result == QDialog::Accepted); });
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

void printPdf(QWidget* parent, const QVariantMap& arguments, const PrinterChooser& chooser, Messenger::Reply reply)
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
    if (chooser)
        chooser(parent, printer.get(), std::move(done));
    else
        openPrintDialog(parent, printer.get(), std::move(done));
}

} // namespace

} // namespace velor::printing

extern "C" __attribute__((visibility("default"))) void velor_printing_print_pdf(
    QWidget* parent, const QVariantMap& arguments, const velor::printing::PrinterChooser& chooser,
    velor::Messenger::Reply reply)
{
    velor::printing::printPdf(parent, arguments, chooser, std::move(reply));
}

// The type the plug-in looks the function up as.
static_assert(std::is_same_v<decltype(&velor_printing_print_pdf), VelorPrintPdf>);
