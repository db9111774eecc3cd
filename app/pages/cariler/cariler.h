#pragma once

#include "library/models/ent.cari.h"
#include "library/widgets/text.controller.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class CariKartDelegate;
class CariListeModel;
class QListView;
class QPushButton;
class QStackedWidget;
class TextBoxWidget;

// The accounts found by a search text. mod 1: the management list with balances and expandable
// cards; any other value: the picker, which closes its dialog with the tapped or newly created
// account.
class Cariler : public QWidget {
    Q_OBJECT
public:
    explicit Cariler(int mod, QWidget* parent = nullptr);

    [[nodiscard]] int mod() const { return mod_; }
    [[nodiscard]] bool yonetim() const { return mod_ == 1; }
    [[nodiscard]] CariListeModel* model() const { return model_; }
    [[nodiscard]] QListView* liste() const { return liste_; }

    // The list for the search text and, in management mode, the balances; a load that another
    // started after it is thrown away.
    QCoro::Task<void> verileriGetir();
    // Shows the picker as a dialog page: the chosen account, or none.
    static QCoro::Task<std::optional<EntCari>> sec();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ekraniKur();
    void dokun(int row);
    void kartAc(int row, bool ac);
    void panelleriKur();
    QWidget* panel(int row);
    QCoro::Task<void> yonetimDialog(std::optional<EntCari> cari);
    QCoro::Task<void> _yeniCari();
    QCoro::Task<void> _git(QWidget* sayfa);
    QCoro::Task<void> _popup(QWidget* sayfa);
    QCoro::Task<void> tahsilatOdeme(bool tahsilat, EntCari cari);

    int mod_;
    int nesil_ = 0;
    TextController arama_;
    TextBoxWidget* aramaKutusu_ = nullptr;
    CariListeModel* model_ = nullptr;
    QListView* liste_ = nullptr;
    CariKartDelegate* delegate_ = nullptr;
    QPushButton* yeni_ = nullptr;
    bool ilkGosterim_ = true;
};
