#pragma once
// File selection on the channel kFileSelectionChannel, method "openFiles":
//   arguments {"multiple": bool, "title": text, "filters": [{"label": text, "extensions": [text]}]}
//   reply: a list of {"name": file name, "path": full path, "bytes": contents}; empty when cancelled.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace velor::file_selection {

inline constexpr const char* kChannel = "velor/file_selection";

struct OpenRequest {
    bool multiple = false;
    QString title;
    QStringList nameFilters; // "Resimler (*.jpg *.png)"
};

// Asks the user for files and calls done once with the chosen paths (none when cancelled).
using Chooser = std::function<void(QWidget* parent, const OpenRequest& request, std::function<void(QStringList)> done)>;

// Replaces the system file dialog, for tests; an empty chooser brings the dialog back.
void setChooser(Chooser chooser);

} // namespace velor::file_selection
