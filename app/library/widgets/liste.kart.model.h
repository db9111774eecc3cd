#pragma once

#include "library/widgets/kademeli.liste.h"

#include <QAbstractListModel>
#include <QListView>

#include "library/widgets/liste.kart.h"

class ListeKartDelegate;

// The cards of a list page: the page fills one ListeKart per record and sets them again after
// every load. Rows are looked up by their `veri` key where a page needs to update one.
class ListeKartModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setKartlar(QList<ListeKart> kartlar);
    [[nodiscard]] const QList<ListeKart>& kartlar() const { return kartlar_; }
    [[nodiscard]] const ListeKart& kart(int row) const { return kartlar_.at(row); }
    void guncelle(int row, ListeKart kart);
    [[nodiscard]] int satirBul(const QVariant& veri) const;

    // Runs the card's onTap.
    void dokun(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<ListeKart> kartlar_;
};

// A list of cards: a view drawn by ListeKartDelegate. A click or Enter on a card taps it: the
// ListeKartModel's onTap runs and kartTiklandi is emitted (for any model). A click on a right
// element with an action emits sagOgeTiklandi instead.
//
//   auto* liste = new ListeKartListesi(this);
//   liste->kartModeli()->setKartlar({{.ikon = ikon, .baslik = cari.unvan,
//       .altYazi = listeAltYazi({cari.telefon, cari.vergiNo, cari.adres}), .onTap = [=] { sec(cari); }}});
class ListeKartListesi : public KademeliListe {
    Q_OBJECT
public:
    explicit ListeKartListesi(QWidget* parent = nullptr, ListeKartGorunum gorunum = {});

    // The model the view was made with; setModel() with another model keeps the cards' look.
    [[nodiscard]] ListeKartModel* kartModeli() const { return model_; }
    [[nodiscard]] ListeKartDelegate* kartDelegate() const { return delegate_; }

signals:
    void kartTiklandi(const QModelIndex& index);
    void sagOgeTiklandi(const QModelIndex& index, const QString& eylem);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void dokun(const QModelIndex& index);

    ListeKartModel* model_ = nullptr;
    ListeKartDelegate* delegate_ = nullptr;
    QPersistentModelIndex basilan_;
    QString basilanEylem_;
};
