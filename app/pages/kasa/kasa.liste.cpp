#include "pages/kasa/kasa.liste.h"

#include "library/classes/navigator.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kDisYatay = 12;
constexpr int kDisDikey = 4;
constexpr int kIc = 12;
constexpr int kDaire = 40;
constexpr int kEylem = 36;
constexpr int kChevron = 20;
const QColor kAltYazi{0x75, 0x75, 0x75};
const QColor kMetin{0x21, 0x21, 0x21};
const QColor kEylemKirmizi{0xC6, 0x28, 0x28};

QFont font(const QWidget* w, qreal px, int agirlik)
{
    QFont f = w ? w->font() : QFont();
    f.setPixelSize(qRound(px));
    f.setWeight(static_cast<QFont::Weight>(agirlik));
    return f;
}

QRect kartYeri(const QRect& satir, const KasaSatir& s)
{
    return s.ayirici ? satir : satir.adjusted(kDisYatay, kDisDikey, -kDisYatay, -kDisDikey);
}

}  // namespace

void KasaSatirModel::setSatirlar(QList<KasaSatir> satirlar)
{
    beginResetModel();
    satirlar_ = std::move(satirlar);
    endResetModel();
}

const KasaSatir* KasaSatirModel::satir(int row) const
{
    return row >= 0 && row < satirlar_.size() ? &satirlar_[row] : nullptr;
}

int KasaSatirModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(satirlar_.size());
}

QVariant KasaSatirModel::data(const QModelIndex& index, int role) const
{
    const KasaSatir* s = satir(index.row());
    if (!s) return {};
    switch (role) {
    case Qt::DisplayRole:
        return s->baslik;
    case Qt::ToolTipRole:
        return s->altYazi;
    case Qt::AccessibleTextRole:
        return s->baslik + QLatin1Char(' ') + s->altYazi + QLatin1Char(' ') + s->sag;
    default:
        return {};
    }
}

QRect KasaSatirDelegate::eylemYeri(const QRect& satir, const KasaSatir& s)
{
    if (s.eylemIkon.isEmpty()) return {};
    const QRect k = kartYeri(satir, s);
    const int sag = k.right() - kIc - (s.chevron ? kChevron + 4 : 0);
    return QRect(sag - kEylem + 1, k.center().y() - kEylem / 2, kEylem, kEylem);
}

QSize KasaSatirDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* m = qobject_cast<const KasaSatirModel*>(index.model());
    const KasaSatir* s = m ? m->satir(index.row()) : nullptr;
    const bool iki = s && !s->altYazi.isEmpty();
    const int ic = iki ? 64 : 52;
    return QSize(option.rect.width(), ic + (s && s->ayirici ? 1 : 2 * kDisDikey));
}

void KasaSatirDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* m = qobject_cast<const KasaSatirModel*>(index.model());
    const KasaSatir* s = m ? m->satir(index.row()) : nullptr;
    if (!s) return;
    const QWidget* w = option.widget;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (s->soluk) p->setOpacity(0.6);
    const QRect k = kartYeri(option.rect, *s);
    const bool uzerinde = option.state & QStyle::State_MouseOver;
    const bool odak = option.state & QStyle::State_HasFocus;
    if (s->ayirici) {
        if (uzerinde || odak) p->fillRect(k, QColor(0, 0, 0, 10));
        p->fillRect(QRect(k.left() + 16, k.bottom(), k.width() - 32, 1), CorporateTheme::border);
    } else {
        QPainterPath yol;
        yol.addRoundedRect(QRectF(k).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        p->fillPath(yol, CorporateTheme::card);
        p->setPen(QPen(odak ? CorporateTheme::primary : CorporateTheme::border, odak ? 1.5 : 1));
        p->drawPath(yol);
        if (uzerinde) p->fillPath(yol, QColor(0, 0, 0, 8));
    }

    // Leading: the glyph in a tinted circle.
    const QRect daire(k.left() + kIc, k.center().y() - kDaire / 2, kDaire, kDaire);
    QColor ton = s->daire;
    ton.setAlphaF(0.12);
    p->setPen(Qt::NoPen);
    p->setBrush(ton);
    p->drawEllipse(daire);
    const qreal dpr = w ? w->devicePixelRatioF() : 1.0;
    const QPixmap ikon = Ikon::pixmap(s->ikon, s->daire, 22, dpr);
    p->drawPixmap(QRect(daire.center().x() - 10, daire.center().y() - 10, 22, 22), ikon);

    // Trailing: chevron, action button, amount.
    int sag = k.right() - kIc;
    if (s->chevron) {
        p->drawPixmap(QRect(sag - kChevron + 1, k.center().y() - kChevron / 2, kChevron, kChevron),
                      Ikon::pixmap(QStringLiteral("chevron_right"), QColor(0xBD, 0xBD, 0xBD), kChevron, dpr));
        sag -= kChevron + 4;
    }
    const QRect eylem = eylemYeri(option.rect, *s);
    if (!eylem.isEmpty()) {
        p->drawPixmap(eylem.adjusted(6, 6, -6, -6), Ikon::pixmap(s->eylemIkon, kEylemKirmizi, 24, dpr));
        sag = eylem.left() - 4;
    }
    const QFont sagFont = font(w, 14, QFont::Bold);
    const int sagGenislik = s->sag.isEmpty() ? 0 : QFontMetrics(sagFont).horizontalAdvance(s->sag);
    if (sagGenislik) {
        p->setFont(sagFont);
        p->setPen(s->sagRenk.isValid() ? s->sagRenk : kMetin);
        p->drawText(QRect(sag - sagGenislik, k.top(), sagGenislik, k.height()), Qt::AlignVCenter | Qt::AlignRight, s->sag);
        sag -= sagGenislik + 12;
    }

    // Title (with its badge) and subtitle, cut with an ellipsis.
    const int sol = daire.right() + 14;
    const int genislik = std::max(0, sag - sol);
    const QFont bf = font(w, 14, QFont::DemiBold);
    const QFont af = font(w, 12.5, QFont::Normal);
    const bool iki = !s->altYazi.isEmpty();
    const int bh = QFontMetrics(bf).height();
    const int ah = QFontMetrics(af).height();
    const int toplam = bh + (iki ? ah + 2 : 0);
    int y = k.center().y() - toplam / 2;
    QFontMetrics bm(bf);
    const int rozetGenislik = s->rozet.isEmpty() ? 0 : QFontMetrics(af).horizontalAdvance(s->rozet) + 12;
    const QString baslik = bm.elidedText(s->baslik, Qt::ElideRight, std::max(0, genislik - (rozetGenislik ? rozetGenislik + 8 : 0)));
    p->setFont(bf);
    p->setPen(kMetin);
    p->drawText(QRect(sol, y, genislik, bh), Qt::AlignLeft | Qt::AlignVCenter, baslik);
    if (rozetGenislik) {
        const QRectF r(sol + bm.horizontalAdvance(baslik) + 8, y + 1, rozetGenislik, bh - 2);
        CorporateTheme::paintStatusBadge(*p, r);
        p->setFont(af);
        p->setPen(kAltYazi);
        p->drawText(r, Qt::AlignCenter, s->rozet);
    }
    if (iki) {
        y += bh + 2;
        p->setFont(af);
        p->setPen(kAltYazi);
        p->drawText(QRect(sol, y, genislik, ah), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(af).elidedText(s->altYazi, Qt::ElideRight, genislik));
    }
    p->restore();
}

bool KasaSatirDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    const auto* m = qobject_cast<const KasaSatirModel*>(index.model());
    const KasaSatir* s = m ? m->satir(index.row()) : nullptr;
    if (s && event->type() == QEvent::ToolTip && eylemYeri(option.rect, *s).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), s->eylemIpucu, view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

KasaListesi::KasaListesi(QWidget* parent) : QListView(parent), model_(new KasaSatirModel(this))
{
    setModel(model_);
    setItemDelegate(new KasaSatirDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QListView { background: transparent; } QListView::item { padding: 0; }"));
    viewport()->setAutoFillBackground(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

QRect KasaListesi::eylemYeri(int row) const
{
    const KasaSatir* s = model_->satir(row);
    return s ? KasaSatirDelegate::eylemYeri(visualRect(model_->index(row)), *s) : QRect();
}

void KasaListesi::mousePressEvent(QMouseEvent* e)
{
    QListView::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex i = indexAt(e->position().toPoint());
    basilan_ = i.isValid() ? i.row() : -1;
    eylemeBasildi_ = basilan_ >= 0 && eylemYeri(basilan_).contains(e->position().toPoint());
    if (basilan_ < 0 || eylemeBasildi_) return;
    // A long press asks for the row's menu, as a right click does.
    const int row = basilan_;
    const QPoint global = e->globalPosition().toPoint();
    QTimer::singleShot(600, this, [this, row, global] {
        if (basilan_ != row) return;
        basilan_ = -1;
        emit menuIstendi(row, global);
    });
}

void KasaListesi::mouseReleaseEvent(QMouseEvent* e)
{
    QListView::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    const int row = std::exchange(basilan_, -1);
    const QModelIndex i = indexAt(e->position().toPoint());
    if (row < 0 || !i.isValid() || i.row() != row) return;
    const bool eylemde = eylemYeri(row).contains(e->position().toPoint());
    if (eylemeBasildi_ && eylemde) emit eylem(row);
    else if (!eylemeBasildi_ && !eylemde) emit tiklandi(row);
}

void KasaListesi::keyPressEvent(QKeyEvent* e)
{
    const QModelIndex i = currentIndex();
    if (i.isValid()) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
            emit tiklandi(i.row());
            return;
        }
        if (e->key() == Qt::Key_Delete && model_->satir(i.row()) && !model_->satir(i.row())->eylemIkon.isEmpty()) {
            emit eylem(i.row());
            return;
        }
    }
    QListView::keyPressEvent(e);
}

void KasaListesi::contextMenuEvent(QContextMenuEvent* e)
{
    QModelIndex i = e->reason() == QContextMenuEvent::Mouse ? indexAt(e->pos()) : currentIndex();
    if (!i.isValid()) return;
    basilan_ = -1;
    const QPoint global = e->reason() == QContextMenuEvent::Mouse ? e->globalPos()
                                                                   : viewport()->mapToGlobal(visualRect(i).center());
    emit menuIstendi(i.row(), global);
}

namespace KasaArac {

QLabel* etiket(const QString& metin, QWidget* parent, const QString& ad)
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    if (!ad.isEmpty()) l->setObjectName(ad);
    return l;
}

QLabel* hataEtiketi(QWidget* parent)
{
    QLabel* l = etiket(QString(), parent, QStringLiteral("hata"));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #C62828;"));
    return l;
}

DialogButonlari dialogButonlari(QWidget* dialog, QBoxLayout* dis, const QString& onayMetni, const QString& onayAdi)
{
    auto* butonlar = new QHBoxLayout;
    butonlar->setContentsMargins(24, 4, 24, 18);
    butonlar->addStretch(1);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), dialog);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    vazgec->setProperty("rol", QStringLiteral("text"));
    auto* onay = new QPushButton(Ikon::icon(QStringLiteral("check"), Qt::white, 18), onayMetni, dialog);
    onay->setObjectName(onayAdi);
    onay->setDefault(true);
    butonlar->addWidget(vazgec);
    butonlar->addWidget(onay);
    dis->addLayout(butonlar);
    QObject::connect(vazgec, &QPushButton::clicked, dialog, [dialog] { kapat(dialog, false); });
    return {vazgec, onay};
}

QWidget* baslikSatiri(const QString& ikon, const QString& baslik, QWidget* son, QWidget* parent)
{
    auto* satir = new QWidget(parent);
    satir->setObjectName(QStringLiteral("baslikSatiri"));
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    auto* ik = new QLabel(satir);
    ik->setPixmap(Ikon::pixmap(ikon, CorporateTheme::primary, 24, satir->devicePixelRatioF()));
    l->addWidget(ik);
    auto* b = etiket(baslik, satir, QStringLiteral("baslik"));
    b->setStyleSheet(QStringLiteral("color: #1A237E; font-size: 18px; font-weight: 600;"));
    l->addWidget(b, 1);
    if (son) l->addWidget(son);
    return satir;
}

QLabel* yardim(const QString& metin, QWidget* parent)
{
    auto* l = etiket(metin, parent, QStringLiteral("yardim"));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #757575; font-size: 12.5px;"));
    return l;
}

namespace {
// Keeps the floating button at the bottom right of its page.
class FabYeri : public QObject {
public:
    FabYeri(QPushButton* b, QWidget* sayfa) : QObject(b), b_(b), sayfa_(sayfa) { sayfa->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == sayfa_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest))
            yerlestir();
        return false;
    }
    void yerlestir()
    {
        b_->adjustSize();
        b_->move(sayfa_->width() - b_->width() - 16, sayfa_->height() - b_->height() - 16);
        b_->raise();
    }

private:
    QPushButton* b_;
    QWidget* sayfa_;
};
}  // namespace

QPushButton* fab(const QString& metin, const QString& ikon, QWidget* sayfa)
{
    auto* b = new QPushButton(metin, sayfa);
    b->setProperty("rol", QStringLiteral("fab"));
    b->setIcon(Ikon::icon(ikon, Qt::white, 20));
    b->setIconSize(QSize(20, 20));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border-radius: 16px; padding: 14px 20px; font-size: 14px; }"));
    auto* yer = new FabYeri(b, sayfa);
    yer->yerlestir();
    return b;
}

namespace {
class MesgulBekcisi : public QObject {
public:
    MesgulBekcisi(QObject* sahip, std::function<bool()> mesgul) : QObject(sahip), mesgul_(std::move(mesgul)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!mesgul_()) return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            return k->key() == Qt::Key_Escape;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            return true;  // reaches the route only outside the dialog: the barrier
        default:
            return false;
        }
    }

private:
    std::function<bool()> mesgul_;
};
}  // namespace

void mesgulkenKapatma(QWidget* w, std::function<bool()> mesgul)
{
    auto* nav = Navigator::current();
    QWidget* route = nav ? nav->routeOf(w) : nullptr;
    if (!route) return;
    route->installEventFilter(new MesgulBekcisi(w, std::move(mesgul)));
}

namespace {
class IcerikKaydirma : public QScrollArea {
public:
    IcerikKaydirma(int enFazla, QWidget* parent) : QScrollArea(parent), enFazla_(enFazla) {}
    QSize sizeHint() const override
    {
        const QSize ic = widget() ? widget()->sizeHint() : QSize();
        return {ic.width() + 2, std::min(ic.height() + 2, enFazla_)};
    }
    QSize minimumSizeHint() const override { return {100, std::min(sizeHint().height(), 240)}; }

private:
    int enFazla_;
};
}  // namespace

QScrollArea* kaydirma(QWidget* icerik, QWidget* parent, int enFazla)
{
    auto* k = new IcerikKaydirma(enFazla, parent);
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    k->setWidget(icerik);
    return k;
}

QLabel* alanEtiketi(const QString& metin, QWidget* parent, const QString& ad)
{
    auto* l = etiket(metin, parent, ad);
    l->setStyleSheet(QStringLiteral("color: #757575; font-size: 12.5px;"));
    return l;
}

void suzgec(QLineEdit* e, const QString& izinli)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e, izinli](const QString& t) {
        QString temiz;
        for (QChar c : t)
            if (c.isDigit() || izinli.contains(c)) temiz += c;
        if (temiz == t) return;
        const int imlec = e->cursorPosition() - static_cast<int>(t.size() - temiz.size());
        e->setText(temiz);
        e->setCursorPosition(std::max(0, imlec));
    });
}

void kapat(QWidget* w, const QVariant& sonuc)
{
    if (auto* nav = Navigator::current()) nav->closeRoute(w, sonuc);
}

}  // namespace KasaArac
