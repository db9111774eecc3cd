#pragma once

#include "library/classes/tarih.araliklari.h"
#include "library/models/ent.cari.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class EkstreModel;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;
namespace EkstreHesap { struct Donem; }

// One account's movements for a period: the current balance, the balance carried into the
// period, its debit and credit, and every movement with the server's running balance. The
// period only filters what was loaded; it never reloads.
class CariEkstre : public QWidget {
    Q_OBJECT
public:
    // ayriSayfa: pushed over another page, with a back arrow; false: the menu page in the shell.
    explicit CariEkstre(std::optional<EntCari> cari = std::nullopt, bool ayriSayfa = true, QWidget* parent = nullptr);
    ~CariEkstre() override;

    [[nodiscard]] const std::optional<EntCari>& cari() const { return cari_; }
    [[nodiscard]] double bakiye() const { return bakiye_; }
    [[nodiscard]] int doviz() const { return doviz_; }
    [[nodiscard]] const QList<EntCariHareket>& tumHareketler() const { return tumHareketler_; }
    [[nodiscard]] const TarihAraligi& aralik() const { return aralik_; }
    [[nodiscard]] bool yukleniyor() const { return yukleniyor_; }
    [[nodiscard]] QString sembol() const;
    [[nodiscard]] QListView* liste() const { return liste_; }

    QCoro::Task<void> _yukleCari(EntCari cari);
    QCoro::Task<void> _yenile();
    void _hizliAralik(const QString& kod);
    [[nodiscard]] bool _hizliSecili(const QString& kod) const;
    [[nodiscard]] QString _aralikMetni() const;
    QCoro::Task<void> _excel();
    QCoro::Task<void> _pdf();

private:
    void ekraniKur();
    QWidget* bosGovde();
    QWidget* icerikGovde();
    void yansit();
    QCoro::Task<void> _cariSec();
    QCoro::Task<void> _aralikSec();
    [[nodiscard]] struct AralikSeciciAyarlari aralikAyarlari() const;
    QCoro::Task<void> _hareketDetay(EntCariHareket h);
    QCoro::Task<void> _mahsupSilSor(EntCariHareket h);
    QCoro::Task<void> _popup(QWidget* sayfa);
    QCoro::Task<void> tahsilatOdeme(bool tahsilat);

    std::optional<EntCari> cari_;
    bool ayriSayfa_;
    double bakiye_ = 0;
    int doviz_ = 1;
    QList<EntCariHareket> tumHareketler_;
    bool yukleniyor_ = false;
    TarihAraligi aralik_;
    int nesil_ = 0;

    QLabel* baslik_ = nullptr;
    QToolButton* excelButonu_ = nullptr;
    QToolButton* pdfButonu_ = nullptr;
    QStackedWidget* govde_ = nullptr;
    QWidget* bos_ = nullptr;
    QWidget* bekle_ = nullptr;
    QWidget* icerik_ = nullptr;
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
};
