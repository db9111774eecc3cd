#pragma once

#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/satir.listesi.h"
#include "library/models/ent.teklif.h"
#include "library/widgets/text.controller.h"
#include "pages/teklifler/teklif.ekle.guncelle.durum.h"
#include "pages/teklifler/teklif.kalem.modeli.h"

#include <optional>

class DaireselGosterge;
class NewDropdownWidget;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TextBoxWidget;

// The page a quote is written on: a new quote, an existing one, or a copy saved as a new quote.
// Customer, currency and rate, price list, lines and totals in the body; the additional
// information in a panel at the right edge; one line at a time in the line dialog. Its state and
// server calls are TeklifEkleGuncelleDurum's. Every way out asks "Fişi kaydetmediniz...", a
// successful save closes it. A quote reader gets it read-only. Opened full size with the app bar:
//   Kit::dialogAc<bool>(new TeklifEkleGuncelle(teklif), {.full = true, .appBar = true, .tamForm = true});
class TeklifEkleGuncelle : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    // `teklif`: only its id (and customer id) are read, the rest comes from the server; an id
    // below 1 counts as a new quote.
    explicit TeklifEkleGuncelle(std::optional<EntTeklif> teklif, bool teklifKopyalama = false, QWidget* parent = nullptr);

    [[nodiscard]] TeklifEkleGuncelleDurum* teklifDurumu() const { return durum_; }
    [[nodiscard]] const EntTeklif& teklif() const { return durum_->teklif(); }
    [[nodiscard]] const EntCari& cari() const { return durum_->cari(); }
    [[nodiscard]] const QList<EntTeklifDetay>& detaylar() const { return durum_->detaylar(); }
    [[nodiscard]] std::optional<qint64> seciliListeId() const { return durum_->seciliListeId(); }
    [[nodiscard]] bool kurYukleniyor() const { return durum_->kurYukleniyor(); }
    [[nodiscard]] bool ekBilgilerAcik() const;
    [[nodiscard]] SatirListesi* kalemListesi() const { return liste_; }

    void ekBilgileriAc(bool ac);

    // F5 and "Tekrar Dene": only a quote that failed to load is loaded again; a loaded one
    // would be read over the user's changes.
    void yenile() override
    {
        if (durum() == Durum::Hata) SayfaTabani::yukle();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QWidget* ilkOdak() const override;

private:
    QCoro::Task<KayitSonucu> kaydetIs();
    Kit::Gorev uyar(QString metin);
    Kit::Gorev musteriSec();
    Kit::Gorev stokAra();
    Kit::Gorev yazdir();
    Kit::Gorev tarihSec();

    void govdeKur();
    QWidget* ekBilgilerKur();
    void saltOkunurKur();
    void goster();  // every control from the state
    void musteriGoster();
    void ayarlariGoster();
    void toplamlariGoster();
    void ekBilgileriGoster();
    void ikilileriDiz();

    // The lines on the kit's line list: edited in their dialog, deleted after a question, moved
    // by Alt+↑/↓ and by the handle.
    void kalemListesiKur();
    void kalemleriGoster();
    Kit::Gorev kalemDuzenle(int index);
    Kit::Gorev bosKalemEkle();

    TeklifEkleGuncelleDurum* durum_ = nullptr;

    TextController aramaMetni_;
    TextController kurMetni_;
    TextController onEkMetni_;
    TextController olusturanMetni_;
    TextController sartlarMetni_;

    QToolButton* ekBilgilerButonu_ = nullptr;
    QToolButton* onay_ = nullptr;
    QToolButton* yazdirButonu_ = nullptr;
    TextBoxWidget* musteriAlani_ = nullptr;
    QWidget* musteriOzeti_ = nullptr;
    QBoxLayout* ikili_ = nullptr;
    NewDropdownWidget* doviz_ = nullptr;
    TextBoxWidget* kur_ = nullptr;
    QToolButton* kurButonu_ = nullptr;
    DaireselGosterge* kurGostergesi_ = nullptr;
    NewDropdownWidget* fiyatListesi_ = nullptr;
    QLabel* fiyatListesiNotu_ = nullptr;
    TextBoxWidget* arama_ = nullptr;
    QPushButton* bosKalem_ = nullptr;
    QLabel* kalemYok_ = nullptr;
    SatirListesi* liste_ = nullptr;
    TeklifKalemModeli* model_ = nullptr;
    bool kalemDuzenlenir_ = true;
    QLabel* araToplam_ = nullptr;
    QLabel* kdvToplam_ = nullptr;
    QLabel* genelToplam_ = nullptr;
    QLabel* tlToplam_ = nullptr;

    QWidget* panel_ = nullptr;
    QPushButton* tarih_ = nullptr;
    QLabel* fisNoMetni_ = nullptr;
    QCheckBox* proforma_ = nullptr;
    QCheckBox* kdv_ = nullptr;
};
