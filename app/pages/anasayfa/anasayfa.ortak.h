#pragma once

#include "library/theme/tema.renk.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class Navigator;
class QWidget;

namespace AnasayfaOrtak {

inline constexpr const QColor& yikiciKirmizi = Tema::Palet::tehlike;  // sign-out, destructive entries
inline constexpr const QColor& koyuMetin = Tema::Palet::metin;

// The navigator the widget is shown in, else the root one.
Navigator* navigatorOf(const QWidget* w);

// Sign-out from the shell or the drawer: waits for the session to end (server failures are
// ignored there), then, while `baglam` is still on screen, replaces every route by a fresh login.
QCoro::Task<void> cikisYap(QPointer<QWidget> baglam);

// Initials of a full name: first letters of the first and the last word, upper-cased without
// regard to the locale; "?" for a blank name.
QString basHarfler(const QString& adSoyadi);

// The password dialog and the own-page active-sessions screen of the settings area.
void sifreDegistirAc(QWidget* baglam);
QWidget* aktifOturumlarSayfasi();

}  // namespace AnasayfaOrtak
