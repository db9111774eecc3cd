#pragma once

#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/widgets/form.bolum.h"

#include <QHash>

class DaireselGosterge;
class FormGovde;
class QLabel;
class QPushButton;

// The answer of a save: success (with the value the page closes with), or the error of the
// whole form and the errors of single fields, shown in the form under those fields.
struct KayitSonucu {
    bool tamam = false;
    QString hata;
    QHash<QString, QString> alanHatalari;  // field name -> message
    QVariant deger;
    bool kapat = true;  // on success the page closes with `deger`

    [[nodiscard]] static KayitSonucu basarili(QVariant deger = {}) { return {true, {}, {}, std::move(deger), true}; }
    [[nodiscard]] static KayitSonucu basarisiz(QString hata, QHash<QString, QString> alanlar = {})
    {
        return {false, std::move(hata), std::move(alanlar), {}, false};
    }
};

// An editor page on FormGovde/FormBolum with one save button ("kaydet"). From the first click
// until the answer arrives the button is disabled, shows a small progress circle
// ("kaydetGostergesi") and further clicks or Enter presses send nothing. Field errors show
// under their fields ("<ad>Hata"), the form's error at the top ("formHatasi"). The first field
// takes the keyboard when the page opens; Tab runs through the fields in the order they were
// made and ends on the save button. An optional leave guard asks before unsaved changes
// are thrown away.
//
//   auto* s = new DuzenlemeSayfasi("Cari Kartı");
//   auto* unvan = new QLineEdit;
//   s->bolumEkle({.baslik = "Cari Bilgileri"}, {s->alan("unvan", unvan)});
//   s->setKaydedici([s, unvan]() { return cariKaydet(unvan->text()); });  // QCoro::Task<KayitSonucu>
//   std::optional<EntCari> yeni = co_await Kit::sayfaAc<EntCari>(s);
class DuzenlemeSayfasi : public SayfaTabani {
    Q_OBJECT
public:
    explicit DuzenlemeSayfasi(const QString& baslik, QWidget* parent = nullptr);

    // Wraps a field with its inline error line; put the result into a section.
    QWidget* alan(const QString& ad, QWidget* alan);
    FormBolum* bolumEkle(FormBolumAyarlari ayarlar, const QList<QWidget*>& alanlar);
    [[nodiscard]] FormGovde* govde() const { return govde_; }

    void setKaydedici(std::function<QCoro::Task<KayitSonucu>()> kaydedici) { kaydedici_ = std::move(kaydedici); }
    [[nodiscard]] QPushButton* kaydetButonu() const { return kaydet_; }
    // The save button's text, icon (drawn white) and colour, for a page whose save is not a plain
    // "Kaydet" (a debit in red, a credit in green). Can be called again when the colour follows
    // the form.
    void kaydetButonunuKur(const QString& metin, const QString& ikon, const QColor& renk);
    [[nodiscard]] bool kaydediyor() const { return kaydediyor_; }
    // Same as a click on the save button.
    void kaydet();

    // Errors shown now (a check made before sending); empty clears them.
    void hatalariGoster(const QString& hata, const QHash<QString, QString>& alanlar);
    [[nodiscard]] QString alanHatasi(const QString& ad) const;

    // The leave guard: with it on, leaving with changes asks first.
    void setAyrilmaKorumasi(bool on) { koruma_ = on; }
    // Marks the form as changed (connect the fields' change signals to it); a save clears it.
    void degisti() { degisti_ = true; }
    [[nodiscard]] bool degisiklikVar() const { return degisti_; }
    // true when the page may close now (no guard, no changes, or the user agreed).
    QCoro::Task<bool> ayrilabilir();

Q_SIGNALS:
    void kaydedildi(const QVariant& deger);

protected:
    void geriIstendi() override;
    // The input of the first field given to alan(); a page overrides it for another start.
    QWidget* ilkOdak() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Kit::Gorev kaydetIs();
    Kit::Gorev ayril();
    void mesgulGoster();

    FormGovde* govde_ = nullptr;
    QWidget* kolon_ = nullptr;
    QLabel* formHatasi_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    DaireselGosterge* gosterge_ = nullptr;
    QIcon ikon_;
    QWidget* ilkAlan_ = nullptr;
    QWidget* sonOdak_ = nullptr;  // the last input of the sections so far: the save button follows it
    QHash<QString, QLabel*> hataEtiketleri_;
    std::function<QCoro::Task<KayitSonucu>()> kaydedici_;
    bool kaydediyor_ = false;
    bool koruma_ = false;
    bool degisti_ = false;
};
