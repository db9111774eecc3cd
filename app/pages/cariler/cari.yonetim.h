#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.fiyat.listesi.h"

#include <QList>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class SegmentliSecim;
class NewDropdownWidget;
class TextBoxWidget;

// Adds an account (none) or changes one; always a dialog page, it closes with the saved account
// (an EntCari, the server's answer) or with nothing.
class CariYonetim : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit CariYonetim(std::optional<EntCari> cari, QWidget* parent = nullptr);

    [[nodiscard]] const EntCari& cari() const { return cari_; }
    [[nodiscard]] static QString listeEtiketi(const EntFiyatListesi& l);

private:
    TextBoxWidget* kutu(const QString& ad, const QString& etiket, const QString& ikon, std::optional<QString>* deger,
                        bool telefon = false, int satir = 1);
    QWidget* dovizSecimi();
    void dovizGoster();
    void listeKutusunuKur();
    Kit::Gorev listeleriGetir();
    Kit::Gorev koduGetir();
    QCoro::Task<KayitSonucu> kaydetIstegi();

    EntCari cari_;
    int ilkDoviz_ = 1;
    QList<EntFiyatListesi> fiyatListeleri_;

    TextBoxWidget* kod_ = nullptr;
    SegmentliSecim* doviz_ = nullptr;
    QLabel* dovizNotu_ = nullptr;
    QVBoxLayout* listeYeri_ = nullptr;
    NewDropdownWidget* liste_ = nullptr;
};
