#pragma once

// Opening a module of the app's own: a shared object loaded at its first use and never closed.

#include <QString>
#include <QStringList>

#include <functional>

namespace ModulAcici {

// Where a module of that file name is looked for: beside the code that holds `adres` (bin/data/
// app.so in the program; the test's or benchmark's executable or library when the objects are
// linked into it), then `klasor`, the build's output folder.
QStringList yerler(const void* adres, const QString& dosya, const QString& klasor);
// The one path a test asked for, or else the places above.
QStringList yerler(const QString& istenen, const void* adres, const QString& dosya, const QString& klasor);

// Opens the first of `yollar` that loads and that `uygun` takes (it looks up the entry points and
// keeps them). None taken: false, and `hata` says for each path why, `degil` for a file that
// loaded but is not the module; taken: true and `hata` empty.
bool ac(const QStringList& yollar, const std::function<bool(void* kutuphane)>& uygun, const QString& degil, QString& hata);

}  // namespace ModulAcici
