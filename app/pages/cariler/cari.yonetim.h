#pragma once

#include "library/models/ent.cari.h"
#include "library/models/ent.fiyat.listesi.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class NewDropdownWidget;
class TextBoxWidget;

// Adds an account (none) or changes one; shown as a dialog page, it closes with the saved
// account (an EntCari in the route's result) or with nothing.
class CariYonetim : public QWidget {
    Q_OBJECT
public:
    explicit CariYonetim(std::optional<EntCari> cari, QWidget* parent = nullptr);

    [[nodiscard]] const EntCari& cari() const { return cari_; }
    [[nodiscard]] const QString& baslik() const { return baslik_; }
    [[nodiscard]] static QString listeEtiketi(const EntFiyatListesi& l);

    QCoro::Task<void> kaydet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TextBoxWidget* alan(const QString& ad, const QString& etiket, const QString& ikon, std::optional<QString>* deger,
                        bool telefon = false, int satir = 1);
    QWidget* dovizSecimi();
    void dovizGoster();
    void listeKutusunuKur();
    QCoro::Task<void> ac(bool yeni);

    EntCari cari_;
    QString baslik_ = QStringLiteral("Yeni Cari");
    int ilkDoviz_ = 1;
    QList<EntFiyatListesi> fiyatListeleri_;
    bool kaydediyor_ = false;

    TextBoxWidget* kod_ = nullptr;
    QPushButton* tl_ = nullptr;
    QPushButton* dolar_ = nullptr;
    QLabel* dovizNotu_ = nullptr;
    QVBoxLayout* listeYeri_ = nullptr;
    NewDropdownWidget* liste_ = nullptr;
    QPushButton* kaydetButonu_ = nullptr;
    bool ilkGosterim_ = true;
};
