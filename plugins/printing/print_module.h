#pragma once
// The part of printing that needs the PDF and print-support libraries lives in a module of its
// own (velor_printing_pdf.so beside the plug-in), opened at the first print: linked to the
// plug-in, those libraries were loaded and relocated before the program's first frame.
#include "velor/messenger.h"
#include "velor/printing.h"

#include <QVariantMap>

class QWidget;

extern "C" {
// "printPdf" as the channel describes it; chooser empty: the system's print dialog.
using VelorPrintPdf = void (*)(QWidget* parent, const QVariantMap& arguments,
                               const velor::printing::PrinterChooser& chooser, velor::Messenger::Reply reply);
}
#define VELOR_PRINT_PDF_SYMBOL "velor_printing_print_pdf"
