#pragma once

#include "library/bicim/arama.katlama.h"
#include "library/kit/kayit.modeli.h"
#include "library/kit/sayfa.tabani.h"

#include <QMenu>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <type_traits>

class CipSatiri;
class QHBoxLayout;
class ListeKartListesi;
class QAbstractItemDelegate;
class QAbstractItemView;
class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class TableWidget;

// One entry of a row's menu. A destructive one ("Sil") is drawn in the danger colour.
struct SatirMenuOgesi {
    QString metin;
    QString ikon;  // glyph name; empty: none
    bool yikici = false;
    std::function<void()> islem;
    QString ad;  // the entry's object name; empty: none
};

// The list page's filter: the search text on KayitRol::AramaMetni and, beside it, the page's own
// rule on the source row (a chip).
class ListeSuzgeci : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setEkKural(std::function<bool(int kaynakSatiri)> kural)
    {
        ek_ = std::move(kural);
        invalidateFilter();
    }
    void yenidenSuz() { invalidateFilter(); }
    // The typed search; Turkish capitals find their small letters ("KIRTAS" finds "Kırtasiye").
    void setArama(const QString& metin)
    {
        QString katli = aramaKatla(metin);
        if (katli == arama_) return;
        arama_ = std::move(katli);
        invalidateFilter();
    }
    [[nodiscard]] const QString& arama() const { return arama_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (ek_ && !ek_(row)) return false;
        if (arama_.isEmpty()) return true;
        const QModelIndex i = sourceModel()->index(row, filterKeyColumn(), parent);
        return aramaKatla(i.data(filterRole()).toString()).contains(arama_);
    }

private:
    std::function<bool(int)> ek_;
    QString arama_;
};

// The untyped half of a list page: search box, the view (cards or table) over a filter, the
// picker's buttons. Use ListeSayfasi<T>.
//
// Names: "arama" (search box), "liste" (card view) or "tablo" (table), "sec" and "vazgec" (the
// multiple picker's buttons), "cipler" (the chip filter), "satirMenusu" (an open row menu).
class ListeSayfasiTabani : public SayfaTabani {
    Q_OBJECT
public:
    // No picker: a tap opens the record (acildi). Single: a tap closes the page with the record.
    // Multiple: taps mark records, "Seç" closes with the marked ones.
    enum class SecimModu { Yok, Tekli, Coklu };

    explicit ListeSayfasiTabani(const QString& baslik, QWidget* parent = nullptr);

    // None on a page made without one (aramasiz()).
    [[nodiscard]] QLineEdit* aramaKutusu() const { return arama_; }
    // A page without a search box: the box goes (not hidden: nothing of it stays in the Tab
    // order) and the list takes the keyboard first. Before the page is shown.
    void aramasiz();
    // Nor a row of its own above the list: the box goes and the actions go to the host's bar
    // (the shell's or a pushed page's app bar, a dialog's header). Before the page is shown.
    void aramaSatirsiz();
    // The search box's row (the row where it stood, after aramasiz()), its actions at the end: a
    // page puts its own title or filters before them (insertWidget(0, ...)).
    [[nodiscard]] QHBoxLayout* aramaSatiri() const { return aramaSatiri_; }
    [[nodiscard]] QString arama() const;
    [[nodiscard]] QAbstractItemView* gorunum() const { return gorunum_; }
    [[nodiscard]] SecimModu secimModu() const { return secim_; }
    [[nodiscard]] QSortFilterProxyModel* suzgec() const { return suzgec_; }

    // A card list of many rows lays itself out in batches between frames: the first screen
    // paints at once and the window keeps painting while the rest is measured.
    static void buyukListeIcinKur(QListView* liste);

    // The search goes to the server: each change (after a short pause) reloads with arama().
    // Otherwise the loaded rows are filtered here.
    void setSunucuAramasi(bool on) { sunucuAramasi_ = on; }
    // The search goes to the server on Enter or a click on the search icon only: typing sends
    // nothing (for searches that are costly or show the loading overlay).
    void setEnterleAra(bool on)
    {
        enterle_ = on;
        sunucuAramasi_ = sunucuAramasi_ || on;
    }
    [[nodiscard]] QAction* aramaIkonu() const { return aramaIkonu_; }
    // The multiple picker may be confirmed with nothing marked (an empty list, not nothing).
    void setBosSecim(bool on);

    // Expandable cards (ListeSayfasi::acilirKartlar): which are open, by record id. An open card
    // stays open across reloads and comes back open when its record does.
    [[nodiscard]] bool kartAcik(qint64 id) const { return aciklar_.contains(id); }
    void setKartAcik(qint64 id, bool ac);
    // The panel of an open card that is on the list, or none.
    [[nodiscard]] QWidget* kartPaneli(qint64 id) const;
    // Shown in place of the list ("aramaBosMetni") while records are loaded but the search
    // leaves none of them; the empty state (setBosGorunum) is for a load without records.
    void setAramaBosMetni(const QString& metin);
    // A widget above the rows, in the list's content (a note about the loaded records): shown
    // with them, not in the loading, empty or failed states. The page takes it over.
    void setListeUstu(QWidget* w);

    // The chip filter's row (ListeSayfasi::cipSuzgeci), none before it is set.
    [[nodiscard]] CipSatiri* cipSatiri() const { return cipler_; }
    // Its chips: "Tümü" first (all rows), then these, in order. Side data of a load sets them
    // (the categories of the loaded cards); the choice stays while its chip does.
    void setCipSecenekleri(const QStringList& secenekler);
    [[nodiscard]] QString seciliCip() const;
    [[nodiscard]] static QString tumu() { return QStringLiteral("Tümü"); }

    // Opens the row menu of a source row at a global point (a right click, the menu key and a
    // long press do this); nothing (false) when the row has no entries.
    bool satirMenusunuAc(int kaynakSatiri, const QPoint& global);
    [[nodiscard]] QMenu* acikSatirMenusu() const { return menu_; }

    // Runs the follow-up load again (balances after a save elsewhere) for the rows on the list.
    void takipYenile() { takipCalistir(); }
    // Follow-up loads applied, and those started (dropped ones included).
    [[nodiscard]] int tamamlananTakip() const { return takipTamam_; }
    [[nodiscard]] int baslayanTakip() const { return takipNesli_; }

Q_SIGNALS:
    void aramaDegisti(const QString& metin);

protected:
    void gorunumKur(QAbstractItemModel* kaynak, bool tablo);
    void secimModunuKur(SecimModu m);
    // A tap on a source row.
    virtual void dokunuldu(int row) = 0;
    virtual void secimiBitir() = 0;
    // A press on a card's right-hand item that names an action (ListeKartSagOge::eylem).
    virtual void eylemDokunuldu(int row, const QString& eylem) {}
    // Cards a page draws itself (after gorunumKur): `cizici` paints and sizes the rows, and
    // eylemAt(row's rectangle, index in the view, point) names the card's button at a point
    // (empty: none there). A press and release on one button is eylemDokunuldu, never a tap.
    using EylemYeri = std::function<QString(const QRect& satir, const QModelIndex& gorunumde, const QPoint& nokta)>;
    void ciziciKur(QAbstractItemDelegate* cizici, EylemYeri eylemAt);
    // The Delete key on the current row; true when the page took it.
    virtual bool silTusu(int row) { return false; }
    void secimSayisiDegisti(int n);
    QWidget* ilkOdak() const override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Cards open and close on a tap when the page is no picker; the page builds their panels.
    void acilirKartlariKur();
    [[nodiscard]] bool acilir() const { return acilir_ && secim_ == SecimModu::Yok; }
    virtual QWidget* panelYap(int row, QWidget* parent) { return nullptr; }
    [[nodiscard]] virtual int kimlikSatiri(qint64 id) const { return -1; }
    // A section row (KartGorunumu::ayirici): no tap, no menu.
    [[nodiscard]] bool ayiriciSatir(int row) const;

    // The chip filter's rule on a source row and chosen chip.
    void cipleriKur(std::function<bool(int row, const QString& cip)> uyar);
    // The state the loaded records call for: empty without records, or when the chosen chip
    // leaves none of them.
    [[nodiscard]] Durum icerikDurumu() const;
    // The row menu's entries of a source row.
    virtual QList<SatirMenuOgesi> menuOgeleri(int row) { return {}; }

    // The follow-up load: getir() starts it for the rows now on the list and returns what applies
    // its answer. Run after each applied load and on takipYenile(); applied only while no newer
    // load or follow-up started, and never after the page went away.
    using TakipUygulayici = std::function<void()>;
    void setTakip(std::function<QCoro::Task<TakipUygulayici>()> getir);
    void yuklemeUygulandi() override;

private:
    QLineEdit* arama_ = nullptr;
    QHBoxLayout* aramaSatiri_ = nullptr;
    QTimer aramaZamani_;
    ListeSuzgeci* suzgec_ = nullptr;
    QAbstractItemView* gorunum_ = nullptr;
    QWidget* secimCubugu_ = nullptr;
    QPushButton* sec_ = nullptr;
    SecimModu secim_ = SecimModu::Yok;
    bool sunucuAramasi_ = false;
    bool enterle_ = false;
    QString enterleAranan_;  // the text of the last search sent with Enter
    QAction* aramaIkonu_ = nullptr;
    bool bosSecim_ = false;

    void panelleriKur();
    void panelKoy(const QModelIndex& gorunumde, int row);
    void panelKaldir(const QModelIndex& gorunumde);
    [[nodiscard]] QModelIndex gorunumdeki(int row) const;

    bool tabBekliyor_ = false;  // a Tab from the search box waits for the rows
    [[nodiscard]] bool tabListeyeGider() const;

    // A reload drops the rows with the keyboard's row and the open cards' buttons: the keyboard
    // comes back to the list, on the same record. While a dialog over the page has it, it comes
    // back when the page takes the keyboard again (the page's own choice of widget is gone).
    struct OdakSatiri {
        qint64 id = 0;
        bool odakta = false;  // the application's keyboard was in the list
        int satir = 0;        // its place, for the row that takes it when the record is gone
    };
    std::optional<OdakSatiri> odakSatiri_;
    QMetaObject::Connection odakBekleyen_;
    void odakSatiriniSakla();
    void odakSatiriniGeriKoy();
    bool acilir_ = false;
    QSet<qint64> aciklar_;
    QPointer<QLabel> aramaBos_;  // the page may replace the content that holds it
    QPointer<QWidget> listeKabi_;
    QPointer<QWidget> listeUstu_;
    EylemYeri eylemYeri_;
    QPointer<QWidget> yuzey_;  // the view's viewport, where the buttons are pressed
    QString basilanEylem_;  // the button of a card the press was on
    QPersistentModelIndex basilanKart_;
    QString aramaBosMetni_;
    void aramaBosunuGoster();

    CipSatiri* cipler_ = nullptr;
    std::function<bool(int, const QString&)> cipUyar_;

    QPointer<QMenu> menu_;

    std::function<QCoro::Task<TakipUygulayici>()> takip_;
    int takipNesli_ = 0;
    int takipTamam_ = 0;
    Kit::Gorev takipCalistir();
};

// A list page of one record type: its records, its cards or columns, its load and its actions.
//
//   auto* s = new ListeSayfasi<EntCari>("Cariler", [](const EntCari& c) { return c.id; });
//   s->kartlar([](const EntCari& c) { return KartGorunumu{.baslik = c.unvan, .altYazi = c.telefon}; });
//   s->setAramaMetni([](const EntCari& c) { return c.unvan + ' ' + c.kod; });
//   s->yukleyici([] { return CariServis().veriListesi({}); });
//   s->acildi = [](const EntCari& c) { /* open the editor */ };
//   // as a picker:  std::optional<EntCari> c = co_await Kit::dialogAc<EntCari>(s->secici());
template<typename T>
class ListeSayfasi : public ListeSayfasiTabani {
public:
    ListeSayfasi(const QString& baslik, typename KayitModeli<T>::KimlikFn kimlik, QWidget* parent = nullptr)
        : ListeSayfasiTabani(baslik, parent), model_(new KayitModeli<T>(std::move(kimlik), this))
    {
    }
    // Records without an id (statement lines): rows are known by position; an open card or a
    // mark does not follow its record across a reload.
    explicit ListeSayfasi(const QString& baslik, QWidget* parent = nullptr)
        : ListeSayfasiTabani(baslik, parent), model_(new KayitModeli<T>(this))
    {
    }

    [[nodiscard]] KayitModeli<T>* model() const { return model_; }

    // Shows the records as cards drawn from the projection.
    void kartlar(std::function<KartGorunumu(const T&)> kart)
    {
        model_->setKart(std::move(kart));
        gorunumKur(model_, false);
    }
    // Cards the page draws itself (badges in rows, buttons of its own): `cizici` paints and
    // sizes each row, reading its record by KayitRol::Kimlik (the view's rows are the filter's);
    // eylemAt names the card's button at a point, a click on it reaching `eylemde`; a click
    // elsewhere on the card is a tap.
    //   s->kartlar(new KartCizici(s->model(), s), [](const QRect& r, const QModelIndex&, const QPoint& p) {
    //       return menuYeri(r).contains(p) ? QStringLiteral("menu") : QString(); });
    void kartlar(QAbstractItemDelegate* cizici, EylemYeri eylemAt = {})
    {
        gorunumKur(model_, false);
        ciziciKur(cizici, std::move(eylemAt));
    }
    // Shows the records as table rows.
    void kolonlar(QList<Kolon<T>> kolonlar)
    {
        model_->setKolonlar(std::move(kolonlar));
        gorunumKur(model_, true);
    }
    void setAramaMetni(std::function<QString(const T&)> f) { model_->setAramaMetni(std::move(f)); }

    // Cards that open on a tap (after kartlar()): the open card shows the panel built here for
    // its record under its head; a tap on the head, Enter or Space closes it again. Only open
    // cards have a widget. In a picker a tap still picks.
    //   s->acilirKartlar([this](const EntCari& c, QWidget* ust) { auto* p = new KartPaneli(ust); ...; return p; });
    void acilirKartlar(std::function<QWidget*(const T&, QWidget* parent)> panel)
    {
        panel_ = std::move(panel);
        acilirKartlariKur();
    }

    // The load: a task of QList<T> (empty: the empty state), of a list answer that may have
    // failed (ListeYaniti<T>: its failure is the failed state with its text) or of
    // std::optional<QList<T>> (nothing: the failed state).
    template<typename G>
    void yukleyici(G getir)
    {
        SayfaTabani::yukleyici(std::move(getir), [this](auto sonuc) { return listeyiUygula(std::move(sonuc)); });
    }

    // The load with side data: getir() returns a task of any answer (a list with its summary,
    // its chip options, a statement header); ayir(answer) shows the side data and returns the
    // records (QList<T>, or std::optional<QList<T>> where nothing is the failed state). ayir runs
    // for the latest load only, so an older answer never shows its side data either.
    //   s->yanliYukleyici([] { return StokServis().listeVeKategoriler(); },
    //                     [s](StokYaniti y) { s->setCipSecenekleri(y.kategoriler); return y.stoklar; });
    template<typename G, typename A>
    void yanliYukleyici(G getir, A ayir)
    {
        SayfaTabani::yukleyici(std::move(getir), [this, ayir = std::move(ayir)](auto yanit) mutable {
            return listeyiUygula(ayir(std::move(yanit)));
        });
    }

    // A load that follows each load (balances of the listed accounts): getir(records) returns a
    // task, uygula(answer) shows it (typically into state the card projection reads, then
    // model()->gorunumYenile()). Latest load wins for it too: the follow-up of an older load, or
    // an older follow-up, never applies. takipYenile() runs it again on demand.
    //   s->takipYukleyici([](const QList<EntStok>& l) { return StokServis().bakiyeler(idler(l)); },
    //                     [this](QHash<qint64, double> b) { bakiye_ = b; model()->gorunumYenile(); });
    template<typename G, typename U>
    void takipYukleyici(G getir, U uygula)
    {
        setTakip([this, getir = std::move(getir), uygula = std::move(uygula)]() mutable {
            return takipSar(getir(model_->kayitlar()), uygula);
        });
    }

    // A chip row under the search box that filters the loaded records: "Tümü" shows all, any
    // other chip the records whose cip(record) is that text exactly; a chip without records is
    // the empty state. Options with setCipSecenekleri.
    void cipSuzgeci(std::function<QString(const T&)> cip)
    {
        cipleriKur([this, cip = std::move(cip)](int row, const QString& secili) { return cip(model_->kayit(row)) == secili; });
    }

    // The row menu, opened by a right click, the menu key or a long press on a record.
    //   s->satirMenusu = [this](const EntKasa& k) { return QList<SatirMenuOgesi>{{"Düzenle", "edit", false, [=] { duzenle(k); }},
    //                                                                             {"Sil", "delete", true, [=] { sil(k); }}}; };
    std::function<QList<SatirMenuOgesi>(const T&)> satirMenusu;

    // Turns the page into a picker (before it is shown); returns the page for chaining.
    ListeSayfasi* secici(SecimModu m = SecimModu::Tekli)
    {
        secimModunuKur(m);
        return this;
    }

    // A tap on a record when the page is no picker.
    std::function<void(const T&)> acildi;
    // A press on a card's right-hand action item: the record and the item's action name.
    std::function<void(const T&, const QString&)> eylemde;
    // The Delete key on a record (set it only for users who may delete).
    std::function<void(const T&)> silinecek;
    // The multiple picker returns the records in the order they were marked.
    bool isaretSirasiyla = false;

protected:
    void dokunuldu(int row) override
    {
        if (row < 0 || row >= model_->rowCount() || ayiriciSatir(row)) return;
        const T& k = model_->kayit(row);
        const qint64 id = model_->satirKimligi(row);
        switch (secimModu()) {
        case SecimModu::Yok:
            if (acilir()) setKartAcik(id, !kartAcik(id));
            else if (acildi) acildi(k);
            break;
        case SecimModu::Tekli:
            kapat(k);
            break;
        case SecimModu::Coklu: {
            model_->setSecili(id, !model_->secili(id));
            secimSayisiDegisti(int(model_->seciliKayitlar().size()));
            break;
        }
        }
    }
    void eylemDokunuldu(int row, const QString& eylem) override
    {
        if (row >= 0 && row < model_->rowCount() && eylemde) eylemde(model_->kayit(row), eylem);
    }
    bool silTusu(int row) override
    {
        if (row < 0 || row >= model_->rowCount() || !silinecek || secimModu() != SecimModu::Yok) return false;
        silinecek(model_->kayit(row));
        return true;
    }
    void secimiBitir() override { kapat(isaretSirasiyla ? model_->secimSirasiyla() : model_->seciliKayitlar()); }
    QWidget* panelYap(int row, QWidget* parent) override { return panel_ ? panel_(model_->kayit(row), parent) : nullptr; }
    int kimlikSatiri(qint64 id) const override { return model_->satirBul(id); }
    QList<SatirMenuOgesi> menuOgeleri(int row) override
    {
        if (!satirMenusu || row < 0 || row >= model_->rowCount()) return {};
        return satirMenusu(model_->kayit(row));
    }

private:
    // The records of a load into the model, and the state they call for. A list that failed
    // (it has basarisiz() and hata()) is the failed state with its text, the model left as it was.
    template<typename L>
    Durum listeyiUygula(L liste)
    {
        if constexpr (std::is_same_v<L, QList<T>>) {
            model_->setKayitlar(std::move(liste));
        } else if constexpr (requires { liste.basarisiz(); liste.hata(); }) {
            if (liste.basarisiz()) {
                setHataMetni(liste.hata());
                return Durum::Hata;
            }
            model_->setKayitlar(QList<T>(std::move(liste)));
        } else {
            if (!liste) return Durum::Hata;
            model_->setKayitlar(std::move(*liste));
        }
        return icerikDurumu();
    }

    template<typename X, typename U>
    static QCoro::Task<TakipUygulayici> takipSar(QCoro::Task<X> gorev, U uygula)
    {
        X deger = co_await std::move(gorev);
        co_return TakipUygulayici([uygula = std::move(uygula), deger = std::move(deger)]() mutable { uygula(std::move(deger)); });
    }

    KayitModeli<T>* model_;
    std::function<QWidget*(const T&, QWidget*)> panel_;
};
