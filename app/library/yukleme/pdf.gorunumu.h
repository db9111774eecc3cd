#pragma once

// The document preview's PDF view lives in a module of its own (velor_pdf_gorunumu.so), opened
// at the first preview: linked to the app, the PDF libraries were loaded and relocated before
// the login page. The module needs nothing of the app; it gives two plain functions.
#include <QByteArray>
#include <QString>

class QWidget;

extern "C" {
// A PDF view (objectName "pdfGorunum") for the parent, its document kept inside it.
using VelorPdfGorunumuOlustur = QWidget* (*)(QWidget* ust);
// Shows the PDF in a view the module made; the bytes are copied.
using VelorPdfGorunumuGoster = void (*)(QWidget* gorunum, const char* veri, long long boyut);
}
#define VELOR_PDF_GORUNUMU_OLUSTUR "velor_pdf_gorunumu_olustur"
#define VELOR_PDF_GORUNUMU_GOSTER "velor_pdf_gorunumu_goster"

namespace PdfGorunumu {

// A PDF view for the parent, the module opened at the first call (beside the object holding the
// app's code, else in the build's output folder). Null when the module cannot be opened; then
// hata says why (every place tried).
QWidget* olustur(QWidget* ust, QString* hata);
void goster(QWidget* gorunum, const QByteArray& pdf);
// Opens this file instead at the next call (tests); empty goes back to the module beside the app.
void modulAyarla(const QString& yol);

}  // namespace PdfGorunumu
