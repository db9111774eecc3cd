#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// What the home shell's parts (its app bar's user menu, the drawer) do alike.
namespace Kabuk {

// Sign-out: every route goes with the session, so their leave guards ask first, top first, as for
// the window's close ("Vazgeç" keeps the page and the session). Then waits for the session to end
// (server failures are ignored there) and, while `baglam` is still on screen, replaces every
// route by a fresh login.
QCoro::Task<void> cikisYap(QWidget* baglam);

// Initials of a full name: first letters of the first and the last word, upper-cased without
// regard to the locale; "?" for a blank name.
QString basHarfler(const QString& adSoyadi);

// The settings area's own-password dialog, and its active-sessions screen as a page over the shell.
void sifreDegistirAc(QWidget* baglam);
void aktifOturumlariAc();

}  // namespace Kabuk
