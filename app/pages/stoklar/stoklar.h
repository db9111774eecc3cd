#pragma once

#include "library/json/json.h"
#include "library/kit/kit.h"
#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.stok.h"
#include "pages/stoklar/stok.duzelt.h"

#include <memory>

class CipSatiri;

// The company's stock cards, filtered by the category chips above them: the management list with
// the quantity on hand of each card, a tap opening the card into its shortcuts; or the picker, which closes with the ticked cards in the order they were ticked (an
// empty list when confirmed without ticks) and with nothing when closed any other way.
//
// Objects: "kategoriCipleri" (chips "cip"); an open card's panel "stokKart_<id>" with "sayim",
// "giris", "cikis", "ekstre", "satisFaturasi", "alisFaturasi" and "duzenle".
class Stoklar : public ListeSayfasi<EntStok> {
    Q_OBJECT
public:
    enum class Mod { Yonetim, Secici };
    Stoklar(const QString& aranan, Mod mod, QWidget* parent = nullptr);

    [[nodiscard]] bool yonetim() const { return mod_ == Mod::Yonetim; }
    // The quantity on hand by card id, 0 for a card without movements.
    [[nodiscard]] double bakiye(qint64 stokId) const { return bakiyeler_->value(stokId); }

    // The chosen category chip ("Tümü": every stock); a chip filters the loaded list, nothing is
    // asked of the server.
    [[nodiscard]] QString seciliKategori() const { return seciliCip(); }
    [[nodiscard]] CipSatiri* kategoriCipleri() const { return cipSatiri(); }

    // The picker as a dialog page with the caller's search text.
    static QCoro::Task<std::optional<QList<EntStok>>> sec(QString aranan);

    // "1.234,50 $ / Adet": the price, its currency sign and the unit.
    [[nodiscard]] static QString fiyatMetni(const EntStok& s);
    // Code, price, category, VAT and brand, blank parts left out.
    [[nodiscard]] static QString altYazi(const EntStok& s);
    // A picker row's: code, price and brand only.
    [[nodiscard]] static QString seciciAltYazi(const EntStok& s);
    // "-3 Adet".
    [[nodiscard]] static QString bakiyeMetni(double miktar, const EntStok& s);

    // The stock card editor for the card (none: a new one) as a dialog page; the list reloads
    // when it closes, saved or not.
    Kit::Gorev yonetimDialog(std::optional<EntStok> stok);

    // The adjustment dialog for the card with its balance, opened on a count, goods in or out;
    // after a save the balances are fetched again.
    Kit::Gorev _duzelt(EntStok stok, StokDuzeltDialog::Islem islem);

    // The bulk currency change: "bos1", "bos2" (only cards without a currency) or "tum1", "tum2".
    Kit::Gorev _topluDoviz(QString secim);

    // The statement of the card, pushed as a full page; balances are fetched again once it closes.
    void ekstre(EntStok stok);
    // A sales (alis false) or purchase invoice for this card alone, when the invoice editor is
    // registered; balances are fetched again once it closes.
    void fatura(EntStok stok, bool alis);

private:
    struct Yukleme {
        ListeYaniti<EntStok> stoklar;
        QStringList kategoriler;
    };
    static QCoro::Task<Yukleme> getir(QString aranan);
    // The open card's shortcuts for the user's rights.
    QWidget* kartEylemleri(const EntStok& stok, QWidget* ust);
    // Pushes the page and, once it is closed, fetches the balances again.
    Kit::Gorev _git(SayfaTabani* sayfa);

    Mod mod_;
    std::shared_ptr<SayiHaritasi> bakiyeler_ = std::make_shared<SayiHaritasi>();
};
