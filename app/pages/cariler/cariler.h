#pragma once

#include "library/json/json.h"
#include "library/kit/kit.h"
#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.cari.h"

#include <memory>

class QListView;
class QPushButton;

// The accounts found by a search text: the management list with balances and expandable cards,
// or the picker, which closes its dialog with the tapped or newly created account.
class Cariler : public ListeSayfasi<EntCari> {
    Q_OBJECT
public:
    enum class Mod { Yonetim, Secici };
    explicit Cariler(Mod mod, QWidget* parent = nullptr);

    [[nodiscard]] bool yonetim() const { return mod_ == Mod::Yonetim; }
    // The card list ("cariListesi").
    [[nodiscard]] QListView* liste() const;
    // The balance map's entry for the account, 0 when absent.
    [[nodiscard]] double bakiye(qint64 cariId) const { return bakiyeler_->value(cariId, 0.0); }
    // How many balance answers have been shown.
    [[nodiscard]] int bakiyeYuklemesi() const { return tamamlananTakip(); }

    // Shows the picker as a dialog page: the chosen account, or none.
    static QCoro::Task<std::optional<EntCari>> sec();

    // What a card shows: the management card has the type text in its subtitle and the balance
    // with its status at the right; the picker's item the plain subtitle and the chevron.
    [[nodiscard]] static KartGorunumu kart(const EntCari& c, double bakiye, bool yonetim);
    // Room above the first card and below the last (the floating button); one subtitle line on
    // the management cards.
    [[nodiscard]] static ListeKartGorunum kartDuzeni(bool yonetim);

    // Management: the account editor (none: a new account), then the list loads again, saved or
    // not. Picker: closes with the account.
    Kit::Gorev yonetimDialog(std::optional<EntCari> cari);

private:
    QWidget* panel(const EntCari& cari, QWidget* ust);
    static QCoro::Task<ListeYaniti<EntCari>> verileriGetir(QString aranan);
    Kit::Gorev _yeniCari();
    Kit::Gorev _git(SayfaTabani* sayfa);
    Kit::Gorev _popup(SayfaTabani* sayfa);
    Kit::Gorev tahsilatOdeme(bool tahsilat, EntCari cari);

    Mod mod_;
    std::shared_ptr<SayiHaritasi> bakiyeler_ = std::make_shared<SayiHaritasi>();
    QPushButton* yeni_ = nullptr;
};
