#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <unordered_map>
#include <variant>

class QLabel;
class QListView;
class QStackedWidget;
class RaporTabloBasligi;
class RaporTabloDelegate;
class RaporTabloModeli;

// One column of a report table.
struct RaporKolon {
    QString baslik;
    int flex = 1;          // share of the width
    bool sayisal = false;  // right aligned, first sort largest first
    // The widest text of the column (bold, with room for a marker): the column is never narrower
    // than it needs, the others give way. The total row's texts count as well.
    QString enGenisMetin;
    int enAz = 0;  // in pixels, from the texts above; worked out by the table
};

// A sort key: a number or a text. Numbers come before texts when a column mixes them.
using RaporSiraDegeri = std::variant<double, QString>;

// One cell: the text as shown and what goes with it.
struct RaporHucre {
    QString metin;
    std::optional<RaporSiraDegeri> siralama;  // none: the lower-cased text
    QString alt;                              // a small grey second line when not empty
    std::optional<QColor> renk;
    bool kalin = false;
    QString ikon;   // glyph of a small orange marker before the text
    QString ipucu;  // the marker's tooltip
};

// One row: a cell per column and what a tap does (nothing when empty).
struct RaporSatir {
    QList<RaporHucre> hucreler;
    std::function<void()> onTap;
};

// Rows made only once they are shown, for reports of many thousands: a load then costs what
// the screen shows, not every cell's text. `satir` makes the row at an index on the table's
// thread; `siraDegeri` gives the sort key of a cell as the made row's cell would (its
// `siralama`, else its lower-cased text) and runs on a worker, so it reads only data it holds.
struct RaporSatirKaynagi {
    qsizetype adet = 0;
    std::function<RaporSatir(qsizetype)> satir;
    std::function<RaporSiraDegeri(qsizetype, int kolon)> siraDegeri;
    bool ciftSatirli = false;  // some row has a cell with a second line
};

struct RaporTabloVerisi {
    QList<RaporKolon> kolonlar;
    QList<RaporSatir> satirlar;  // in the caller's order; never reordered
    std::optional<RaporSatir> toplam;
    QString bosMetin;
    RaporSatirKaynagi kaynak;  // in place of `satirlar` when they are empty
};

// The rows of a report as a sortable table (from 760 wide) or as one card per row (narrower),
// with a total row at the end and an empty text. Only the rows in view are painted, so reports
// of many thousands of rows stay quick. The table keeps one thing of its own, the sort, for as
// long as the caller shows it under the same key: a reload or a search keeps the order, another
// key (another section) starts unsorted.
//
// Names: "raporTablo", its header "raporTabloBasligi", the rows "raporTabloListesi", the empty
// state "raporTabloBos" with its text "raporTabloBosMetni".
class RaporTablo : public QWidget {
    Q_OBJECT
public:
    static constexpr int kartEsigi = 760;

    explicit RaporTablo(QWidget* parent = nullptr);
    ~RaporTablo() override;

    // Shows `veri` under `anahtar`; a new key drops the sort.
    void goster(const QString& anahtar, RaporTabloVerisi veri);
    [[nodiscard]] const RaporTabloVerisi& veri() const { return veri_; }
    [[nodiscard]] QString anahtar() const { return anahtar_; }

    // A header tap on column i: the same column flips the direction, another one starts
    // ascending for texts and descending for numbers.
    void _sirala(int i);
    // The rows in shown order (the total row not among them).
    [[nodiscard]] QList<RaporSatir> _liste() const;
    [[nodiscard]] std::optional<int> siraliKolon() const { return siraliKolon_; }
    [[nodiscard]] bool artanSira() const { return artanSira_; }

    [[nodiscard]] bool kartModu() const { return kartModu_; }
    [[nodiscard]] bool bos() const { return satirSayisi(veri_) == 0; }
    [[nodiscard]] QListView* liste() const { return liste_; }
    [[nodiscard]] RaporTabloBasligi* baslik() const { return baslik_; }
    // Where column i's header cell stands, in the header's coordinates.
    [[nodiscard]] QRect baslikHucresi(int i) const;

    // Sorting more rows than this runs on a worker; the rows stay as they were until it ends.
    static void setArkaPlanEsigi(int satir);
    [[nodiscard]] bool siralaniyor() const { return bekleyenSiralama_ > 0; }

    // The shown order of `satirlar` by cell `kolon`, for sorting off the UI thread.
    [[nodiscard]] static QList<int> siraHesapla(const QList<RaporSatir>& satirlar, int kolon, bool artan);
    // The same for rows made when shown, by their sort keys.
    [[nodiscard]] static QList<int> siraHesapla(const RaporSatirKaynagi& kaynak, int kolon, bool artan);
    // A cell's sort key: its `siralama`, else its lower-cased text.
    [[nodiscard]] static RaporSiraDegeri siraDegeri(const RaporHucre& h);
    // How many rows `veri` holds, made or to be made.
    [[nodiscard]] static qsizetype satirSayisi(const RaporTabloVerisi& veri);
    // The further columns a card lists for a row: those after the first whose text is not empty.
    [[nodiscard]] static QList<int> kartKolonlari(const RaporSatir& satir, qsizetype kolonSayisi);
    // Column i's [left, right) in a line of width w (its flex share; the caller leaves the gap).
    [[nodiscard]] static QList<std::pair<int, int>> kolonAraliklari(const QList<RaporKolon>& kolonlar, int genislik);
    // The pixels a cell's text needs whole in the table's font: bold, with a marker's room.
    [[nodiscard]] static int metinGenisligi(const QFont& taban, const QString& metin, bool ikonlu);

Q_SIGNALS:
    // The shown order changed (a sort applied, new rows shown).
    void siraDegisti();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void siralamayiUygula();
    void modeliKur(QList<int> sira);
    [[nodiscard]] QList<int> duzSira() const;
    void gorunumuSec();
    void dokun(const QModelIndex& i);

    RaporTabloVerisi veri_;
    QString anahtar_;
    bool ilk_ = true;
    std::optional<int> siraliKolon_;
    bool artanSira_ = true;
    bool kartModu_ = false;
    int nesil_ = 0;
    int bekleyenSiralama_ = 0;

    QStackedWidget* yigin_;
    QWidget* tabloSayfasi_;
    RaporTabloBasligi* baslik_;
    QListView* liste_;
    RaporTabloModeli* model_;
    RaporTabloDelegate* delegate_;
    QWidget* bos_;
    QLabel* bosMetni_;
};

// The rows of a report table in shown order, the total row last. Display role: the cells'
// texts joined with " | " (what a screen reader reads).
class RaporTabloModeli : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // The model keeps its own copy (the lists are shared, not copied), so the table may take
    // new rows while a sort for them still runs.
    void kur(RaporTabloVerisi veri, QList<int> sira);
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    // The row shown at position `row`, nullptr outside; `toplam` tells the total row.
    [[nodiscard]] const RaporSatir* satir(int row, bool* toplam = nullptr) const;
    [[nodiscard]] const QList<int>& sira() const { return sira_; }
    [[nodiscard]] const RaporTabloVerisi& veri() const { return veri_; }
    // Some cell has a second line: every line is as tall as two.
    [[nodiscard]] bool ciftSatirli() const { return cift_; }

private:
    RaporTabloVerisi veri_;
    QList<int> sira_;
    bool cift_ = false;
    // Rows of a source made so far, by index (a node map: what satir() handed out stays put).
    mutable std::unordered_map<qsizetype, RaporSatir> yapilan_;
};

// The header line: a tinted band, the titles by column share, the sort arrow. Left and right
// pick a column for the keyboard, Space or Enter sorts it.
class RaporTabloBasligi : public QWidget {
    Q_OBJECT
public:
    explicit RaporTabloBasligi(RaporTablo* tablo);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QRect hucre(int i) const;
    [[nodiscard]] int odakKolonu() const { return odak_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    [[nodiscard]] int kolonAt(const QPoint& p) const;
    RaporTablo* tablo_;
    int odak_ = 0;
};
