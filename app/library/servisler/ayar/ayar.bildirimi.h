#pragma once

#include <QObject>

// Tells whoever shows settings (the drawer's logo, the e-invoice pages of the menu) that the
// company's settings were saved, without the settings page knowing who that is.
class AyarBildirimi : public QObject {
    Q_OBJECT
public:
    static AyarBildirimi& instance()
    {
        static AyarBildirimi b;
        return b;
    }
    void bildir() { Q_EMIT kaydedildi(); }

Q_SIGNALS:
    void kaydedildi();

private:
    AyarBildirimi() = default;
};
