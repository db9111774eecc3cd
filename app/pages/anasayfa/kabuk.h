#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// What the home shell's parts (its app bar's user menu, the drawer) do alike.
namespace Kabuk {

// Sign-out, started and not awaited; one at a time per `baglam` (a second press while it runs is
// dropped). As for the window's close, it first waits for the saves on their way (a failed one
// keeps the session), then every route's leave guard asks, top first ("Vazgeç" keeps the page
// and the session). Then waits for the session to end (server failures are ignored there) and,
// while `baglam` is still on screen, replaces every route by a fresh login.
void cikisYap(QWidget* baglam);

// Initials of a full name: first letters of the first and the last word, upper-cased without
// regard to the locale; "?" for a blank name.
QString basHarfler(const QString& adSoyadi);

// The settings area's own-password dialog, and its active-sessions screen as a page over the shell.
void sifreDegistirAc(QWidget* baglam);
void aktifOturumlariAc();

}  // namespace Kabuk
