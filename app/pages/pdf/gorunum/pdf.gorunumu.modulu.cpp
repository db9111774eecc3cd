// The PDF view of the document preview, built as the module velor_pdf_gorunumu.so: the only code
// linked with the PDF libraries, opened by the app at the first preview
// (library/yukleme/pdf.gorunumu.cpp). It uses Qt alone, nothing of the app.
#include "library/yukleme/pdf.gorunumu.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>

namespace {

// The view with the document it shows and the bytes the document reads from.
class Gorunum final : public QPdfView {
public:
    explicit Gorunum(QWidget* ust) : QPdfView(ust), belge_(new QPdfDocument(this)), tampon_(new QBuffer(this))
    {
        setObjectName(QStringLiteral("pdfGorunum"));
        setPageMode(QPdfView::PageMode::MultiPage);
        setZoomMode(QPdfView::ZoomMode::FitToWidth);
        setDocument(belge_);
    }
    // The document reads from the buffer: close it first.
    ~Gorunum() override { belge_->close(); }

    void goster(QByteArray pdf)
    {
        belge_->close();
        tampon_->close();
        tampon_->setData(std::move(pdf));
        tampon_->open(QIODevice::ReadOnly);
        belge_->load(tampon_);
    }

private:
    QPdfDocument* belge_;
    QBuffer* tampon_;
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) QWidget* velor_pdf_gorunumu_olustur(QWidget* ust)
{
    return new Gorunum(ust);
}

__attribute__((visibility("default"))) void velor_pdf_gorunumu_goster(QWidget* gorunum, const char* veri, long long boyut)
{
    if (auto* g = dynamic_cast<Gorunum*>(gorunum)) g->goster(QByteArray(veri, qsizetype(boyut)));
}

}  // extern "C"

// The functions keep the types the app looks them up as.
static_assert(std::is_same_v<decltype(&velor_pdf_gorunumu_olustur), VelorPdfGorunumuOlustur>);
static_assert(std::is_same_v<decltype(&velor_pdf_gorunumu_goster), VelorPdfGorunumuGoster>);
