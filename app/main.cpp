#include "main.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <clocale>

extern "C" void velorAppMain(QWidget* view, int, const char* const*)
{
    // C libraries that print numbers (the spreadsheet writer) need the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    view->window()->setWindowTitle(QStringLiteral("Velor Dervo"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Velor Dervo"), view));
}
