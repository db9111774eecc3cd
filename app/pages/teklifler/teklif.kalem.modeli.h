#pragma once

#include "library/models/ent.teklif.h"

#include <QAbstractListModel>
#include <QList>

// The quote's lines as cards: the drag handle, "N. name", quantity × price and unit, the line
// total, and the "Düzenle" and "Sil" buttons (actions "duzenle" and "sil").
class TeklifKalemModeli : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setSatirlar(QList<EntTeklifDetay> satirlar, bool dolar);
    // Without it (a read-only quote) the rows carry no "Düzenle" and "Sil".
    void setDuzenlenebilir(bool on) { duzenlenebilir_ = on; }
    [[nodiscard]] const QList<EntTeklifDetay>& satirlar() const { return satirlar_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<EntTeklifDetay> satirlar_;
    bool dolar_ = false;
    bool duzenlenebilir_ = true;
};
