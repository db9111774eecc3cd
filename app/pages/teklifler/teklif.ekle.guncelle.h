#pragma once

#include "library/widgets/text.controller.h"
#include "library/kit/kit.h"
#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.fiyat.listesi.h"
#include "library/models/ent.teklif.h"

#include <QList>
#include <optional>

class DaireselGosterge;
class FormBolum;
class ListeKartListesi;
class NewDropdownWidget;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TeklifKalemModeli;
class TextBoxWidget;

// The page a quote is written on: a new quote, an existing one, or a copy saved as a new quote.
// Customer, currency and rate, price list, lines and totals in the body; the additional
// information in a panel at the right edge; one line at a time in the line dialog. Leaving
// without saving asks first, however the page is left. A quote reader gets it read-only.
class TeklifEkleGuncelle : public SayfaTabani {
    Q_OBJECT
public:
    // `teklif`: only its id (and customer id) are read, the rest comes from the server; an id
    // below 1 counts as a new quote.
    explicit TeklifEkleGuncelle(std::optional<EntTeklif> teklif, bool teklifKopyalama = false, QWidget* parent = nullptr);

    [[nodiscard]] const EntTeklif& teklif() const { return teklif_; }
    [[nodiscard]] const EntCari& cari() const { return cari_; }
    [[nodiscard]] const QList<EntTeklifDetay>& detaylar() const { return detaylar_; }
    [[nodiscard]] std::optional<qint64> seciliListeId() const { return seciliListeId_; }
    [[nodiscard]] bool kurYukleniyor() const { return kurYukleniyor_; }
    [[nodiscard]] bool ekBilgilerAcik() const;
    [[nodiscard]] ListeKartListesi* kalemListesi() const { return liste_; }
    // The leave question is on screen (or its answer not yet taken).
    [[nodiscard]] bool ayrilmaSoruluyor() const { return soruyor_; }

    // The operations behind the controls.
    Kit::Is<void> fetchUsdKur(bool tazele = false);
    void detayListele();
    Kit::Gorev stokAra();
    Kit::Gorev musteriSec();
    Kit::Gorev kalemDuzenle(int index);
    Kit::Gorev bosKalemEkle();
    Kit::Gorev satirSil(int index);
    // A line as the line dialog gave it back; the totals follow.
    void satiriGuncelle(int index, EntTeklifDetay d);
    // Moves a line to the gap `yeni` (0..n) and renumbers.
    void tasi(int eski, int yeni);
    Kit::Gorev kaydet();
    Kit::Gorev yazdir();
    // Asks "Fişi kaydetmediniz..." and closes on yes.
    Kit::Gorev ayril();
    void ekBilgileriAc(bool ac);

    // Every way out asks, the window's close and the navigator's included; while a save runs
    // nothing closes the page.
    [[nodiscard]] bool kapanmaEngelli() const override { return kaydediyor_; }
    [[nodiscard]] bool sorulmali() const override { return !kapaniyor_ && yazar_; }
    QCoro::Task<bool> kapanabilir() override;

    // F5 and "Tekrar Dene": only a quote that failed to load is loaded again; a loaded one
    // would be read over the user's changes.
    void yenile() override
    {
        if (durum() == Durum::Hata) SayfaTabani::yukle();
    }

protected:
    void geriIstendi() override { ayril(); }
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QWidget* ilkOdak() const override;

private:
    struct Yuklenen {
        EntTeklif teklif;
        ListeYaniti<EntTeklifDetay> detaylar;
        EntCari cari;
        bool cariYuklendi = false;
    };
    static QCoro::Task<Yuklenen> yukle(qint64 id, qint64 musteriId, bool kopya);
    Durum yuklendi(Yuklenen y);
    void yeniTeklifHazirla();
    Kit::Gorev fiyatListeleriniYukle();
    Kit::Gorev kurGetirIs(bool tazele) { co_await fetchUsdKur(tazele); }
    Kit::Gorev guncelKurGetir();
    Kit::Gorev dovizSecildi(int kod);
    Kit::Gorev fiyatListesiSecildi(std::optional<qint64> id);
    Kit::Is<void> listeFiyatUygula(QList<int> indeksler, bool sor);
    // The leave question; true once the user said yes (the page is then closing).
    Kit::Is<bool> ayrilmayiSor();
    Kit::Gorev tarihSec();
    Kit::Gorev varsayilanYap();
    void fisNoOnEkiniGonder();
    void kurKutusuBirakildi(const QString& metin);

    void govdeKur();
    QWidget* ekBilgilerKur();
    void goster();  // the page's rebuild: every control from the state
    void musteriGoster();
    void ayarlariGoster();
    void kalemleriGoster();
    void toplamlariGoster();
    void ekBilgileriGoster();
    void ikilileriDiz();
    void surukleBitti(int hedef);
    void saltOkunurKur();

    // Quote readers open a quote to read and print it; every change and the save are for writers.
    const bool yazar_;
    std::optional<EntTeklif> verilen_;
    bool kopya_;
    EntTeklif teklif_;
    EntCari cari_;
    QList<EntTeklifDetay> detaylar_;
    QList<EntFiyatListesi> fiyatListeleri_;
    std::optional<qint64> seciliListeId_;
    bool kurYukleniyor_ = false;
    int kurYazimi_ = 0;  // counts the user's edits of the rate box
    bool kaydediyor_ = false;
    bool soruyor_ = false;
    bool kapaniyor_ = false;
    QString gonderilenOnEk_;

    TextController aramaMetni_;
    TextController kurMetni_;
    TextController onEkMetni_;
    TextController olusturanMetni_;
    TextController sartlarMetni_;

    QLabel* baslik_ = nullptr;
    QPushButton* geri_ = nullptr;
    QToolButton* ekBilgilerButonu_ = nullptr;
    QToolButton* onay_ = nullptr;
    QToolButton* yazdirButonu_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    QWidget* musteriKutusu_ = nullptr;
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
    QLabel* kalemYok_ = nullptr;
    ListeKartListesi* liste_ = nullptr;
    TeklifKalemModeli* model_ = nullptr;
    QFrame* birakmaCizgisi_ = nullptr;
    int surukle_ = -1;
    QPoint surukleBasi_;
    bool surukluyor_ = false;
    QLabel* araToplam_ = nullptr;
    QLabel* kdvToplam_ = nullptr;
    QLabel* genelToplam_ = nullptr;
    QLabel* tlToplam_ = nullptr;

    QWidget* panel_ = nullptr;
    QLabel* tarihMetni_ = nullptr;
    QLabel* fisNoMetni_ = nullptr;
    TextBoxWidget* sartlar_ = nullptr;
    QCheckBox* proforma_ = nullptr;
    QCheckBox* kdv_ = nullptr;
};
