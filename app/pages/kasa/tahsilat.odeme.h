#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.kasa.h"
#include "library/servisler/liste.yaniti.h"
#include "library/widgets/text.controller.h"

#include <QList>

#include <optional>

class QLabel;
class QToolButton;
class TextBoxWidget;

// A collection (tahsilat) or payment for an account. Inside the shell (no account) it stays and
// empties its amount after a save; opened as a dialog page (ac) it closes with true.
// Objects: "cariAlani" (the account picker), "kasa", "tutar", "dolarAlani" with "kur",
// "kurGostergesi", "kurYenile" and "dolarBilgisi", "aciklama", the kit's "kaydet".
class TahsilatOdeme : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    TahsilatOdeme(bool tahsilat, std::optional<EntCari> cari, QWidget* parent = nullptr);
    // Over an account card or statement: a dialog that closes after the save.
    static QCoro::Task<void> ac(bool tahsilat, EntCari cari);

    [[nodiscard]] QString _baslik() const;
    [[nodiscard]] bool hazir() const { return tutarKutusu_ != nullptr; }
    [[nodiscard]] bool kurAliniyor() const { return kurAliniyor_; }
    [[nodiscard]] bool mesgul() const { return kaydediyor(); }
    [[nodiscard]] const EntCari& cari() const { return cari_; }
    Kit::Gorev _kurGetir();

protected:
    QWidget* ilkOdak() const override;

private:
    Durum kasalariKoy(ListeYaniti<EntKasa> l);
    Kit::Is<std::optional<qint64>> _cariSec();
    Kit::Is<KayitSonucu> _gonder();
    void formuKur();
    void ciz();
    [[nodiscard]] KayitSonucu eksik(const QString& alan, const QString& mesaj);

    bool tahsilat_;
    EntCari cari_;
    QList<EntKasa> kasalar_;
    std::optional<qint64> kasaId_;
    bool kurAliniyor_ = false;
    TextController tutar_;
    TextController aciklama_;
    TextController kur_;
    TextBoxWidget* tutarKutusu_ = nullptr;
    QWidget* dolarAlani_ = nullptr;
    QWidget* kurGostergesi_ = nullptr;
    QToolButton* kurYenile_ = nullptr;
    QLabel* bilgi_ = nullptr;
};
