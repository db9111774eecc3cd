#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QVariantMap>

#include <functional>

#include "library/widgets/ent.cell.h"

// Rows of a TableWidget: row maps shown through EntCell columns.
class TabloModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    TabloModeli(QList<EntCell> kolonlar, QList<QVariantMap> satirlar, QObject* parent = nullptr);

    void setSatirlar(QList<QVariantMap> satirlar);
    [[nodiscard]] const QList<QVariantMap>& satirlar() const { return satirlar_; }
    [[nodiscard]] const QList<EntCell>& kolonlar() const { return kolonlar_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QList<EntCell> kolonlar_;
    QList<QVariantMap> satirlar_;
};

// Sizes of the table; the defaults are the system's.
struct TabloGorunum {
    int baslikYuksekligi = 56;
    int satirYuksekligi = 48;
    int kenarBosluk = 24;    // before the first and after the last column
    int kolonAraligi = 56;
    int metinPx = 13;
};

// A data table over row maps: one column per EntCell, no sorting, no selection; a click on any
// cell of a row calls onTap with that row's map. With a tap it is a Tab stop: the arrows move its
// row (shaded while it has the keyboard) and Enter taps it. Scrolls both ways.
//
//   auto* tablo = new TableWidget({{"Fiş No", "fisNo", EnumType::text}, {"Tutar", "tutar", EnumType::paraSutunu},
//                                  {"Tarih", "tarih", EnumType::tarih}}, kayitMaplari,
//                                 [this](const QVariantMap& satir) { ac(satir.value("id").toInt()); });
class TableWidget : public QTableView {
    Q_OBJECT
public:
    TableWidget(QList<EntCell> kolonlar, QList<QVariantMap> satirlar, std::function<void(const QVariantMap&)> onTap,
                QWidget* parent = nullptr, TabloGorunum gorunum = {});

    // Over any table model (a KayitModeli with its column descriptors); a click on a row calls
    // onTap with the row number. Cells follow the model's Qt::TextAlignmentRole.
    TableWidget(QAbstractItemModel* model, std::function<void(int)> onTap, QWidget* parent = nullptr,
                TabloGorunum gorunum = {});

    // New rows (a reload); the columns stay. Only for the row-map form.
    void setSatirlar(QList<QVariantMap> satirlar);
    // The row-map model; null when the table was made over another model.
    [[nodiscard]] TabloModeli* tabloModeli() const { return model_; }
    // Columns as wide as their widest cell (after a reload of an outside model).
    void kolonlariSigdir();
    // The columns share the table's width when their widest cells do not fit side by side: each
    // gives way down to the width its header and cells need on two lines (they wrap, headers
    // too), in proportion to what it would take more; only below that does the table scroll.
    void setGenisligeSigsin(bool on);
    [[nodiscard]] const TabloGorunum& gorunum() const { return g_; }
    [[nodiscard]] int uzerindekiSatir() const { return uzerinde_; }

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void kur();
    [[nodiscard]] bool dokunulur() const;
    void dokun(const QModelIndex& i);
    void genislikleriDagit();

    TabloGorunum g_;
    TabloModeli* model_ = nullptr;
    std::function<void(const QVariantMap&)> onTap_;
    std::function<void(int)> satirTap_;
    int uzerinde_ = -1;
    bool sigsin_ = false;
    QList<int> dogal_;  // each column as wide as its widest cell on one line
    QList<int> enAz_;   // and on two lines
    int dagitilan_ = -1;
};
