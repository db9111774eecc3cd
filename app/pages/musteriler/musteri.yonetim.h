#pragma once

#include "library/json/json.h"
#include "library/kit/kayit.formu.h"
#include "library/kit/kit.h"
#include "library/models/ent.musteri.h"

#include <QDateTime>

class FormBolum;
class ListeKartListesi;
class QLabel;
class QPushButton;
class QTabBar;
class TextBoxWidget;

// One product of the customer as the list shows it: its place in the list and its map.
struct MusteriUrunSatiri {
    qint64 sira = 0;
    JsonDeger urun;
};

// A customer's identity and contacts on the tab "Genel", its products with their end dates on
// "Ürünler". Product changes stay on the page until "Kaydet" sends the whole customer. Without
// write rights on the tracking's module the customer can only be read.
//
// Objects: "musteriYonetim", "musteriSekmeleri", "musteriKodu", "musteriUnvani", "musteriMail",
// "musteriTel", "musteriTel2", "yeniUrun", "urunListesi", "urunYok", "kaydet".
class MusteriYonetim : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit MusteriYonetim(EntMusteri musteri, QWidget* parent = nullptr);

    [[nodiscard]] const EntMusteri& musteri() const { return musteri_; }
    [[nodiscard]] const JsonDizi& urunler() const { return urunler_; }
    [[nodiscard]] bool yazabilir() const { return yazar_; }
    [[nodiscard]] QTabBar* sekmeler() const { return sekmeler_; }
    [[nodiscard]] ListeKartListesi* urunListesi() const { return liste_; }

    // The product dialog for a new product (no index) or the one at `index`.
    Kit::Gorev _urunDialog(std::optional<int> index);
    // Asks, then takes the product off the list (on the page only).
    Kit::Gorev _urunSil(int index);

    // The module whose write rights let a customer be changed.
    static constexpr auto modul = u"ayarlar";

protected:
    QWidget* ilkOdak() const override;

private:
    void sekmeSec(int i);
    void urunleriGoster();
    QCoro::Task<KayitSonucu> kaydetIstegi();

    EntMusteri musteri_;
    JsonDizi urunler_;
    bool yazar_ = false;
    QTabBar* sekmeler_ = nullptr;
    QList<FormBolum*> genel_;
    FormBolum* urunBolumu_ = nullptr;
    KayitModeli<MusteriUrunSatiri>* model_ = nullptr;
    ListeKartListesi* liste_ = nullptr;
    QLabel* urunYok_ = nullptr;
    QLabel* urunYokIkonu_ = nullptr;
    TextBoxWidget* ilk_ = nullptr;
};

// The fields of the product dialog.
struct UrunAlanlari {
    QString ad;
    QDate baslangic;
    QDate bitis;
};

// The dialog of one product: its name, start and end dates and the end's banner. Closes with
// the product's map on "Kaydet" (the name trimmed, never empty), with nothing on "İptal", which
// asks nothing: the dialog works on a copy.
//
// Objects: "urunDialog", "urunAdi", "baslangicTarihi", "bitisTarihi", "bitisBandi", "iptal", "kaydet".
class UrunDialog : public KayitFormu<UrunAlanlari> {
    Q_OBJECT
public:
    // `urun`: a copy of the product to edit; none for a new one. `sayfa`: where the missing name
    // is reported.
    UrunDialog(std::optional<JsonNesne> urun, SayfaTabani* sayfa, QWidget* parent = nullptr);

    [[nodiscard]] const JsonNesne& harita() const { return harita_; }
    [[nodiscard]] QDateTime baslangic() const { return baslangic_; }
    [[nodiscard]] QDateTime bitis() const { return bitis_; }

private:
    QCoro::Task<std::optional<QDate>> tarihSec(bool bitis, QDate gun);
    KayitSonucu urunSonucu(const UrunAlanlari& a);  // "Kaydet": the map, or the missing name said
    void bandiGoster();

    JsonNesne harita_;
    QDateTime baslangic_;
    QDateTime bitis_;
    QPointer<SayfaTabani> sayfa_;
    QWidget* bant_ = nullptr;
};
