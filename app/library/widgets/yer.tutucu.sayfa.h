#pragma once

#include <QWidget>

// Stands for a menu page whose screen is not in the program yet: it shows the page's title only.
class YerTutucuSayfa : public QWidget {
    Q_OBJECT
public:
    explicit YerTutucuSayfa(const QString& baslik, QWidget* parent = nullptr);
};
