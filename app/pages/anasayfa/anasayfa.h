#pragma once

#include <QWidget>

// The home shell shown after sign-in.
class Anasayfa : public QWidget {
    Q_OBJECT
public:
    explicit Anasayfa(QWidget* parent = nullptr);
    ~Anasayfa() override;
};
