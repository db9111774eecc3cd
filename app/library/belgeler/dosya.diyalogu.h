#pragma once

#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

class QFileDialog;
class QObject;
class QTranslator;

// What the program's open and save dialogs share: the folder they open in and their Turkish.
namespace DosyaDiyalogu {

// The folder of the file chosen last (kept in the local store), or the user's documents folder
// when none is remembered or it is gone.
[[nodiscard]] QString baslangicKlasoru();
// Remembers the folder of a chosen file for the next dialog.
void klasoruHatirla(const QString& dosyaYolu);

// A parentless dialog (one that died with its parent would never answer) opening in
// baslangicKlasoru(). Call acildi() after open().
[[nodiscard]] QFileDialog* yeni(const QString& baslik, const QString& filtre);
// The widget dialog writes its dates by the system locale, the C locale ("16 Dec 2026") on a
// machine without one, where the program falls back to Turkish: there they are written the
// Turkish way. Does nothing to a native dialog.
void acildi(QFileDialog* d);

// What a dialog shown with calistir() answered.
struct Cevap {
    bool kabul = false;        // a file was chosen
    QStringList dosyalar;      // empty when cancelled
};
// Opens `d` (made with yeni()), waits for its answer and deletes it. The caller goes on only
// after the dialog is gone and the window it covered is active again with the keyboard where
// it was (the widget that had it, else the window): a caller that went on inside the dialog's
// own answer pushed pages and moved the keyboard while the dialog still held the window, and
// the keyboard stayed lost after an open dialog with a chosen file.
QCoro::Task<Cevap> calistir(QFileDialog* d);

// The file dialog's words that Qt's own Turkish catalogue leaves out ("Folder", "Drive", ...).
[[nodiscard]] QTranslator* eksikCeviriler(QObject* parent);

}  // namespace DosyaDiyalogu
