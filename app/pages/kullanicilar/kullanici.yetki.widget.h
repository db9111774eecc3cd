#pragma once

#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.kullanici.h"
#include "pages/kullanicilar/kullanici.yetki.durumu.h"

#include <QHash>

class QAbstractButton;
class AnahtarDugmesi;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SegmentliSecim;

// What one user may see and change: full rights, a ready role, a level per module and the pages
// of each module. Edits nothing on the server; "Tamam" closes it with the permission document's
// JSON text, any other way out with nothing.
class KullaniciYetkiWidget : public SayfaTabani {
    Q_OBJECT
public:
    explicit KullaniciYetkiWidget(const EntKullanici& kullanici, QWidget* parent = nullptr);

    [[nodiscard]] const KullaniciYetkiDurumu& durum() const { return durum_; }

private:
    QWidget* _kart(const QString& ad);
    QWidget* rolKarti();
    QWidget* tamKarti();
    QWidget* _modulKart(const EntMenuGrup& grup);
    void yansit();

    KullaniciYetkiDurumu durum_;
    QHash<QString, QPushButton*> rolCipleri_;
    QPushButton* ozel_ = nullptr;
    AnahtarDugmesi* tam_ = nullptr;
    QWidget* moduller_ = nullptr;
    struct ModulGorunumu {
        QLabel* ikon = nullptr;
        SegmentliSecim* seviye = nullptr;
        QWidget* sayfalar = nullptr;
        QHash<int, QPushButton*> cipler;
        QString grupIkonu;
    };
    QHash<QString, ModulGorunumu> modulGorunumleri_;
    bool yansitiyor_ = false;
};
