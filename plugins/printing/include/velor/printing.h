#pragma once
// Printing on the channel kChannel:
//   "printPdf" {"name": job name, "bytes": PDF, "pageSize": "A4", "marginMillimetres": 20}
//       printed through the print dialog on the page format; reply true, or false when cancelled.
//   "sharePdf" / "savePdf" {"name": suggested file name, "bytes": PDF}
//       saved where the user chooses; reply true, or false when cancelled.
// A PDF that cannot be read, or a file that cannot be written, is an error reply.

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace velor::printing {

inline constexpr const char* kChannel = "velor/printing";

// Lets the user set up the printer; done(true) to print.
using PrinterChooser = std::function<void(QWidget* parent, QPrinter* printer, std::function<void(bool)> done)>;
// Asks where to save; done with the path, or an empty one when cancelled.
using SaveChooser =
    std::function<void(QWidget* parent, const QString& suggestedName, std::function<void(QString)> done)>;

// Replace the system dialogs, for tests; empty ones bring the dialogs back.
void setPrinterChooser(PrinterChooser chooser);
void setSaveChooser(SaveChooser chooser);

} // namespace velor::printing
