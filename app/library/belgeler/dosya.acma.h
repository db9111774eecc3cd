#pragma once

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// Opening one file the user picks, with its bytes: the platform's open dialog, awaited.
struct AcilanDosya {
    QString ad;  // the file's name, without its folder
    QByteArray icerik;
};

namespace DosyaAcma {

// filtre as QFileDialog takes it ("Görseller (*.png *.jpg)"); nothing when the user cancels.
// A file that cannot be read comes back with empty bytes.
QCoro::Task<std::optional<AcilanDosya>> ac(QString baslik, QString filtre);

// Tests and other hosts answer in the dialog's place; empty restores the platform's dialog.
using Diyalog = std::function<QCoro::Task<std::optional<AcilanDosya>>(QString baslik, QString filtre)>;
void setDiyalog(Diyalog d);

}  // namespace DosyaAcma
