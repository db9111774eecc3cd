#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.fiyat.listesi.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>

#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

// The text of a price in a price field: none "", a whole value without decimals (15 -> "15"),
// any other with two decimals the Turkish way (15.9 -> "15,90", 10275.58 -> "10.275,58").
[[nodiscard]] QString tutarYaz(std::optional<double> deger);

// The rows of one price list with the text of each row's price field. The text is the user's
// (kept as typed); the price follows from it by the amount rule.
class FiyatSatirModeli : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rol { AdRol = Qt::UserRole + 1, AltYaziRol, DegistiRol, FiyatliRol, AramaRol, KimlikRol };

    using QAbstractListModel::QAbstractListModel;

    void setSatirlar(QList<EntListeFiyat> satirlar);
    [[nodiscard]] const QList<EntListeFiyat>& satirlar() const { return satirlar_; }
    [[nodiscard]] const EntListeFiyat& satir(int row) const { return satirlar_.at(row); }
    [[nodiscard]] QString metin(int row) const { return metinler_.value(row); }
    // A bulk tool's price: rounded to two places, above 0 or none; the field shows tutarYaz of it.
    void fiyatAta(int row, std::optional<double> deger);
    // After a save: the sent prices are the saved ones.
    void kaydedildi(const QList<EntListeFiyat>& gonderilen);
    [[nodiscard]] QList<EntListeFiyat> degisenler() const;
    [[nodiscard]] int fiyatliSayisi() const;
    void setDuzenlenir(bool on) { duzenlenir_ = on; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void fiyatlarDegisti();

private:
    void satirDegisti(int row);

    QList<EntListeFiyat> satirlar_;
    QList<QString> metinler_;
    bool duzenlenir_ = true;
};

// The chips and the search over the rows; a changed row passes every chip.
class FiyatSuzgeci : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setFiltre(int filtre);
    void setArama(const QString& arama);
    [[nodiscard]] int filtre() const { return filtre_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    int filtre_ = 0;
    QString arama_;
};

// The per-stock prices of one price list: typed row by row or by the bulk tools on the rows on
// screen, saved for the changed rows only; leaving with unsaved changes asks first. Editing
// and saving are offered only to stock writers.
class FiyatListesiDetay : public SayfaTabani {
    Q_OBJECT
public:
    explicit FiyatListesiDetay(EntFiyatListesi liste, QWidget* parent = nullptr);

    [[nodiscard]] const EntFiyatListesi& liste() const { return liste_; }
    [[nodiscard]] FiyatSatirModeli* model() const { return model_; }
    [[nodiscard]] QListView* gorunum() const { return gorunum_; }
    [[nodiscard]] std::optional<double> kur() const { return kur_; }
    // Source rows on screen, in list order.
    [[nodiscard]] QList<int> gorunen() const;

    // Keys "yuzde", "yuzdeTanimli", "tanimli", "temizle".
    Kit::Gorev _topluIslem(QString anahtar);
    Kit::Gorev _kaydet();
    // The card's price in the list's currency (converted at the rate when it is known).
    [[nodiscard]] double kartFiyati(const EntListeFiyat& s) const;

protected:
    void geriIstendi() override;
    QWidget* ilkOdak() const override;

private:
    QCoro::Task<void> kaydetIs();
    Kit::Is<bool> kurHazirla(QList<int> satirlar);
    QCoro::Task<std::optional<double>> yuzdeSor(bool tanimli);
    Kit::Is<bool> cikisOnay();
    Kit::Gorev ayril();
    void topluMenuAc();
    void guncelle();

    EntFiyatListesi liste_;
    bool yazar_ = false;
    std::optional<double> kur_;
    bool kaydediyor_ = false;
    FiyatSatirModeli* model_ = nullptr;
    FiyatSuzgeci* suzgec_ = nullptr;
    QListView* gorunum_ = nullptr;
    QLineEdit* arama_ = nullptr;
    QLabel* sayi_ = nullptr;
    QLabel* bulunamadi_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    QToolButton* toplu_ = nullptr;
};

// The percentage question of the bulk tools: closes with the read percentage, or nothing (an
// empty or unreadable text too).
class FiyatYuzdeDialog : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit FiyatYuzdeDialog(bool tanimli, QWidget* parent = nullptr);

protected:
    QWidget* ilkOdak() const override { return alan_; }

private:
    QLineEdit* alan_ = nullptr;
};
