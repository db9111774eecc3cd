#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// Pushes a page another area made (the statement, the invoice editor) as a full page and
// completes when it closed: a kit page with the shared app bar, any other with its own.
QCoro::Task<void> raporSayfasiAc(QWidget* sayfa);
