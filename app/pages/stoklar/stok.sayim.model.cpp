/*
 * Keeps the typed counts of all stocks and paints their rows. A text goes from the input into
 * girdiYaz(), which parses it, corrects the counters and notifies the view; the painter then reads
 * the outcome through data(). Texts, parsed numbers and counters go by stock id, while a row is
 * just a position in the filtered list, so a new search, chip state or load rebuilds that list
 * with suz() inside a model reset. okunan_ holds the readable counts alone, and both counters must
 * agree with it whenever sayilarDegisti goes out. The delegate creates the inputs and turns Enter
 * and Tab into signals.
 */
#include "pages/stoklar/stok.sayim.model.h"

#include "library/bicim/arama.katlama.h"
#include "library/bicim/tutar.okuma.h"
#include "library/rapor/rapor.bicim.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>

namespace {

const QColor kSayimYesil{0x2E, 0x7D, 0x32};

QString sayimMetni(const std::optional<QString>& s) { return s.value_or(QString()); }

}  // namespace

StokSayimModeli::StokSayimModeli(QObject* parent) : QAbstractListModel(parent) {}

void StokSayimModeli::verileriKoy(QList<EntStok> stoklar, SayiHaritasi bakiyeler)
{
    // By the lower-cased name, code unit by code unit: no locale collation.
    QList<std::pair<QString, int>> anahtarlar;
    anahtarlar.reserve(stoklar.size());
    // Each name is lowered once here rather than in every comparison; the index leads back to the
    // card.
    for (int i = 0; i < stoklar.size(); ++i) anahtarlar.append({sayimMetni(stoklar.at(i).stokAdi).toLower(), i});
    // Stable, so cards with equal names keep the order they arrived in.
    std::stable_sort(anahtarlar.begin(), anahtarlar.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    beginResetModel();
    stoklar_.clear();
    stoklar_.reserve(stoklar.size());
    aramaMetinleri_.clear();
    aramaMetinleri_.reserve(stoklar.size());
    // Both lists grow in the same step, so position i means the same stock in stoklar_ and
    // aramaMetinleri_; listelenir() depends on that.
    for (const auto& [ad, i] : anahtarlar) {
        EntStok& s = stoklar[i];
        aramaMetinleri_.append(aramaKatla(sayimMetni(s.stokAdi) + u' ' + sayimMetni(s.stokKodu) + u' ' + sayimMetni(s.kategoriAdi) +
                                          u' ' + sayimMetni(s.stokMarka)));
        // Moved last, because the search text above still reads the card.
        stoklar_.append(std::move(s));
    }
    bakiyeler_ = std::move(bakiyeler);
    // Typed counts survive a load, but new balances can change their state: 5 counted against 4
    // differs, against a reloaded 5 it doesn't. So the counters are rebuilt, after the balances
    // are in place.
    sayilariKur();
    suz();
    endResetModel();
    Q_EMIT sayilarDegisti();
}

// The query is folded like the stored texts, which lets a plain contains() match them. An equal
// folded query returns early, since a reset makes the view drop its open inputs.
void StokSayimModeli::setArama(const QString& arama)
{
    const QString q = aramaKatla(arama);
    if (q == arama_) return;
    beginResetModel();
    arama_ = q;
    suz();
    endResetModel();
}

void StokSayimModeli::setYalnizSayilanlar(bool on)
{
    if (on == yalniz_) return;
    beginResetModel();
    yalniz_ = on;
    suz();
    endResetModel();
}

// Here i is an index into stoklar_, not a listed row. A stock without a reading gets a default
// Okunan, which isn't counted.
bool StokSayimModeli::listelenir(int i) const
{
    const qint64 id = stoklar_.at(i).id.value_or(0);
    if (yalniz_ && !okunan_.value(id).sayildi) return false;
    return arama_.isEmpty() || aramaMetinleri_.at(i).contains(arama_);
}

// Builds two inverse maps: gorunen_ from row to stock index, gorunenSira_ from stock id to row. If
// of four stocks those at 1 and 3 match, they become rows 0 and 1. No model signal is sent from
// here, so callers wrap it in a reset.
void StokSayimModeli::suz()
{
    gorunen_.clear();
    gorunenSira_.clear();
    for (int i = 0; i < stoklar_.size(); ++i) {
        if (!listelenir(i)) continue;
        gorunenSira_.insert(stoklar_.at(i).id.value_or(0), int(gorunen_.size()));
        gorunen_.append(i);
    }
}

// Empty, unreadable and negative texts all mean "not counted". "0" is a real count and stays
// distinct from an empty input.
StokSayimModeli::Okunan StokSayimModeli::oku(const QString& metin)
{
    const std::optional<double> d = Tutar::oku(metin);
    if (!d || *d < 0) return {};
    return {true, *d};
}

StokSayimModeli::Durum StokSayimModeli::durumu(qint64 stokId, const Okunan& o) const
{
    if (!o.sayildi) return Durum::Bos;
    const double b = kayitli(stokId);
    // Tested before the comparison, so a difference that miktarEsit ignores isn't shown as more or
    // less.
    if (miktarEsit(o.deger, b)) return Durum::Ayni;
    return o.deger > b ? Durum::Artti : Durum::Azaldi;
}

StokSayimModeli::Durum StokSayimModeli::durum(qint64 stokId) const { return durumu(stokId, okunan_.value(stokId)); }

// Adds one reading to the counters (yon +1) or takes it back (-1). Both calls must see the same
// recorded quantity, or farkli_ drifts; that is why a load recounts from zero.
void StokSayimModeli::say(qint64 stokId, const Okunan& o, int yon)
{
    if (!o.sayildi) return;
    sayilan_ += yon;
    const Durum d = durumu(stokId, o);
    if (d == Durum::Artti || d == Durum::Azaldi) farkli_ += yon;
}

void StokSayimModeli::sayilariKur()
{
    sayilan_ = 0;
    farkli_ = 0;
    for (auto it = okunan_.cbegin(); it != okunan_.cend(); ++it) say(it.key(), it.value(), +1);
}

// The text and its place in the order are made together and just once, so an id can't appear twice
// in girdiSirasi_.
void StokSayimModeli::girdiAc(qint64 stokId)
{
    if (girdiler_.contains(stokId)) return;
    girdiler_.insert(stokId, QString());
    girdiSirasi_.append(stokId);
}

void StokSayimModeli::girdiYaz(qint64 stokId, const QString& metin)
{
    // Must come before the [] below, which would create a missing text without giving it a place
    // in the sending order.
    girdiAc(stokId);
    QString& eski = girdiler_[stokId];
    // The same text can arrive twice, per keystroke and again from setModelData(); the second time
    // changes nothing.
    if (eski == metin) return;
    eski = metin;
    const Okunan once = okunan_.value(stokId);
    const Okunan simdi = oku(metin);
    // The old reading goes out and the new one comes in, without walking all counts. With 5
    // recorded, typing 5 and then 55 leaves sayilan_ unchanged and raises farkli_ by one.
    say(stokId, once, -1);
    say(stokId, simdi, +1);
    if (simdi.sayildi) okunan_.insert(stokId, simdi);
    else okunan_.remove(stokId);

    // -1 when the current filter doesn't list the stock; the text and counters are still updated
    // then.
    const int row = satirBul(stokId);
    if (yalniz_ && once.sayildi && !simdi.sayildi && row >= 0) {
        // Only counted stocks are listed: this one leaves the list.
        beginRemoveRows({}, row, row);
        gorunen_.removeAt(row);
        gorunenSira_.remove(stokId);
        // Rows below the removed one move up: after row 2 goes, the stock at row 3 is at row 2.
        for (auto it = gorunenSira_.begin(); it != gorunenSira_.end(); ++it)
            if (it.value() > row) --it.value();
        endRemoveRows();
    } else if (row >= 0) {
        // Just this row is refreshed; a reset would close the input being typed in.
        Q_EMIT dataChanged(index(row), index(row));
    }
    Q_EMIT sayilarDegisti();
}

// The texts are emptied but their entries stay, so each stock keeps its place in the sending
// order. The reset is needed because with the chip on, no row remains listed.
void StokSayimModeli::girdileriTemizle()
{
    beginResetModel();
    for (auto it = girdiler_.begin(); it != girdiler_.end(); ++it) it.value().clear();
    okunan_.clear();
    sayilariKur();
    suz();
    endResetModel();
    Q_EMIT sayilarDegisti();
}

SayiHaritasi StokSayimModeli::sayilanlar() const
{
    SayiHaritasi m;
    // Walks the order list because a QHash has no defined order. Ids whose text is empty or
    // unreadable have no entry in okunan_ and are skipped.
    for (const qint64 id : girdiSirasi_) {
        const auto it = okunan_.constFind(id);
        if (it != okunan_.cend()) m.insert(id, it->deger);
    }
    return m;
}

qint64 StokSayimModeli::kimlik(int row) const { return stok(row).id.value_or(0); }

int StokSayimModeli::satirBul(qint64 stokId) const { return gorunenSira_.value(stokId, -1); }

int StokSayimModeli::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(gorunen_.size()); }

Qt::ItemFlags StokSayimModeli::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// A missing code is left out along with its separator, and trimmed() removes the space left by a
// missing unit.
QString StokSayimModeli::altSatir(const EntStok& s, double kayitli)
{
    QStringList parcalar;
    const QString kod = sayimMetni(s.stokKodu);
    if (!kod.isEmpty()) parcalar << kod;
    parcalar << (QStringLiteral("Kayıtta: ") + miktarFormat(kayitli) + u' ' + sayimMetni(s.birimAdi)).trimmed();
    return parcalar.join(QStringLiteral(" · "));
}

// 3 counted against 5 recorded gives "−2": the sign is chosen here and the number is formatted
// from the absolute value.
QString StokSayimModeli::farkMetni(std::optional<double> sayilan, double kayitli)
{
    if (!sayilan) return {};
    if (miktarEsit(*sayilan, kayitli)) return QStringLiteral("aynı");
    // The typed decimals' difference, not that of their binary images (5,0005 − 5 is 0,0005).
    const double d = std::round((*sayilan - kayitli) * 1e9) / 1e9;
    return (d > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + miktarFormat(std::fabs(d));
}

QVariant StokSayimModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= gorunen_.size()) return {};
    const EntStok& s = stok(index.row());
    const qint64 id = s.id.value_or(0);
    switch (role) {
    case Qt::DisplayRole: return sayimMetni(s.stokAdi);
    case Kimlik: return id;
    case AltSatir: return altSatir(s, kayitli(id));
    case KayittaEksi: return kayitli(id) < 0;
    case FarkMetni: {
        // Zero and "not counted" must stay apart: 0 counted against 5 recorded shows "−5", an
        // empty input shows no label.
        const Okunan o = okunan_.value(id);
        return farkMetni(o.sayildi ? std::optional<double>(o.deger) : std::nullopt, kayitli(id));
    }
    case DurumRol: return int(durum(id));
    case Girdi: return girdiler_.value(id);
    default: return {};
    }
}

// ---------------------------------------------------------------------------------------------

StokSayimDelegate::StokSayimDelegate(StokSayimModeli* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

// Uncounted and unchanged rows share the default colour; paint() still tells them apart, as it
// tints the frame of counted rows.
QColor StokSayimDelegate::durumRengi(StokSayimModeli::Durum d)
{
    switch (d) {
    case StokSayimModeli::Durum::Artti: return kSayimYesil;
    case StokSayimModeli::Durum::Azaldi: return Tema::Palet::tehlike;
    default: return Tema::Palet::ikincil;
    }
}

QSize StokSayimDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), satirYuksekligi};
}

void StokSayimDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto durum = static_cast<StokSayimModeli::Durum>(index.data(StokSayimModeli::DurumRol).toInt());
    const QColor renk = durumRengi(durum);
    const bool bos = durum == StokSayimModeli::Durum::Bos;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the 1 px frame line on pixel centres, so it stays sharp.
    const QRectF kart = QRectF(option.rect).adjusted(8.5, 3.5, -8.5, -3.5);
    QPainterPath yol;
    yol.addRoundedRect(kart, 10, 10);
    QColor zemin = Qt::white;
    QColor kenar = Tema::Palet::kenar;
    if (!bos) {
        zemin = renk;
        zemin.setAlphaF(0.05);
        kenar = renk;
        kenar.setAlphaF(0.40);
    }
    // White goes first because the state colour is laid over it at 5 % opacity and would otherwise
    // let the view's background through.
    p->fillPath(yol, Qt::white);
    p->fillPath(yol, zemin);
    p->setPen(QPen(kenar, 1));
    p->drawPath(yol);

    // The right side gives up 22 + 110 + 12 = 144 px, which keeps name and difference label clear
    // of the input.
    const QRect ic = option.rect.adjusted(22, 8, -(22 + girdiGenisligi + 12), -8);
    const QString fark = index.data(StokSayimModeli::FarkMetni).toString();
    QFont kalin = Tema::yazi(option.font, 14, QFont::Bold);
    int farkGenisligi = 0;
    // Width is taken from the name just when there is a label; the 12 px is the gap between them.
    if (!fark.isEmpty()) farkGenisligi = QFontMetrics(kalin).horizontalAdvance(fark) + 12;
    const QRect metinAlani = ic.adjusted(0, 0, -farkGenisligi, 0);

    p->setFont(kalin);
    p->setPen(Tema::Palet::metin);
    const QFontMetrics fm(kalin);
    const QRect ad(metinAlani.left(), metinAlani.top() + 2, metinAlani.width(), fm.height());
    p->drawText(ad, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, ad.width()));

    const QFont kucuk = Tema::yazi(option.font, 12.5);
    const QFontMetrics km(kucuk);
    p->setFont(kucuk);
    p->setPen(index.data(StokSayimModeli::KayittaEksi).toBool() ? Tema::Palet::tehlike : Tema::Palet::ikincil);
    const QRect alt(metinAlani.left(), ad.bottom() + 4, metinAlani.width(), km.height());
    p->drawText(alt, Qt::AlignLeft | Qt::AlignVCenter, km.elidedText(index.data(StokSayimModeli::AltSatir).toString(), Qt::ElideRight, alt.width()));

    if (!fark.isEmpty()) {
        p->setFont(kalin);
        p->setPen(renk);
        p->drawText(QRect(ic.right() - farkGenisligi, ic.top(), farkGenisligi, ic.height()), Qt::AlignRight | Qt::AlignVCenter, fark);
    }
    // Rows without an open input (scrolled past) still show where the input sits.
    auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !view->isPersistentEditorOpen(index)) {
        const QRectF kutu = QRectF(girdiKutusu(option.rect)).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath k;
        k.addRoundedRect(kutu, 6, 6);
        p->fillPath(k, Qt::white);
        p->setPen(QPen(Tema::Palet::kenar, 1));
        p->drawPath(k);
        const QString metin = index.data(StokSayimModeli::Girdi).toString();
        p->setFont(Tema::yazi(option.font, 14));
        p->setPen(metin.isEmpty() ? Tema::Palet::soluk : Tema::Palet::metin);
        // The same hint as the real input's placeholder, so a row looks alike with and without an
        // open input.
        p->drawText(kutu.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, metin.isEmpty() ? QStringLiteral("Sayılan") : metin);
    }
    p->restore();
}

// Shared by paint() and updateEditorGeometry(), so the drawn box and the real input coincide. A
// 400 x 62 row at the origin has right() 399 and its centre at y 30, which puts the 110 x 34 box
// at x 269, y 13.
QRect StokSayimDelegate::girdiKutusu(const QRect& satir)
{
    return {satir.right() - 20 - girdiGenisligi, satir.center().y() - 17, girdiGenisligi, 34};
}

QWidget* StokSayimDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const qint64 id = index.data(StokSayimModeli::Kimlik).toLongLong();
    // The first display of an input fixes the stock's place in the sending order, even if nothing
    // is typed yet.
    model_->girdiAc(id);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("sayilan_%1").arg(id));
    e->setProperty("rol", QStringLiteral("kompakt"));
    e->setPlaceholderText(QStringLiteral("Sayılan"));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits, "." and "," only: no sign.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
    e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Out of the Tab chain: ten thousand inputs would stand between the search and the save
    // button. Enter walks the rows, Tab leaves them.
    e->setFocusPolicy(Qt::ClickFocus);
    // setText() doesn't emit textEdited, so restoring a kept text isn't written back to the model.
    e->setText(model_->girdi(id));
    // Every keystroke lands in the model at once: counters, colours and the save button follow,
    // and the text outlives this editor.
    connect(e, &QLineEdit::textEdited, this, [m = model_, id](const QString& t) { m->girdiYaz(id, t); });
    // createEditor() is const, but emitting the signal needs a non-const object.
    auto* self = const_cast<StokSayimDelegate*>(this);
    // Holds the stock id rather than the index, because filtering can move the stock to another
    // row while the input lives.
    connect(e, &QLineEdit::returnPressed, self, [self, id] { Q_EMIT self->sonrakiIstendi(id); });
    return e;
}

// Catches Tab before the base class, which would commit the input and move on to another row's
// editor. Nothing is lost by skipping that commit, as each keystroke is already in the model.
bool StokSayimDelegate::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(nesne)) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Backwards arrives either as Backtab or as Tab with Shift; both give false.
            Q_EMIT disariIstendi(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(nesne, olay);
}

void StokSayimDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    // A keystroke's dataChanged leads back here with the text just typed. Setting it again would
    // throw the cursor to the end, hence the comparison.
    const QString t = index.data(StokSayimModeli::Girdi).toString();
    if (e && e->text() != t) e->setText(t);  // never under the user's cursor while typing
}

// Writes through girdiYaz() and ignores the model argument, since the model has no setData() of
// its own.
void StokSayimDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (auto* e = qobject_cast<QLineEdit*>(editor)) model_->girdiYaz(index.data(StokSayimModeli::Kimlik).toLongLong(), e->text());
}

void StokSayimDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(girdiKutusu(option.rect));
}
