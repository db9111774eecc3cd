#include "library/kit/liste.sayfasi.h"

#include "library/kit/menu.renk.h"
#include "library/widgets/cip.satiri.h"

#include "library/theme/ikon.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/table.widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QVBoxLayout>

namespace {

// Opens a list's row menu on a right click, the menu key or a long press. A long press ends the
// view's press without a click (a release far outside it), so the tap does not open the record.
class SatirMenusuTetigi : public QObject {
public:
    SatirMenusuTetigi(ListeSayfasiTabani* sayfa, QAbstractItemView* v) : QObject(v), sayfa_(sayfa), v_(v), vp_(v->viewport())
    {
        uzun_.setSingleShot(true);
        uzun_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        connect(&uzun_, &QTimer::timeout, this, [this] { uzunBasildi(); });
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The view's own methods are not called while it is being torn down (its viewport dies first).
        if (taklit_ || e->type() == QEvent::Destroy) return false;
        if (e->type() == QEvent::ContextMenu) {
            auto* c = static_cast<QContextMenuEvent*>(e);
            if (o == v_ && c->reason() == QContextMenuEvent::Keyboard) {
                const QModelIndex i = v_->currentIndex();
                if (!i.isValid()) return false;
                const QRect r = v_->visualRect(i);
                return ac(i, v_->viewport()->mapToGlobal(QPoint(r.left() + 24, r.center().y())));
            }
            if (o == vp_) return ac(v_->indexAt(c->pos()), c->globalPos());
            return false;
        }
        if (o != vp_) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            uzunAcildi_ = false;
            if (m->button() != Qt::LeftButton) return false;
            basilan_ = m->position().toPoint();
            uzun_.start();
            return false;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (uzun_.isActive() && (m->position().toPoint() - basilan_).manhattanLength() >= QApplication::startDragDistance())
                uzun_.stop();
            return false;
        }
        case QEvent::MouseButtonRelease:
            uzun_.stop();
            return std::exchange(uzunAcildi_, false);
        default:
            return false;
        }
    }

private:
    bool ac(const QModelIndex& gorunumde, const QPoint& global)
    {
        if (!gorunumde.isValid()) return false;
        const int satir = sayfa_->suzgec()->mapToSource(gorunumde).row();
        if (!sayfa_->satirMenusunuAc(satir, global)) return false;
        v_->setCurrentIndex(gorunumde);
        return true;
    }
    void uzunBasildi()
    {
        const QModelIndex i = v_->indexAt(basilan_);
        if (!i.isValid()) return;
        QWidget* vp = v_->viewport();
        // A row without a menu keeps its press: the page may give a long press its own meaning.
        uzunAcildi_ = ac(i, vp->mapToGlobal(basilan_));
        if (!uzunAcildi_) return;
        const QPointF uzak(-100000, -100000);
        QMouseEvent birak(QEvent::MouseButtonRelease, uzak, vp->mapToGlobal(uzak), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        taklit_ = true;
        QCoreApplication::sendEvent(vp, &birak);
        taklit_ = false;
    }

    ListeSayfasiTabani* sayfa_;
    QAbstractItemView* v_;
    QWidget* vp_;
    QTimer uzun_;
    QPoint basilan_;
    bool uzunAcildi_ = false;
    bool taklit_ = false;
};

}  // namespace

ListeSayfasiTabani::ListeSayfasiTabani(const QString& baslik, QWidget* parent) : SayfaTabani(baslik, parent)
{
    auto* satir = new QHBoxLayout;
    aramaSatiri_ = satir;
    satir->setContentsMargins(16, 12, 16, 8);
    satir->setSpacing(8);
    arama_ = new QLineEdit(this);
    arama_->setObjectName(QStringLiteral("arama"));
    arama_->setPlaceholderText(QStringLiteral("Ara"));
    arama_->setClearButtonEnabled(true);
    aramaIkonu_ = arama_->addAction(Ikon::icon(QStringLiteral("search"), CorporateTheme::label, 20), QLineEdit::LeadingPosition);
    aramaIkonu_->setObjectName(QStringLiteral("aramaIkonu"));
    aramaIkonu_->setToolTip(QStringLiteral("Ara"));
    satir->addWidget(arama_, 1);
    satir->addWidget(eylemSatiri());
    eylemSatiri()->show();
    eylemSatiriYerinde();
    ustDuzen()->addLayout(satir);

    suzgec_ = new ListeSuzgeci(this);
    suzgec_->setFilterRole(KayitRol::AramaMetni);

    aramaZamani_.setSingleShot(true);
    aramaZamani_.setInterval(300);
    connect(arama_, &QLineEdit::textChanged, this, [this](const QString& metin) {
        if (!sunucuAramasi_) suzgec_->setArama(metin);
        // Emptying the box (its clear button, or deleting the text) after a search shows the
        // whole list again, without waiting for an Enter.
        if (enterle_ && metin.trimmed().isEmpty() && !enterleAranan_.trimmed().isEmpty()) {
            enterleAranan_.clear();
            aramaZamani_.stop();
            yukle();
            return;
        }
        aramaZamani_.start();
    });
    connect(&aramaZamani_, &QTimer::timeout, this, [this] {
        Q_EMIT aramaDegisti(arama());
        if (sunucuAramasi_ && !enterle_) yukle();
    });
    const auto ara = [this] {
        if (!enterle_) return;
        aramaZamani_.stop();
        enterleAranan_ = arama_->text();
        yukle();
    };
    // Enter is taken in the eventFilter: a line edit lets it through, and in a dialog (a picker)
    // the route would then press its default button as well.
    arama_->installEventFilter(this);
    connect(aramaIkonu_, &QAction::triggered, this, ara);
    // A Tab held while the rows loaded goes to the list once they are shown, on its first row as
    // Qt would put it (a list laid out in batches has no row to put it on yet). A load that
    // ended without rows lets the Tab go where it goes now.
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        if (d == Durum::Yukleniyor || !std::exchange(tabBekliyor_, false) || window()->focusWidget() != arama_) return;
        if (d == Durum::Icerik && gorunum_ && gorunum_->isVisible()) {
            gorunum_->setFocus(Qt::TabFocusReason);
            if (!gorunum_->currentIndex().isValid() && suzgec_->rowCount() > 0)
                gorunum_->selectionModel()->setCurrentIndex(suzgec_->index(0, 0), QItemSelectionModel::NoUpdate);
            return;
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(arama_, &tab);
    });
}

QString ListeSayfasiTabani::arama() const
{
    return arama_ ? arama_->text().trimmed() : QString();
}

QWidget* ListeSayfasiTabani::ilkOdak() const
{
    if (arama_) return arama_;
    return gorunum_;
}

void ListeSayfasiTabani::aramasiz()
{
    if (!arama_) return;
    aramaZamani_.stop();
    delete std::exchange(arama_, nullptr);
    aramaIkonu_ = nullptr;
    // The actions keep their place at the right.
    aramaSatiri_->insertStretch(0, 1);
}

void ListeSayfasiTabani::aramaSatirsiz()
{
    aramasiz();
    aramaSatiri_->removeWidget(eylemSatiri());
    aramaSatiri_->setContentsMargins(0, 0, 0, 0);
    eylemSatiriniBaraBirak();
}

bool ListeSayfasiTabani::ayiriciSatir(int row) const
{
    QAbstractItemModel* kaynak = suzgec_->sourceModel();
    return kaynak && row >= 0 && kaynak->index(row, 0).data(KayitRol::Ayirici).toBool();
}

void ListeSayfasiTabani::cipleriKur(std::function<bool(int, const QString&)> uyar)
{
    cipUyar_ = std::move(uyar);
    if (!cipler_) {
        cipler_ = new CipSatiri(this);
        cipler_->setObjectName(QStringLiteral("cipler"));
        cipler_->setSecenekler({tumu()});
        // Under the search row, above the states: the chips stay while a load runs.
        ustDuzen()->addWidget(cipler_);
        connect(cipler_, &CipSatiri::secildi, this, [this] {
            suzgec_->yenidenSuz();
            // A chip without records is the empty state; a running or failed load stays said.
            if (!yukleniyor() && (durum() == Durum::Icerik || durum() == Durum::Bos)) durumGoster(icerikDurumu());
        });
    }
    suzgec_->setEkKural([this](int row) {
        const QString c = seciliCip();
        return c.isEmpty() || c == tumu() || !cipUyar_ || cipUyar_(row, c);
    });
}

void ListeSayfasiTabani::setCipSecenekleri(const QStringList& secenekler)
{
    if (!cipler_) return;
    QStringList adlar{tumu()};
    for (const QString& s : secenekler)
        if (!s.isEmpty() && !adlar.contains(s)) adlar.append(s);
    const QString once = cipler_->secili();
    cipler_->setSecenekler(adlar);
    if (cipler_->secili() != once) suzgec_->yenidenSuz();
}

QString ListeSayfasiTabani::seciliCip() const
{
    return cipler_ ? cipler_->secili() : QString();
}

bool ListeSayfasiTabani::satirMenusunuAc(int kaynakSatiri, const QPoint& global)
{
    if (ayiriciSatir(kaynakSatiri)) return false;
    const QList<SatirMenuOgesi> ogeler = menuOgeleri(kaynakSatiri);
    if (ogeler.isEmpty()) return false;
    if (menu_) menu_->close();
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("satirMenusu"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    for (const SatirMenuOgesi& o : ogeler) {
        QAction* a = o.ikon.isEmpty() ? m->addAction(o.metin)
                                      : m->addAction(Ikon::icon(o.ikon, o.yikici ? CorporateTheme::tehlike : CorporateTheme::label, 20), o.metin);
        if (o.yikici) Kit::yikici(a);
        if (!o.ad.isEmpty()) a->setObjectName(o.ad);
        // Queued: the entry may close the page that owns the menu.
        connect(a, &QAction::triggered, this, [islem = o.islem] { if (islem) islem(); }, Qt::QueuedConnection);
    }
    Kit::boya(m);
    menu_ = m;
    m->popup(global);
    return true;
}

void ListeSayfasiTabani::setTakip(std::function<QCoro::Task<TakipUygulayici>()> getir)
{
    takip_ = std::move(getir);
}

SayfaTabani::Durum ListeSayfasiTabani::icerikDurumu() const
{
    const QAbstractItemModel* kaynak = suzgec_->sourceModel();
    const int n = kaynak ? kaynak->rowCount() : 0;
    if (n == 0) return Durum::Bos;
    const QString c = seciliCip();
    if (c.isEmpty() || c == tumu() || !cipUyar_) return Durum::Icerik;
    for (int r = 0; r < n; ++r)
        if (cipUyar_(r, c)) return Durum::Icerik;
    return Durum::Bos;
}

void ListeSayfasiTabani::yuklemeUygulandi()
{
    // Records that a chip hides still get their follow-up: the chip may change.
    const QAbstractItemModel* kaynak = suzgec_->sourceModel();
    if (durum() != Durum::Hata && kaynak && kaynak->rowCount() > 0) takipCalistir();
}

Kit::Gorev ListeSayfasiTabani::takipCalistir()
{
    if (!takip_) co_return;
    const int benim = ++takipNesli_;
    const int yukleme = yuklemeNesli();
    const int uygulanan = tamamlananYukleme();
    auto gorev = takip_();
    TakipUygulayici uygula = co_await std::move(gorev);
    // A newer follow-up, or a load started or applied since, owns the rows now.
    if (benim != takipNesli_ || yukleme != yuklemeNesli() || uygulanan != tamamlananYukleme()) co_return;
    ++takipTamam_;
    if (uygula) uygula();
}

void ListeSayfasiTabani::gorunumKur(QAbstractItemModel* kaynak, bool tablo)
{
    suzgec_->setSourceModel(kaynak);
    const auto kaynakSatiri = [this](const QModelIndex& i) { return suzgec_->mapToSource(i).row(); };
    if (tablo) {
        // Narrower gaps than a report's, and the columns share the page's width: a table of many
        // columns reads whole in the shell at 1280 (its texts wrap) and scrolls only below that.
        auto* t = new TableWidget(suzgec_, [this](int row) { dokunuldu(suzgec_->mapToSource(suzgec_->index(row, 0)).row()); }, this,
                                  TabloGorunum{.kenarBosluk = 16, .kolonAraligi = 24});
        t->setGenisligeSigsin(true);
        t->setObjectName(QStringLiteral("tablo"));
        // Widths follow the loaded rows.
        connect(suzgec_, &QAbstractItemModel::modelReset, t, [t] { t->kolonlariSigdir(); });
        gorunum_ = t;
    } else {
        auto* l = new ListeKartListesi(this);
        l->setObjectName(QStringLiteral("liste"));
        l->setModel(suzgec_);
        buyukListeIcinKur(l);
        connect(l, &ListeKartListesi::kartTiklandi, this, [this, kaynakSatiri](const QModelIndex& i) { dokunuldu(kaynakSatiri(i)); });
        connect(l, &ListeKartListesi::sagOgeTiklandi, this,
                [this, kaynakSatiri](const QModelIndex& i, const QString& eylem) { eylemDokunuldu(kaynakSatiri(i), eylem); });
        gorunum_ = l;
    }
    gorunum_->installEventFilter(this);
    new SatirMenusuTetigi(this, gorunum_);
    connect(suzgec_, &QAbstractItemModel::modelAboutToBeReset, this, &ListeSayfasiTabani::odakSatiriniSakla);
    connect(suzgec_, &QAbstractItemModel::modelReset, this, &ListeSayfasiTabani::odakSatiriniGeriKoy);
    // The list and, in its place while a search leaves nothing, the search's empty text.
    auto* kap = new QWidget(this);
    kap->setObjectName(QStringLiteral("listeKabi"));
    auto* kl = new QVBoxLayout(kap);
    kl->setContentsMargins(0, 0, 0, 0);
    if (listeUstu_) {
        listeUstu_->setParent(kap);
        kl->addWidget(listeUstu_);
        listeUstu_->show();
    }
    kl->addWidget(gorunum_, 1);
    listeKabi_ = kap;
    aramaBos_ = new QLabel(aramaBosMetni_, kap);
    aramaBos_->setObjectName(QStringLiteral("aramaBosMetni"));
    aramaBos_->setAlignment(Qt::AlignCenter);
    aramaBos_->setTextFormat(Qt::PlainText);
    aramaBos_->setWordWrap(true);
    aramaBos_->setStyleSheet(Tema::stil(Tema::MetinRolu::Bos));
    aramaBos_->hide();
    kl->addWidget(aramaBos_, 1);
    // Tied to the label: nothing runs once the content that holds it is gone.
    const auto bak = [this] { aramaBosunuGoster(); };
    connect(suzgec_, &QAbstractItemModel::modelReset, aramaBos_, bak);
    connect(suzgec_, &QAbstractItemModel::layoutChanged, aramaBos_, bak);
    connect(suzgec_, &QAbstractItemModel::rowsInserted, aramaBos_, bak);
    connect(suzgec_, &QAbstractItemModel::rowsRemoved, aramaBos_, bak);
    setIcerik(kap);
}

void ListeSayfasiTabani::setListeUstu(QWidget* w)
{
    if (listeUstu_ == w) return;
    delete listeUstu_;
    listeUstu_ = w;
    if (!w) return;
    if (listeKabi_) {
        w->setParent(listeKabi_);
        static_cast<QVBoxLayout*>(listeKabi_->layout())->insertWidget(0, w);
        w->show();
    } else {
        w->setParent(this);
        w->hide();  // until the list's content takes it
    }
}

void ListeSayfasiTabani::ciziciKur(QAbstractItemDelegate* cizici, EylemYeri eylemAt)
{
    if (!gorunum_) return;
    if (cizici) {
        cizici->setParent(gorunum_);
        gorunum_->setItemDelegate(cizici);
    }
    eylemYeri_ = std::move(eylemAt);
    if (!eylemYeri_) return;
    yuzey_ = gorunum_->viewport();
    yuzey_->installEventFilter(this);
}

void ListeSayfasiTabani::setAramaBosMetni(const QString& metin)
{
    aramaBosMetni_ = metin;
    if (aramaBos_) aramaBos_->setText(metin);
    aramaBosunuGoster();
}

void ListeSayfasiTabani::aramaBosunuGoster()
{
    if (!aramaBos_ || !gorunum_) return;
    QAbstractItemModel* kaynak = suzgec_->sourceModel();
    const bool bos = !aramaBosMetni_.isEmpty() && kaynak && kaynak->rowCount() > 0 && suzgec_->rowCount() == 0;
    aramaBos_->setVisible(bos);
    gorunum_->setVisible(!bos);
}

void ListeSayfasiTabani::buyukListeIcinKur(QListView* liste)
{
    liste->setLayoutMode(QListView::Batched);
    liste->setBatchSize(150);
}

void ListeSayfasiTabani::secimModunuKur(SecimModu m)
{
    secim_ = m;
    if (m != SecimModu::Coklu || secimCubugu_) return;
    secimCubugu_ = new QWidget(this);
    secimCubugu_->setObjectName(QStringLiteral("secimCubugu"));
    auto* l = new QHBoxLayout(secimCubugu_);
    l->setContentsMargins(16, 8, 16, 12);
    l->addStretch(1);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), secimCubugu_);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    vazgec->setProperty("rol", QStringLiteral("text"));
    connect(vazgec, &QPushButton::clicked, this, [this] { kapat(); });
    sec_ = new QPushButton(secimCubugu_);
    sec_->setObjectName(QStringLiteral("sec"));
    sec_->setDefault(true);
    connect(sec_, &QPushButton::clicked, this, [this] { secimiBitir(); });
    l->addWidget(vazgec);
    l->addWidget(sec_);
    static_cast<QVBoxLayout*>(layout())->addWidget(secimCubugu_);
    secimSayisiDegisti(0);
}

void ListeSayfasiTabani::secimSayisiDegisti(int n)
{
    if (!sec_) return;
    sec_->setText(n > 0 ? QStringLiteral("Seç (%1)").arg(n) : QStringLiteral("Seç"));
    sec_->setEnabled(n > 0 || bosSecim_);
}

void ListeSayfasiTabani::setBosSecim(bool on)
{
    bosSecim_ = on;
    if (sec_) sec_->setEnabled(on || sec_->text() != QStringLiteral("Seç"));
}

void ListeSayfasiTabani::acilirKartlariKur()
{
    auto* l = qobject_cast<ListeKartListesi*>(gorunum_);
    if (acilir_ || !l) return;
    acilir_ = true;
    // Asked for every row at each layout: nothing open, nothing looked up.
    l->kartDelegate()->setPanelYuksekligi([this, l](const QModelIndex& i, int genislik) {
        if (aciklar_.isEmpty() || !aciklar_.contains(i.data(KayitRol::Kimlik).toLongLong())) return 0;
        QWidget* w = l->indexWidget(i);
        if (!w) return 0;
        const int h = w->hasHeightForWidth() ? w->heightForWidth(genislik) : -1;
        return h >= 0 ? h : w->sizeHint().height();
    });
    l->installEventFilter(this);
    // A reload or a new filter drops the row widgets with the rows: the open ones come back.
    connect(suzgec_, &QAbstractItemModel::modelReset, this, &ListeSayfasiTabani::panelleriKur);
    connect(suzgec_, &QAbstractItemModel::layoutChanged, this, &ListeSayfasiTabani::panelleriKur);
    connect(suzgec_, &QAbstractItemModel::rowsInserted, this, &ListeSayfasiTabani::panelleriKur);
}

QModelIndex ListeSayfasiTabani::gorunumdeki(int row) const
{
    QAbstractItemModel* kaynak = suzgec_->sourceModel();
    if (!kaynak || row < 0) return {};
    return suzgec_->mapFromSource(kaynak->index(row, 0));
}

void ListeSayfasiTabani::setKartAcik(qint64 id, bool ac)
{
    if (ac == aciklar_.contains(id)) return;
    const QModelIndex i = gorunumdeki(kimlikSatiri(id));
    if (ac) {
        aciklar_.insert(id);
        if (i.isValid()) {
            panelKoy(i, kimlikSatiri(id));
            gorunum_->scrollTo(i);
        }
    } else {
        aciklar_.remove(id);
        if (i.isValid()) panelKaldir(i);
    }
}

QWidget* ListeSayfasiTabani::kartPaneli(qint64 id) const
{
    if (!aciklar_.contains(id)) return nullptr;
    const QModelIndex i = gorunumdeki(kimlikSatiri(id));
    return i.isValid() ? gorunum_->indexWidget(i) : nullptr;
}

void ListeSayfasiTabani::panelKoy(const QModelIndex& gorunumde, int row)
{
    if (!acilir_ || gorunum_->indexWidget(gorunumde)) return;
    QWidget* p = panelYap(row, gorunum_->viewport());
    if (!p) return;
    gorunum_->setIndexWidget(gorunumde, p);
    auto* l = static_cast<ListeKartListesi*>(gorunum_);
    Q_EMIT l->kartDelegate()->sizeHintChanged(gorunumde);
    // Tab goes from the list into the open cards, in their order on the list.
    QList<QPair<int, QWidget*>> sira;
    for (const qint64 id : std::as_const(aciklar_)) {
        const QModelIndex i = gorunumdeki(kimlikSatiri(id));
        if (QWidget* w = i.isValid() ? gorunum_->indexWidget(i) : nullptr) sira.append({i.row(), w});
    }
    std::sort(sira.begin(), sira.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // setTabOrder ignores widgets that take no focus (the panel itself): chain its buttons.
    QWidget* onceki = gorunum_;
    for (const auto& [satir, panel] : sira) {
        // In the order they were made, which is the order they are shown in.
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus)) continue;
            QWidget::setTabOrder(onceki, w);
            onceki = w;
        }
    }
}

void ListeSayfasiTabani::panelKaldir(const QModelIndex& gorunumde)
{
    QPointer<QWidget> w = gorunum_->indexWidget(gorunumde);
    if (!w) return;
    const bool odakIcinde = w->isAncestorOf(QApplication::focusWidget());
    gorunum_->setIndexWidget(gorunumde, nullptr);
    if (w) w->deleteLater();
    auto* l = static_cast<ListeKartListesi*>(gorunum_);
    Q_EMIT l->kartDelegate()->sizeHintChanged(gorunumde);
    // A button of the panel had the keyboard: it goes back to the card.
    if (odakIcinde) gorunum_->setFocus();
    gorunum_->setCurrentIndex(gorunumde);
}

void ListeSayfasiTabani::odakSatiriniSakla()
{
    odakSatiri_.reset();
    if (!gorunum_) return;
    const auto listede = [this](const QWidget* w) { return w && (w == gorunum_ || gorunum_->isAncestorOf(w)); };
    QWidget* f = QApplication::focusWidget();
    const bool odakta = listede(f);
    // The page's own last one while another route (a dialog) has the keyboard.
    if (!odakta) f = focusWidget();
    if (!listede(f)) return;
    QModelIndex i = gorunum_->currentIndex();
    for (const qint64 id : std::as_const(aciklar_))
        if (QWidget* p = kartPaneli(id); p && p->isAncestorOf(f)) i = gorunumdeki(kimlikSatiri(id));
    if (!i.isValid()) return;
    odakSatiri_ = OdakSatiri{i.data(KayitRol::Kimlik).toLongLong(), odakta, i.row()};
}

void ListeSayfasiTabani::odakSatiriniGeriKoy()
{
    const std::optional<OdakSatiri> o = std::exchange(odakSatiri_, std::nullopt);
    if (!o || !gorunum_) return;
    QModelIndex i = gorunumdeki(kimlikSatiri(o->id));
    // The record left the list (delivered, moved to another tab): the row now at its place, or
    // the last, so the arrows go on from where the user was.
    if (!i.isValid() && gorunum_->model() && gorunum_->model()->rowCount() > 0)
        i = gorunum_->model()->index(std::min(o->satir, gorunum_->model()->rowCount() - 1), 0);
    if (!i.isValid()) return;
    gorunum_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    if (o->odakta) {
        gorunum_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The first widget of the page the keyboard comes to after the dialog is the one the route
    // picked in place of the dropped button: the list takes it instead.
    disconnect(odakBekleyen_);
    odakBekleyen_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* simdi) {
        if (!simdi || !isAncestorOf(simdi)) return;
        disconnect(odakBekleyen_);
        if (gorunum_ && simdi != gorunum_ && !gorunum_->isAncestorOf(simdi)) gorunum_->setFocus(Qt::OtherFocusReason);
    });
    // The dialog's answer itself reloaded the page while its route was closing: the route had
    // picked the dropped button, so once it closed the keyboard is nowhere (or on a widget of the
    // closed route). The list takes it; a dialog still open keeps it until the page's turn.
    QTimer::singleShot(0, this, [this] {
        if (!odakBekleyen_ || !gorunum_ || !gorunum_->isVisible()) return;
        QWidget* f = QApplication::focusWidget();
        if (f && f->isVisible() && !isAncestorOf(f)) return;
        disconnect(odakBekleyen_);
        if (f != gorunum_ && !gorunum_->isAncestorOf(f)) gorunum_->setFocus(Qt::OtherFocusReason);
    });
}

void ListeSayfasiTabani::panelleriKur()
{
    if (!acilir_ || aciklar_.isEmpty()) return;
    for (const qint64 id : std::as_const(aciklar_)) {
        const int row = kimlikSatiri(id);
        const QModelIndex i = gorunumdeki(row);
        if (i.isValid()) panelKoy(i, row);
    }
}

bool ListeSayfasiTabani::tabListeyeGider() const
{
    if (!gorunum_) return false;
    for (QWidget* w = arama_->nextInFocusChain(); w && w != arama_; w = w->nextInFocusChain()) {
        if (w == gorunum_) return true;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return false;
    }
    return false;
}

bool ListeSayfasiTabani::eventFilter(QObject* o, QEvent* e)
{
    if (o == arama_ && e->type() == QEvent::KeyPress) {
        // Tab from the search box while the rows load: the list it leads to is hidden or about
        // to get new rows, so the key would pass it by or land where no row is current. It waits
        // for the rows; any other key drops it.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && calisanYukleme() > 0 && tabListeyeGider()) {
            tabBekliyor_ = true;
            return true;
        }
        tabBekliyor_ = false;
    }
    if (o == arama_ && enterle_ && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            aramaZamani_.stop();
            enterleAranan_ = arama_->text();
            yukle();
            return true;
        }
    }
    // A card's own button: its press is no tap of the card, its release on it the action.
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) && eylemYeri_ && yuzey_ && o == yuzey_) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        const QModelIndex i = gorunum_->indexAt(p);
        const QString eylem = i.isValid() && !ayiriciSatir(suzgec_->mapToSource(i).row()) ? eylemYeri_(gorunum_->visualRect(i), i, p) : QString();
        if (e->type() == QEvent::MouseButtonPress) {
            basilanEylem_.clear();
            basilanKart_ = QPersistentModelIndex();
            if (m->button() != Qt::LeftButton || eylem.isEmpty()) return false;
            basilanEylem_ = eylem;
            basilanKart_ = i;
            gorunum_->setCurrentIndex(i);
            return true;
        }
        if (basilanEylem_.isEmpty()) return false;
        const QString basilan = std::exchange(basilanEylem_, QString());
        const QModelIndex kart = std::exchange(basilanKart_, QPersistentModelIndex());
        if (m->button() == Qt::LeftButton && i == kart && eylem == basilan) eylemDokunuldu(suzgec_->mapToSource(i).row(), eylem);
        return true;
    }
    if (o == gorunum_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = gorunum_->currentIndex();
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier && i.isValid() && silTusu(suzgec_->mapToSource(i).row()))
            return true;
    }
    // Space toggles the current card as Enter does.
    if (o == gorunum_ && e->type() == QEvent::KeyPress && acilir()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = gorunum_->currentIndex();
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier && i.isValid()) {
            dokunuldu(suzgec_->mapToSource(i).row());
            return true;
        }
    }
    return SayfaTabani::eventFilter(o, e);
}
