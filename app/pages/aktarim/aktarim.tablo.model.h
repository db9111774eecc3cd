#pragma once

#include "library/classes/excel.aktarim.h"

#include <QAbstractTableModel>
#include <QList>

// The preview: rows with a read error or a failed result first, then skipped ones, then the
// rest, each group by row number; at most 300 of them. Shows the page's rows, never copies them.
class AktarimTabloModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    AktarimTabloModeli(bool stokMu, QObject* parent = nullptr);

    // Rebuilds the order and the columns from the rows (kept by the page) and the recognised labels.
    void ayarla(const QList<AktarimSatiri>* satirlar, const QStringList& taninanSutunlar);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row shown at this line.
    [[nodiscard]] const AktarimSatiri* satir(int i) const;
    // Status text of a row and its colour.
    [[nodiscard]] static QString durumMetni(const AktarimSatiri& s);
    [[nodiscard]] static QColor durumRengi(const AktarimSatiri& s);

private:
    struct Sutun {
        QString baslik;
        QString alan;  // empty for the three fixed columns
        bool sayisal = false, tamSayi = false;
    };
    bool stokMu_;
    const QList<AktarimSatiri>* satirlar_ = nullptr;
    QList<int> sira_;
    QList<Sutun> sutunlar_;
};
