#pragma once

#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/gorev.h"
#include "library/servisler/ayar/servis.ayar.h"
#include "pages/ayarlar/ayarlar.kurallari.h"

#include <QHash>
#include <QString>

#include <optional>

class AnahtarDugmesi;
class QLabel;
class QPushButton;
class QToolButton;
class TextBoxWidget;

// One image field of the settings: its label, the decoded picture (or why there is none), and
// the pick and remove buttons.
class GorselAlani : public QWidget {
    Q_OBJECT
public:
    GorselAlani(const QString& ad, const QString& etiket, QWidget* parent = nullptr);
    void setMetin(const QString& base64);
    [[nodiscard]] QString metin() const { return metin_; }
    [[nodiscard]] QPushButton* secButonu() const { return sec_; }
    [[nodiscard]] QPushButton* kaldirButonu() const { return kaldir_; }
    [[nodiscard]] QLabel* onizleme() const { return onizleme_; }

Q_SIGNALS:
    void secIstendi();
    void degisti();

private:
    QString metin_;
    QLabel* onizleme_;
    QLabel* bos_;
    QPushButton* sec_;
    QPushButton* kaldir_;
};

// The company-wide settings (menu page "Genel / Firma"): e-invoicing, company details, payment
// details, the print accent colour and images, the defaults of new quotes. Saved on the server
// for every device, copied into the local store; the drawer and the home page follow at once.
class Ayarlar : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit Ayarlar(QWidget* parent = nullptr);

    // The values as they would be sent now.
    [[nodiscard]] QHash<QString, QString> degerler() const;
    [[nodiscard]] QString vurgu() const { return vurgu_; }
    // The last load reached the server; without it a save would send local or empty copies over
    // the company's settings, so it is refused.
    [[nodiscard]] bool sunucudanYuklendi() const { return yuklendi_; }

    Kit::Gorev gorselSec(bool logo);
    Kit::Gorev _eFaturadanDoldur();
    void vurguSec(const QString& renk);

private:
    Durum uygula(std::optional<AyarServis::Ayarlar> sunucu);
    QCoro::Task<KayitSonucu> kaydetIstegi();
    TextBoxWidget* kutu(const QString& anahtar, const QString& etiket, int enAz = 1, int enCok = 1);
    QWidget* vurguSecici();
    void vurgulariCiz();
    void eFaturaYansit();

    QHash<QString, TextBoxWidget*> kutular_;
    AnahtarDugmesi* eFatura_ = nullptr;
    QLabel* eFaturaAlt_ = nullptr;
    QPushButton* doldur_ = nullptr;
    QList<QToolButton*> vurgular_;
    GorselAlani* logo_ = nullptr;
    GorselAlani* altGorsel_ = nullptr;
    QString vurgu_ = AyarKurallari::varsayilanVurgu();
    bool yuklendi_ = false;
};
