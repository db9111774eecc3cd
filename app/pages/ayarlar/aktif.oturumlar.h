#pragma once

#include <QWidget>

// The active-sessions page. ayriSayfa true: the user menu's host, pushed with the shared app
// bar; false: the bare page the home shell shows in its body.
QWidget* aktifOturumlarOlustur(bool ayriSayfa);
