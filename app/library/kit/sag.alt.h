#pragma once

class QWidget;

namespace Kit {

// Keeps a floating button (a child of `sayfa`) at the page's bottom right, 16 px in, as the page
// resizes and the button's text changes; the page's lists leave their end free of it.
void sagAltta(QWidget* dugme, QWidget* sayfa);

}  // namespace Kit
