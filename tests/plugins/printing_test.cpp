/*
 * Sends PDFs to the printing plugin over its channel and examines what comes out, as a printed
 * document or a saved file. The fixture replaces both places where a user would choose. The
 * printer chooser notes the job's name and layout and turns the printer into a PDF file writer, so
 * the result can be opened and its pixels measured. The save chooser notes the suggested name and
 * answers with `savePath`, where an empty path stands for a cancel.
 */
#include "plugin_support.h"
#include "velor/printing.h"
#include "velor/printing_plugin.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A PDF whose pages are black from edge to edge.
QByteArray blackPages(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the writer's width and height span the whole sheet, so the black reaches
    // every edge. Size and margins are set before the painter begins the first page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // Beginning to paint opens the first page by itself; two pages need one newPage call.
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(QPoint(0, 0), QSize(writer.width(), writer.height())), Qt::black);
    }
    // Ending the painter completes the PDF, so the buffer is read only after it.
    painter.end();
    return buffer.data();
}

class Printing : public testing::Test {
protected:
    void SetUp() override
    {
        VelorPrintingPluginRegisterWithRegistrar(engine.registrar(QStringLiteral(VELOR_PRINTING_PLUGIN_NAME)));
        velor::printing::setPrinterChooser([this](QWidget*, QPrinter* printer, auto done) {
            jobName = printer->docName();
            pageLayout = printer->pageLayout();
            // The redirection has to be in place before done() hands control back to the plugin.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(output);
            done(accept);
        });
        velor::printing::setSaveChooser([this](QWidget*, const QString& suggested, auto done) {
            suggestedName = suggested;
            done(savePath);
        });
    }
    void TearDown() override
    {
        // Both choosers capture the fixture and are kept outside it, so they are taken out before
        // it is destroyed.
        velor::printing::setPrinterChooser(nullptr);
        velor::printing::setSaveChooser(nullptr);
    }

    QVariantMap send(const QString& method, const QVariantMap& arguments)
    {
        return call(engine, velor::printing::kChannel, method, arguments);
    }

    velor::EngineCore engine;
    QTemporaryDir dir;
    // Uses `dir`, so it must stay declared after it: members are initialised in the order of
    // declaration.
    QString output = dir.filePath(QStringLiteral("printed.pdf"));
    bool accept = true;
    QString jobName;
    QPageLayout pageLayout;
    QString savePath;
    QString suggestedName;
};

} // namespace

TEST_F(Printing, PrintsEveryPageOnA4WithTwoCentimetreMargins)
{
    const QVariantMap reply = send(QStringLiteral("printPdf"),
                                   {{QStringLiteral("name"), QStringLiteral("Fatura 12")},
                                    {QStringLiteral("bytes"), blackPages(2)},
                                    {QStringLiteral("pageSize"), QStringLiteral("A4")},
                                    {QStringLiteral("marginMillimetres"), 20}});
    ASSERT_EQ(status(reply), QStringLiteral("success"));
    EXPECT_EQ(reply.value(QStringLiteral("value")), QVariant(true));
    EXPECT_EQ(jobName, QStringLiteral("Fatura 12"));
    EXPECT_EQ(pageLayout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(pageLayout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));

    QPdfDocument printed;
    ASSERT_EQ(printed.load(output), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 2);
    const QSizeF points = printed.pagePointSize(0);
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that makes 595.3 x 841.9 points.
    EXPECT_NEAR(points.width(), 595.3, 1.0);
    EXPECT_NEAR(points.height(), 841.9, 1.0);
    // One pixel per point: the 2 cm margin (57 points) stays white, the page's inside is printed.
    QImage page(points.toSize(), QImage::Format_RGB32);
    page.fill(Qt::white); // pages render on a transparent ground
    QPainter painter(&page);
    // Index 1 is the second page, so the samples also prove that printing went past the first.
    painter.drawImage(0, 0, printed.render(1, points.toSize()));
    painter.end();
    // 20 points from the corners lies within the 57-point margin, while 70 lies 13 points inside
    // the printed area. The grey limit of 60 leaves room for blending when the page is scaled.
    EXPECT_EQ(QColor(page.pixel(20, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(page.pixel(page.width() - 20, page.height() - 20)), QColor(Qt::white));
    EXPECT_LT(qGray(page.pixel(page.width() / 2, page.height() / 2)), 60);
    EXPECT_LT(qGray(page.pixel(70, 70)), 60);
}

TEST_F(Printing, CancelledOrUnreadablePrintJobs)
{
    accept = false;
    const QVariantMap cancelled = send(QStringLiteral("printPdf"), {{QStringLiteral("name"), QStringLiteral("x")},
                                                                    {QStringLiteral("bytes"), blackPages(1)}});
    EXPECT_EQ(status(cancelled), QStringLiteral("success"));
    // A cancel is no error: the call succeeds with the value false, and no file is written
    // although the chooser had already set its name.
    EXPECT_EQ(cancelled.value(QStringLiteral("value")), QVariant(false));
    EXPECT_FALSE(QFile::exists(output));

    accept = true;
    // Only the chooser writes jobName, so clearing it first makes it a sign of whether the chooser
    // ran.
    jobName.clear();
    const QVariantMap broken = send(QStringLiteral("printPdf"), {{QStringLiteral("name"), QStringLiteral("x")},
                                                                 {QStringLiteral("bytes"), QByteArray("%PDF-bozuk")}});
    EXPECT_EQ(status(broken), QStringLiteral("error"));
    EXPECT_EQ(broken.value(QStringLiteral("code")).toString(), QStringLiteral("invalid_pdf"));
    EXPECT_TRUE(jobName.isEmpty()) << "no dialog for a document that cannot be printed";
}

TEST_F(Printing, SharingSavesThePdfUnderItsName)
{
    const QByteArray pdf = blackPages(1);
    struct Case {
        const char* method;
        QString name;
        QString path;
        QString status;
        QVariant value;
        QString suggested;
    };
    // A name without the ending gets `.pdf`, one that has it stays as it is. An empty path
    // succeeds with false; a path in a folder that does not exist is an error without a value, and
    // a missing key reads as the same invalid QVariant.
    const Case cases[] = {
        {"sharePdf", QStringLiteral("Teklif 5"), dir.filePath(QStringLiteral("teklif.pdf")), QStringLiteral("success"),
         true, QStringLiteral("Teklif 5.pdf")},
        {"savePdf", QStringLiteral("Ekstre.pdf"), dir.filePath(QStringLiteral("ekstre.pdf")), QStringLiteral("success"),
         true, QStringLiteral("Ekstre.pdf")},
        {"sharePdf", QStringLiteral("Vazgeçilen"), QString(), QStringLiteral("success"), false,
         QStringLiteral("Vazgeçilen.pdf")},
        {"savePdf", QStringLiteral("Yazılamaz"), dir.filePath(QStringLiteral("yok/klasör/x.pdf")),
         QStringLiteral("error"), QVariant(), QStringLiteral("Yazılamaz.pdf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suggested.toStdString());
        savePath = c.path;
        const QVariantMap reply =
            send(QString::fromLatin1(c.method), {{QStringLiteral("name"), c.name}, {QStringLiteral("bytes"), pdf}});
        EXPECT_EQ(status(reply), c.status);
        EXPECT_EQ(reply.value(QStringLiteral("value")), c.value);
        EXPECT_EQ(suggestedName, c.suggested);
        if (c.value == QVariant(true)) {
            QFile saved(c.path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(saved.readAll(), pdf);
        }
    }
}
