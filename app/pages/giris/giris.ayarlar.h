#pragma once

#include "library/json/json.h"
#include "library/kit/gorev.h"
#include "library/kit/kayit.formu.h"
#include "library/kit/sayfa.tabani.h"

#include <QWidget>
#include <QCoro/QCoroTask>

class ListeKartListesi;
class QPushButton;
class SnackBar;
class TextBoxWidget;

// Server-address settings: the stored list of addresses, edited as a copy. Only the save
// button writes it back ("ayarlar"); any other way out drops the edits. The login screen shows
// it as a dialog page with the shared app bar.
class GirisAyarlar : public SayfaTabani {
    Q_OBJECT
public:
    explicit GirisAyarlar(QWidget* parent = nullptr);

    // Asks for a new entry and appends it when one comes back.
    Kit::Gorev servisAdresiEkle();
    // Writes the list into the settings map read at opening, closes the page, says so.
    void ayarlariKaydet();
    // Makes the entry at `index` the only active one.
    void etkinYap(int index);
    // Removes the entry at `index`; the active entry is refused.
    void sil(int index);

    [[nodiscard]] const JsonDizi& adresler() const { return liste_; }
    [[nodiscard]] ListeKartListesi* listeGorunumu() const { return liste_v_; }
    // Height of the part holding the add row and the entries: 80 plus 75 per entry.
    [[nodiscard]] static int alanYuksekligi(int girisSayisi) { return 80 + 75 * girisSayisi; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void yenidenCiz();
    void alaniBoyutla();
    void menuAc(const QPoint& pos);
    void uyar(const QString& mesaj);

    JsonNesne ayarlar_;
    JsonDizi liste_;
    QWidget* alan_ = nullptr;
    ListeKartListesi* liste_v_ = nullptr;
    QPushButton* kaydet_ = nullptr;
};

// The fields of a new entry.
struct ServisAdresiAlanlari {
    QString ad;
    QString adres;
};

// Takes the name and address of one new entry and hands it back to the page that opened it
// (a QVariantMap with "ADI", "SERVIS_ADRESI" and "AKTIFLIK" false). Nothing is checked;
// Escape and "İptal" drop it without asking. Objects: "adi", "servisAdresi", "iptal", "onay".
class ServisAdresiEklePage : public KayitFormu<ServisAdresiAlanlari> {
public:
    explicit ServisAdresiEklePage(QWidget* parent = nullptr);
};
