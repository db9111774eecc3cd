#pragma once

#include "library/kit/kayit.modeli.h"
#include "library/models/ent.durum.h"
#include "library/models/ent.servis.h"
#include "library/widgets/kademeli.liste.h"

#include <QCache>
#include <QFont>
#include <QDateTime>
#include <QHash>
#include <QFrame>
#include <QPixmap>
#include <QStaticText>
#include <QPointer>
#include <QRegion>
#include <QStyledItemDelegate>
#include <QTimer>

#include <optional>

class PanoSutunu;
class QHBoxLayout;
class QLabel;
class QScrollArea;

using PanoModeli = KayitModeli<EntVwServisKayit>;

// A record card of the board: title (two lines at most), the customer, the one who took the item
// in (when there is one) and the last change. Heights are worked out without laying the title
// out, so a column of hundreds of cards is measured at once. What is laid out is kept by its
// texts over reloads: the board loads again after every move, and most cards read as before.
class PanoKartCizici : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int aralik = 8;  // between cards

    explicit PanoKartCizici(QObject* parent = nullptr) : QStyledItemDelegate(parent), metinler_(600), resimler_(kResimKb) {}

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    // New records: what was measured and laid out for texts no card shows any more goes, once
    // it outgrows a few loads' worth.
    void unut(int kartSayisi);
    // Titles' widths in the title font, measured for the cards' heights and used again when
    // they are painted. A title not measured yet is given its letters' summed advances (no
    // shaping; off by a kerning pixel or two), so a column's every card has a height at once.
    struct Genislikler {
        QFont font;  // the title font they were measured in
        QHash<QString, int> genislik;
        bool tahminYanlis = false;  // a measure gave another line count than the estimate
        // The customer and receiver lines laid out, by their text: many cards share them.
        QHash<QString, QStaticText> satirlar;
        int satirGenisligi = 0;
        void clear()
        {
            genislik.clear();
            tahminYanlis = false;
            satirlar.clear();
        }
    };
    // Measures the record's title for good; true when the card's height changes by it.
    bool olc(const EntVwServisKayit& k, const QFont& taban, int genislik);
    // Lays the card's title out for a width now, measured by that (a card about to be painted);
    // true when the card's height changes by it. The lines under it follow when painted.
    bool hazirla(const EntVwServisKayit& k, qint64 anahtar, const QFont& taban, int genislik);
    [[nodiscard]] Genislikler& genislikler() const { return genislikler_; }

    // A card's texts laid out once for a width: scrolling and dragging paint them again as they are.
    struct Metinler {
        int genislik = 0;
        QFont taban;
        // What they were laid out from: the same record loaded again with other texts is laid
        // out again.
        QString kaynakBaslik, kaynakMusteri, kaynakTeslimAlan;
        QDateTime kaynakTarih;
        bool tarihVar = false;
        QList<QStaticText> baslik;
        // The lines under the title, each laid out once a frame shows some of it: the last card
        // of a column is often cut off below its title.
        std::optional<QStaticText> musteri;
        std::optional<QStaticText> teslimAlan;  // laid out empty: no such line
        std::optional<QStaticText> tarih;
        quint64 surum = 0;  // which laying out this is: a card's picture is of one
    };
    // Every text of the card laid out.
    [[nodiscard]] static Metinler metinler(const EntVwServisKayit& k, const QFont& taban, int genislik, Genislikler* g = nullptr);
    // The card alone (no spacing), as the column and the dragged copy draw it. With `gorunen`
    // only the texts that meet it are drawn, and the lines not laid out yet laid out first;
    // without it every text is drawn, and they must all be laid out.
    static void kartCiz(QPainter& p, const QRect& r, Metinler& m, const QFont& taban, bool odak,
                        const QRegion* gorunen = nullptr, Genislikler* g = nullptr);
    // Whether a frame painting `gorunen` shows any of the texts of a card at `r`.
    [[nodiscard]] static bool metinGorunur(const QRect& r, const QRegion& gorunen);
    [[nodiscard]] static int kartYuksekligi(const EntVwServisKayit& k, const QFont& taban, int genislik, Genislikler* g = nullptr);

    // The card's texts as laid out for that width, or null when they are not (or no longer) so.
    [[nodiscard]] Metinler* onceki(const EntVwServisKayit& k, qint64 anahtar, const QFont& taban, int genislik) const;

    // The pictures of the cards painted in the last frames that have none yet, drawn between
    // frames: a reload (after every move) shows mostly the same cards, and a card's picture is
    // copied for a fraction of drawing its texts. Gives whether any was drawn.
    bool resimleriCiz(qreal dpr);
    [[nodiscard]] bool resimBekliyor() const { return !bekleyenResimler_.isEmpty(); }

private:
    // What the cards' pictures may take, in KB: a column's screen of cards twice over.
    static constexpr int kResimKb = 2048;
    struct Resim {
        QPixmap px;
        quint64 surum = 0;
        bool odak = false;
    };
    struct BekleyenResim {
        qint64 anahtar;
        QSize boyut;
        bool odak;
    };
    mutable QCache<qint64, Metinler> metinler_;
    mutable QCache<qint64, Resim> resimler_;
    mutable QList<BekleyenResim> bekleyenResimler_;
    mutable Genislikler genislikler_;
    QFont resimFontu_;  // the base font the waiting pictures' texts were laid out in
};

// One column's card list: the model's records, the column's background, its empty text. Only the
// cards in sight are laid out before the first frame; the rest follow in batches between frames.
class PanoListesi : public KademeliListe {
    Q_OBJECT
public:
    static constexpr int yiginBoyu = 40;  // titles measured in one batch between frames
    explicit PanoListesi(PanoSutunu* sutun);
    [[nodiscard]] PanoModeli* model() const { return model_; }
    [[nodiscard]] PanoKartCizici* cizici() const { return cizici_; }
    // New records: the titles of the cards that fill `yukseklik` from the top measured now —
    // with `metinler` laid out too, for the column's texts are in sight —, the other titles in
    // batches between frames; with `simdi` the cards in sight are placed at once, so the column
    // can be painted straight away.
    void yerlestir(int yukseklik, bool metinler = true, bool simdi = true);
    // Every card placed now, as far down as it goes (the batches between frames not waited for).
    void tumunuYerlestir();
    // Lays the cards out again before the next frame (a title turned out longer or shorter).
    void yenidenYerlestir() { scheduleDelayedItemsLayout(); }
    // The row a drag took out of this column, shown faded until it ends; -1 none.
    void setSoluk(int satir);
    [[nodiscard]] int soluk() const { return soluk_; }
    // While the column paints: the part of the viewport it paints; null otherwise.
    [[nodiscard]] const QRegion* boyanan() const { return boyaniyor_ ? &boyanan_ : nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void olcmeyeDevam();

    PanoSutunu* sutun_;
    QTimer resimZamani_;
    PanoModeli* model_;
    PanoKartCizici* cizici_;
    int soluk_ = -1;
    QRegion boyanan_;
    bool boyaniyor_ = false;
    int olculen_ = 0;  // titles measured so far, from the top
    QTimer olcum_;
};

// A status column: the header (dot, name, count) and the cards.
class PanoSutunu : public QFrame {
    Q_OBJECT
public:
    static constexpr int baslikYuksekligi = 44;

    PanoSutunu(const EntDurum& durum, QWidget* parent);

    [[nodiscard]] const EntDurum& durum() const { return durum_; }
    [[nodiscard]] PanoListesi* liste() const { return liste_; }
    // gorunur: the column is in sight, so its first cards are placed before the next frame;
    // metinGorunur: their texts are in sight too (not only the column's edge), so their titles
    // are laid out with them. Gives back the records it showed before.
    QList<EntVwServisKayit> setKayitlar(QList<EntVwServisKayit> kayitlar, bool gorunur = true, bool metinGorunur = true);
    // While a card it would take is over it: tinted, with the drop text when empty.
    void setVurgu(bool on);
    [[nodiscard]] bool vurgulu() const { return vurgu_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void baslikCiz(QPainter& p, const QString& sayi, const QFont& adFontu);

    EntDurum durum_;
    PanoListesi* liste_;
    bool vurgu_ = false;
    // The header as last drawn, with what it was drawn from.
    QPixmap ust_;
    QString ustSayi_, ustAd_;
    bool ustVurgu_ = false;
    // The header's name cut to its width, kept while the name, width and font are the same.
    QString kisaAd_;
    int kisaAdGenisligi_ = -1;
    QFont kisaAdFontu_;
};

// The status board: one column per status, side by side in a row that scrolls sideways. A long
// press (500 ms) picks a card up; dropped on another column it asks for the move (tasindi), on
// its own column nothing happens. From the keyboard: Space picks up the current card, Left and
// Right choose the column, Enter or Space drops it, Escape puts it back. Without moves allowed
// (setTasinabilir(false)) cards only open.
class ServisPanosu : public QWidget {
    Q_OBJECT
public:
    static constexpr int sutunGenisligi = 300;
    static constexpr int kenar = 12;
    static constexpr int sutunAraligi = 12;
    static constexpr int kopyaGenisligi = 284;  // the carried card; its shadow lies around it
    static constexpr int kopyaGolgesi = 14;
    static constexpr int uzunBasmaMs = 500;

    explicit ServisPanosu(QWidget* parent = nullptr);

    // Columns in order (none: "Tanımlı durum bulunmuyor."), each with the records whose status
    // name is its own. Columns are made again only when the statuses change.
    void setVeri(const QList<EntDurum>& sutunlar, const QList<EntVwServisKayit>& kayitlar);
    void setTasinabilir(bool on) { tasinabilir_ = on; }
    [[nodiscard]] bool tasinabilir() const { return tasinabilir_; }

    [[nodiscard]] int sutunSayisi() const { return int(sutunlar_.size()); }
    [[nodiscard]] PanoSutunu* sutun(int i) const { return sutunlar_.value(i); }
    [[nodiscard]] QScrollArea* kaydirma() const { return kaydirma_; }
    [[nodiscard]] bool surukleniyor() const { return tasima_.has_value(); }
    // The column a carried card would go to now, -1 when none would take it.
    [[nodiscard]] int hedefSutun() const;
    // The floating copy of the carried card, or null.
    [[nodiscard]] QWidget* kopya() const { return kopya_; }
    // Gives the keyboard to the card of that record, in whatever column; false when none shows it.
    bool kayitaOdaklan(qint64 kayitId);

Q_SIGNALS:
    void acildi(const EntVwServisKayit& kayit);
    void tasindi(const EntVwServisKayit& kayit, const EntDurum& durum);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Tasima {
        int kaynak = -1;  // column
        int satir = -1;
        EntVwServisKayit kayit;
        QPoint tutma;  // where the card was held, inside the card
        int hedef = -1;
        bool klavye = false;
    };
    struct Basma {
        int sutun = -1;
        int satir = -1;
        QPoint yer;  // in the viewport
    };

    void sutunlariKur(const QList<EntDurum>& sutunlar);
    int sutunNo(QObject* liste) const;
    bool fareOlayi(int sutun, QEvent* e);
    bool tusOlayi(int sutun, QKeyEvent* e);
    void uzunBasildi();
    void kaldir(int sutun, int satir, QPoint tutma, bool klavye);
    void tasi(const QPoint& global);
    void hedefle(int sutun);
    void birak();
    void vazgec();
    void kenarKaydir();
    int sutunAt(const QPoint& global) const;
    void odakla(int sutun, int satir);

    QScrollArea* kaydirma_ = nullptr;
    QWidget* ic_ = nullptr;
    QHBoxLayout* duzen_ = nullptr;
    QLabel* bos_ = nullptr;
    QList<PanoSutunu*> sutunlar_;
    QList<EntDurum> durumlar_;
    bool tasinabilir_ = true;
    std::optional<Basma> basma_;
    std::optional<Tasima> tasima_;
    QTimer uzunBasma_;
    QTimer kenarZamani_;
    QPoint sonFare_;
    QPointer<QWidget> kopya_;
    // A card dropped from the keyboard keeps the keyboard once the board shows it again.
    std::optional<qint64> birakilan_;
};
