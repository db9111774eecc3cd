#pragma once

#include <QWidget>

// The login screen.
class GirisSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit GirisSayfasi(QWidget* parent = nullptr);
};
