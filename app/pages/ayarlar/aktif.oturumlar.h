#pragma once

#include <QWidget>

// The active-sessions page. ayriSayfa true: a page of its own with an app bar, pushed on the
// navigator; false: the bare menu page shown inside the home shell.
QWidget* aktifOturumlarOlustur(bool ayriSayfa);
