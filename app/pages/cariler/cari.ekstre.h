#pragma once

#include "library/bicim/tarih.araliklari.h"
#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.cari.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class EkstreModel;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;

// One account's movements for a period: the current balance, the balance carried into the
// period, its debit and credit, and every movement with the server's running balance. The
// period only filters what was loaded; it never reloads.
class CariEkstre : public SayfaTabani {
    Q_OBJECT
public:
    // ayriSayfa: pushed over another page (Kit::sayfaAc), the shared app bar showing the account;
    // false: the menu page in the shell, with a title row of its own.
    explicit CariEkstre(std::optional<EntCari> cari = std::nullopt, bool ayriSayfa = true, QWidget* parent = nullptr);
    ~CariEkstre() override;

    [[nodiscard]] const std::optional<EntCari>& cari() const { return cari_; }
    [[nodiscard]] double bakiye() const { return bakiye_; }
    [[nodiscard]] int doviz() const { return doviz_; }
    [[nodiscard]] const QList<EntCariHareket>& tumHareketler() const { return tumHareketler_; }
    [[nodiscard]] const TarihAraligi& aralik() const { return aralik_; }
    [[nodiscard]] QString sembol() const;
    [[nodiscard]] QListView* liste() const { return liste_; }
    // The title shown: the account's title, "Cari Ekstre" without one.
    [[nodiscard]] QString baslikMetni() const;

    // Shows the account and loads its statement; the period stays.
    void _yukleCari(EntCari cari);
    // The refresh action and F5: the statement again, the keyboard kept where it is.
    void yenile() override;
    void _hizliAralik(const QString& kod);
    [[nodiscard]] bool _hizliSecili(const QString& kod) const;
    [[nodiscard]] QString _aralikMetni() const;
    Kit::Gorev _excel();
    Kit::Gorev _pdf();

protected:
    QWidget* ilkOdak() const override;

private:
    void ekraniKur();
    void bosDurumuKur();
    void yukleyiciKur();
    QWidget* icerikGovde();
    void yansit();
    void yeniden();
    Kit::Gorev _cariSec();
    Kit::Gorev _aralikSec();
    [[nodiscard]] struct AralikSeciciAyarlari aralikAyarlari() const;
    Kit::Gorev _hareketDetay(EntCariHareket h);
    Kit::Gorev _faturaAc(EntCariHareket h);
    Kit::Gorev _mahsupSilSor(EntCariHareket h);
    Kit::Gorev _popup(SayfaTabani* sayfa);
    Kit::Gorev tahsilatOdeme(bool tahsilat);

    std::optional<EntCari> cari_;
    bool ayriSayfa_;
    double bakiye_ = 0;
    int doviz_ = 1;
    QList<EntCariHareket> tumHareketler_;
    TarihAraligi aralik_;

    QLabel* baslik_ = nullptr;  // the menu page's own title row
    QToolButton* excelButonu_ = nullptr;
    QToolButton* pdfButonu_ = nullptr;
    QPushButton* cariSecButonu_ = nullptr;
    QLabel* bakiyeMetni_ = nullptr;
    QLabel* bakiyeDurumu_ = nullptr;
    QLabel* donemSonu_ = nullptr;
    QPushButton* aralikCipi_ = nullptr;
    QList<QPushButton*> hizliCipler_;
    QWidget* devirOzet_ = nullptr;
    QLabel* devirMetni_ = nullptr;
    QLabel* borcMetni_ = nullptr;
    QLabel* alacakMetni_ = nullptr;
    QStackedWidget* listeYeri_ = nullptr;
    QListView* liste_ = nullptr;
    EkstreModel* model_ = nullptr;
    QPointer<QWidget> odak_;  // where the keyboard was when a reload hid the list
};
