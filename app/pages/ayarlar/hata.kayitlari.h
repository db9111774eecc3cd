#pragma once

#include "library/kit/liste.sayfasi.h"
#include "library/models/ent.rapor.detay.h"
#include "library/servisler/rapor/servis.rapor.detay.h"

#include <QList>

class QPushButton;
class RaporNot;
class RaporOzet;
class SegmentliSecim;

// One listed error and its place in the load (the records carry no id of their own).
struct HataSatiri {
    qint64 sira = 0;
    EntHataKaydi kayit;
};

// The error log (menu page "Hata Kayıtları", full rights only): the errors the server recorded
// under their codes, by day range, searchable, each card opening into its details and a copy.
class HataKayitlari : public ListeSayfasi<HataSatiri> {
    Q_OBJECT
public:
    explicit HataKayitlari(QWidget* parent = nullptr);

    [[nodiscard]] int gun() const { return gun_; }
    [[nodiscard]] bool tumFirmalar() const { return tumFirmalar_; }
    [[nodiscard]] bool destek() const { return destek_; }
    [[nodiscard]] const QList<EntHataKaydi>& kayitlar() const { return kayitlar_; }

    void gunSec(int gun);
    void tumFirmalarDegis(bool on);
    // Puts the text on the clipboard and says so in a green bar.
    void _kopyala(const QString& metin, const QString& mesaj);

protected:
    QWidget* ilkOdak() const override;

private:
    Durum uygula(std::optional<HataKaydiCevabi> cevap);
    QWidget* _kart(const EntHataKaydi& k, QWidget* parent);
    void ustuYansit();

    QList<EntHataKaydi> kayitlar_;
    bool destek_ = false;
    bool tumFirmalar_ = false;
    int gun_ = 7;

    SegmentliSecim* gunler_ = nullptr;
    QPushButton* tumFirmalarCipi_ = nullptr;
    RaporOzet* ozet_ = nullptr;
    RaporNot* not_ = nullptr;
};
