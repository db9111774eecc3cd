#pragma once

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/satir.listesi.h"
#include "pages/fatura/fatura.satir.h"

class DaireselGosterge;
class FaturaOlusturDurum;
class FormBolum;
class IkiliSatir;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TextBoxWidget;

// The sales and purchase invoice editor: the account, the payment kind, the invoice's dollar
// rate, the lines (from the stock picker, edited in their dialog) and the totals, with a PDF
// preview and a save. Opened as a new invoice (with an account, stock cards, or a quote's lines,
// quote id and rate handed over) or on an existing invoice by its id.
//
// Names: "cari" (the account field), "odemeTuru", "kur" (the rate's line edit inside "kurKutusu"),
// "kurYenile", "stokArama", "kalemler" (the lines), "matrah", "kdvToplam", "genelToplam",
// "dolarKarsiligi", "pdfOnizle", the kit's "kaydet". A user who may not write invoices gets it
// read-only: no save, no account, rate or line changes; the preview writes nothing.
class FaturaOlustur : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit FaturaOlustur(SayfaBaglantilari::FaturaAcilisi acilis = {}, QWidget* parent = nullptr);

    // The amount rule of the editor's fields (the account screens read amounts the same way).
    [[nodiscard]] static double _sayiOku(const QString& metin);

    [[nodiscard]] FaturaOlusturDurum* durum() const { return durum_; }
    [[nodiscard]] QListView* kalemListesi() const { return kalemler_; }

    // "Tekrar dene" after an invoice could not be loaded.
    void yenile() override;

protected:
    QWidget* ilkOdak() const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void durumKur();
    void saltOkunurKur();
    Kit::Gorev ac();
    void ciz();
    void satirCiz(int sira);
    void toplamlariCiz();
    void satirlariYukle();

    Kit::Gorev _cariSec();
    Kit::Gorev _stokAra();
    Kit::Gorev _duzenle(quint64 anahtar);
    Kit::Gorev _onizle();
    QCoro::Task<KayitSonucu> _kaydet();

    SayfaBaglantilari::FaturaAcilisi acilis_;
    FaturaOlusturDurum* durum_ = nullptr;

    QPushButton* cari_ = nullptr;
    QLabel* vergiSatiri_ = nullptr;
    QComboBox* odemeTuru_ = nullptr;
    TextBoxWidget* kur_ = nullptr;
    QStackedWidget* kurSag_ = nullptr;
    QToolButton* kurYenile_ = nullptr;
    DaireselGosterge* kurGosterge_ = nullptr;
    IkiliSatir* odemeSatiri_ = nullptr;
    QWidget* pesinSatiri_ = nullptr;
    QLabel* pesinMetni_ = nullptr;
    QWidget* kurNotSatiri_ = nullptr;
    QLabel* kurNotu_ = nullptr;
    TextBoxWidget* arama_ = nullptr;
    QWidget* bosKalem_ = nullptr;
    SatirListesi* kalemler_ = nullptr;
    FaturaSatirModeli* model_ = nullptr;
    QLabel* matrah_ = nullptr;
    QLabel* kdv_ = nullptr;
    QLabel* genel_ = nullptr;
    QWidget* dolarSatiri_ = nullptr;
    QLabel* dolarEtiketi_ = nullptr;
    QLabel* dolarTutari_ = nullptr;
    QToolButton* pdf_ = nullptr;
};
