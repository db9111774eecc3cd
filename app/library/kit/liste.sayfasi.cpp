#include "library/kit/liste.sayfasi.h"

#include "library/theme/ikon.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/table.widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ListeSayfasiTabani::ListeSayfasiTabani(const QString& baslik, QWidget* parent) : SayfaTabani(baslik, parent)
{
    auto* satir = new QHBoxLayout;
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
    ustDuzen()->addLayout(satir);

    suzgec_ = new QSortFilterProxyModel(this);
    suzgec_->setFilterRole(KayitRol::AramaMetni);
    suzgec_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    aramaZamani_.setSingleShot(true);
    aramaZamani_.setInterval(300);
    connect(arama_, &QLineEdit::textChanged, this, [this](const QString& metin) {
        if (!sunucuAramasi_) suzgec_->setFilterFixedString(metin.trimmed());
        aramaZamani_.start();
    });
    connect(&aramaZamani_, &QTimer::timeout, this, [this] {
        Q_EMIT aramaDegisti(arama());
        if (sunucuAramasi_ && !enterle_) yukle();
    });
    const auto ara = [this] {
        if (!enterle_) return;
        aramaZamani_.stop();
        yukle();
    };
    // Enter is taken in the eventFilter: a line edit lets it through, and in a dialog (a picker)
    // the route would then press its default button as well.
    arama_->installEventFilter(this);
    connect(aramaIkonu_, &QAction::triggered, this, ara);
}

QString ListeSayfasiTabani::arama() const
{
    return arama_->text().trimmed();
}

QWidget* ListeSayfasiTabani::ilkOdak() const
{
    return arama_;
}

void ListeSayfasiTabani::gorunumKur(QAbstractItemModel* kaynak, bool tablo)
{
    suzgec_->setSourceModel(kaynak);
    const auto kaynakSatiri = [this](const QModelIndex& i) { return suzgec_->mapToSource(i).row(); };
    if (tablo) {
        auto* t = new TableWidget(suzgec_, [this](int row) { dokunuldu(suzgec_->mapToSource(suzgec_->index(row, 0)).row()); }, this);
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
    // The list and, in its place while a search leaves nothing, the search's empty text.
    auto* kap = new QWidget(this);
    kap->setObjectName(QStringLiteral("listeKabi"));
    auto* kl = new QVBoxLayout(kap);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(gorunum_, 1);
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

void ListeSayfasiTabani::panelleriKur()
{
    if (!acilir_ || aciklar_.isEmpty()) return;
    for (const qint64 id : std::as_const(aciklar_)) {
        const int row = kimlikSatiri(id);
        const QModelIndex i = gorunumdeki(row);
        if (i.isValid()) panelKoy(i, row);
    }
}

bool ListeSayfasiTabani::eventFilter(QObject* o, QEvent* e)
{
    if (o == arama_ && enterle_ && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            aramaZamani_.stop();
            yukle();
            return true;
        }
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
