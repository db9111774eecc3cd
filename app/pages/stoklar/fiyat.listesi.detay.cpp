/*
 * Shows one price list's rows and lets stock writers type prices, change the shown ones in bulk
 * and save them. The row model holds the loaded rows with their typed texts; a filter narrows them
 * by chip and search, and a delegate paints them and places the price field. Every change ends in
 * guncelle(), which recomputes the header, the counts and the save button from the model. The bulk
 * tools take the filtered rows as source row numbers, then fetch a rate or ask the user where
 * needed, before they touch a price. Saving sends a copy of the changed rows and marks just those
 * as saved, and leaving with unsaved changes asks first.
 */
#include "pages/stoklar/fiyat.listesi.detay.h"

#include "library/bicim/arama.katlama.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/bicim/tutar.okuma.h"
#include "library/istek/yetkiler.h"
#include "library/kit/sag.alt.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kFdSatirYuksekligi = 60;

// Two places as the price field shows them: formatted with two decimals and read back.
std::optional<double> fdIkiBasamak(std::optional<double> v)
{
    // The negated comparison also turns away NaN, which a plain "<= 0" would let through; zero and
    // negative values mean no price.
    if (!v || !(*v > 0) || !std::isfinite(*v)) return std::nullopt;
    // 12.3456 becomes "12.35" and then 12.35, so the stored number equals the text in the cell and
    // no hidden digits are sent to the server.
    return QString::number(*v, 'f', 2).toDouble();
}

// Empty parts are left out, so no stray bullet appears; the card price is there in every case, so
// the line is never empty.
QString fdAltYazi(const EntListeFiyat& s)
{
    QStringList p;
    if (!s.stokKodu.isEmpty()) p << s.stokKodu;
    if (!s.birimAdi.isEmpty()) p << s.birimAdi;
    QString kart = QStringLiteral("Kart: ") + Islemler::fiyatFormat(s.tanimliFiyat);
    // The card price carries the card's own currency, which may differ from the list's. An unset
    // dovizId matches neither case and leaves the price without a sign.
    if (s.dovizId == 2) kart += QStringLiteral(" $");
    else if (s.dovizId == 1) kart += QStringLiteral(" ₺");
    p << kart;
    return p.join(QStringLiteral("  •  "));
}

// Paints the row's texts and background, and leaves the price field to the base class, which gets
// its place, border colour and editability from the overrides here.
class FdSatirDelegate : public HucreDuzenleyici {
public:
    // The allowed extra characters are the two decimal marks; there is no minus, since a price has
    // to be above 0.
    FdSatirDelegate(const QString& sembol, QObject* parent)
        : HucreDuzenleyici(HucreAlani{.hiza = Qt::AlignRight | Qt::AlignVCenter, .ipucu = QStringLiteral("—"), .sonEk = sembol,
                                      .izinli = QStringLiteral(",."), .genislik = 130},
                           parent)
    {
    }

    QRect alanYeri(const QRect& satir, const QModelIndex&) const override
    {
        // QRect::right() is left + width - 1, hence the + 1. In a row from 0 with width 400, right
        // is 399 and the field starts at 399 - 16 - 130 + 1 = 254, so it ends at 383 and leaves 16
        // pixels free.
        return QRect(satir.right() - 16 - alan().genislik + 1, satir.center().y() - 20, alan().genislik, 40);
    }
    QColor cerceveRengi(const QModelIndex& i) const override
    {
        return i.data(FiyatSatirModeli::DegistiRol).toBool() ? Tema::Palet::degistiKoyu : Tema::Palet::kenar;
    }
    // Follows the model's flag through the filter, so the right to write is decided in one place,
    // FiyatSatirModeli::flags().
    bool duzenlenir(const QModelIndex& i) const override { return i.flags() & Qt::ItemIsEditable; }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        p->save();
        // White goes first because the tint of a changed row is nearly transparent and the view
        // itself has no filled background.
        p->fillRect(o.rect, Qt::white);
        if (i.data(FiyatSatirModeli::DegistiRol).toBool()) p->fillRect(o.rect, Tema::alfa(Tema::Palet::degisti, 0.08));
        // The keyboard's row: a bar at the left edge.
        if (o.state & QStyle::State_HasFocus) p->fillRect(QRect(o.rect.left(), o.rect.top(), 3, o.rect.height()), Tema::Palet::birincil);
        p->setPen(Tema::Palet::kartCizgi);
        p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        // Both texts stop 12 pixels before the field. With the field at 254 and the row at 0, the
        // name runs from 16 with width 254 - 12 - 16 = 226.
        const int sag = alanYeri(o.rect, i).left() - 12;
        const QRect ad(o.rect.left() + 16, o.rect.top() + 10, sag - o.rect.left() - 16, 20);
        p->setPen(Tema::Palet::metin);
        Tema::tekSatirCiz(*p, ad, i.data(FiyatSatirModeli::AdRol).toString(), Tema::yazi(o.font, 14, QFont::Bold));
        p->setPen(Tema::Palet::ikincil);
        Tema::tekSatirCiz(*p, ad.translated(0, 21), i.data(FiyatSatirModeli::AltYaziRol).toString(), Tema::yazi(o.font, 12));
        p->restore();
        // Drawn last, over the row's background, and after restore(), so the row's pen does not
        // carry over into the field.
        alanCiz(p, o, i);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override
    {
        // As wide as the view: the field stays at the right edge whatever the window's width.
        const auto* v = qobject_cast<const QAbstractItemView*>(o.widget);
        return {v ? v->viewport()->width() : 0, kFdSatirYuksekligi};
    }
};

// The rows end clear of the floating button.
class FdSatirListesi : public QListView {
public:
    explicit FdSatirListesi(QWidget* parent) : QListView(parent) { setViewportMargins(0, 0, 0, 72); }

protected:
    // Coming in with the keyboard: the first row is current, so a digit starts typing its price.
    void focusInEvent(QFocusEvent* e) override
    {
        QListView::focusInEvent(e);
        if (!currentIndex().isValid() && model() && model()->rowCount() > 0) setCurrentIndex(model()->index(0, 0));
    }
};

QPushButton* fdChip(const QString& metin, const QString& ad, QWidget* parent)
{
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(ad);
    b->setCheckable(true);
    // An auto-default button inside a dialog could be pressed by Enter typed in another field.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("rol", QStringLiteral("cip"));
    return b;
}

}  // namespace

// No value, or one that is not finite, gives an empty text. Whole numbers are written without
// decimals and others with two, so 15 goes through yaz() and 12.5 through yazSabit().
QString tutarYaz(std::optional<double> deger)
{
    if (!deger || !std::isfinite(*deger)) return {};
    if (*deger == std::trunc(*deger)) return Tutar::yaz(*deger, 0);
    return Tutar::yazSabit(*deger, 2);
}

// Replaces rows and texts together inside one reset, because metinler_ is read by the row's index
// and must stay the same length as satirlar_. The signal comes after endResetModel(), so the
// filter already has the new rows when the page counts them.
void FiyatSatirModeli::setSatirlar(QList<EntListeFiyat> satirlar)
{
    beginResetModel();
    satirlar_ = std::move(satirlar);
    metinler_.clear();
    metinler_.reserve(satirlar_.size());
    for (const EntListeFiyat& s : std::as_const(satirlar_)) metinler_.append(tutarYaz(s.fiyat));
    endResetModel();
    Q_EMIT fiyatlarDegisti();
}

void FiyatSatirModeli::satirDegisti(int row)
{
    // Without a list of roles this means all of them changed, so the filter tests the row again
    // and the view repaints it.
    Q_EMIT dataChanged(index(row), index(row));
}

// Sets a price from a bulk tool: rounded, and with its text rewritten. It does not emit
// fiyatlarDegisti, so a loop over many rows does not recount the page for each one; the caller
// runs guncelle() once at the end.
void FiyatSatirModeli::fiyatAta(int row, std::optional<double> deger)
{
    if (row < 0 || row >= satirlar_.size()) return;
    satirlar_[row].fiyat = fdIkiBasamak(deger);
    metinler_[row] = tutarYaz(satirlar_[row].fiyat);
    satirDegisti(row);
}

// Takes the list that was sent, not the current rows. If 10 was sent and 12 typed while the save
// ran, kayitliFiyat becomes 10 and fiyat stays 12.
void FiyatSatirModeli::kaydedildi(const QList<EntListeFiyat>& gonderilen)
{
    QHash<qint64, std::optional<double>> gonderilenFiyat;
    for (const EntListeFiyat& s : gonderilen) gonderilenFiyat.insert(s.stokId, s.fiyat);
    for (int r = 0; r < satirlar_.size(); ++r) {
        // Matched by stokId, so the result does not depend on row positions; rows that were not
        // sent keep their saved price.
        const auto it = gonderilenFiyat.constFind(satirlar_.at(r).stokId);
        if (it == gonderilenFiyat.cend()) continue;
        // What went to the server is saved; a price typed since then stays a change.
        satirlar_[r].kayitliFiyat = *it;
        satirDegisti(r);
    }
    Q_EMIT fiyatlarDegisti();
}

// Returns copies, so the caller can hold them across a save while the user goes on typing.
QList<EntListeFiyat> FiyatSatirModeli::degisenler() const
{
    QList<EntListeFiyat> out;
    for (const EntListeFiyat& s : satirlar_)
        if (s.degisti()) out.append(s);
    return out;
}

int FiyatSatirModeli::fiyatliSayisi() const
{
    return int(std::count_if(satirlar_.cbegin(), satirlar_.cend(), [](const EntListeFiyat& s) { return s.fiyat.has_value(); }));
}

// A flat list has no children, so a valid parent must report 0 rows.
int FiyatSatirModeli::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(satirlar_.size()); }

QVariant FiyatSatirModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= satirlar_.size()) return {};
    const EntListeFiyat& s = satirlar_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case AdRol: return s.stokAdi;
    // The text as typed, not the number, so an unfinished entry is not reformatted when the cell
    // is read again.
    case Qt::EditRole: return metinler_.at(index.row());
    case AltYaziRol: return fdAltYazi(s);
    case DegistiRol: return s.degisti();
    case FiyatliRol: return s.fiyat.has_value();
    // The line breaks keep the fields apart: with a name ending in "ab" and a code starting with
    // "cd", a search for "bc" does not match across them.
    case AramaRol: return aramaKatla(s.stokAdi) + u'\n' + aramaKatla(s.stokKodu) + u'\n' + aramaKatla(s.kategoriAdi);
    case KimlikRol: return s.stokId;
    default: return {};
    }
}

// Takes a price typed by the user. Unlike fiyatAta() it neither rounds nor rewrites the text,
// which would disturb the typing. It returns false and changes nothing when the model is not
// editable.
bool FiyatSatirModeli::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= satirlar_.size() || !duzenlenir_) return false;
    const int r = index.row();
    metinler_[r] = value.toString();
    // The text stays as typed; only a number above 0 is a price.
    const std::optional<double> v = Tutar::oku(metinler_[r]);
    // Typing "0" keeps the text "0" in the cell, but the row counts as having no price.
    satirlar_[r].fiyat = v && *v > 0 ? v : std::nullopt;
    satirDegisti(r);
    Q_EMIT fiyatlarDegisti();
    return true;
}

Qt::ItemFlags FiyatSatirModeli::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (duzenlenir_ && index.isValid()) f |= Qt::ItemIsEditable;
    return f;
}

// 0 shows all rows, 1 those with a price and 2 those without; the numbers are the chips' positions
// in the page.
void FiyatSuzgeci::setFiltre(int filtre)
{
    filtre_ = filtre;
    invalidateFilter();
}

void FiyatSuzgeci::setArama(const QString& arama)
{
    // Folded as the rows are, so Turkish capitals find their small letters.
    arama_ = aramaKatla(arama);
    invalidateFilter();
}

// A changed row skips the price filter, though not the search. Otherwise typing 5 under "Fiyatsız"
// would remove the row at the first digit, with its editor open. Once saved it is no longer a
// change, and the filter applies to it again.
bool FiyatSuzgeci::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    const QModelIndex i = sourceModel()->index(row, 0, parent);
    if (!i.data(FiyatSatirModeli::DegistiRol).toBool()) {
        const bool fiyatli = i.data(FiyatSatirModeli::FiyatliRol).toBool();
        if (filtre_ == 1 && !fiyatli) return false;
        if (filtre_ == 2 && fiyatli) return false;
    }
    return arama_.isEmpty() || i.data(FiyatSatirModeli::AramaRol).toString().contains(arama_);
}

// The base class is initialised first, so it reads liste.adi before the list is moved into liste_.
FiyatListesiDetay::FiyatListesiDetay(EntFiyatListesi liste, QWidget* parent)
    : SayfaTabani(liste.adi, parent), liste_(std::move(liste))
{
    setObjectName(QStringLiteral("fiyatListesiDetay"));
    // Safe form: prices are typed, changed in bulk and saved only by stock writers.
    yazar_ = Yetkiler::yazar(u"stok");
    model_ = new FiyatSatirModeli(this);
    model_->setDuzenlenir(yazar_);
    suzgec_ = new FiyatSuzgeci(this);
    suzgec_->setSourceModel(model_);
    // Filters again whenever a row's data changes, so saved or bulk-changed rows enter and leave
    // the view by themselves.
    suzgec_->setDynamicSortFilter(true);

    // For others toplu_ is not created here, and neither is kaydet_ further down; code using them
    // must allow for that, as guncelle() does.
    if (yazar_) {
        toplu_ = eylemEkle(QStringLiteral("tune"), QStringLiteral("Toplu İşlem"), QStringLiteral("topluIslem"));
        connect(toplu_, &QToolButton::clicked, this, [this] { topluMenuAc(); });
    }
    // The refresh after the bulk menu; it drops unsaved changes without asking.
    auto* yenile = eylemEkle(QStringLiteral("refresh"), QStringLiteral("Yenile"), QStringLiteral("fiyatYenile"));
    setKendiYenileButonu(yenile);

    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 12, 0, 0);
    l->setSpacing(8);
    arama_ = new QLineEdit(w);
    arama_->setObjectName(QStringLiteral("arama"));
    arama_->setPlaceholderText(QStringLiteral("Stok ara (ad, kod, kategori)"));
    arama_->addAction(Ikon::icon(QStringLiteral("search"), Tema::Palet::ikincil, 20), QLineEdit::LeadingPosition);
    arama_->setClearButtonEnabled(true);
    auto* aramaSatiri = new QHBoxLayout;
    aramaSatiri->setContentsMargins(16, 0, 16, 0);
    aramaSatiri->addWidget(arama_);
    l->addLayout(aramaSatiri);
    connect(arama_, &QLineEdit::textChanged, this, [this](const QString& t) {
        suzgec_->setArama(t);
        guncelle();
    });

    auto* chipler = new QHBoxLayout;
    chipler->setContentsMargins(16, 0, 16, 0);
    chipler->setSpacing(8);
    // A button group is exclusive by default, so checking one chip releases the others.
    auto* grup = new QButtonGroup(w);
    const QString adlar[3] = {QStringLiteral("Tümü"), QStringLiteral("Fiyatlı"), QStringLiteral("Fiyatsız")};
    const QString kimlikler[3] = {QStringLiteral("chipTumu"), QStringLiteral("chipFiyatli"), QStringLiteral("chipFiyatsiz")};
    QWidget* onceki = arama_;
    for (int i = 0; i < 3; ++i) {
        auto* c = fdChip(adlar[i], kimlikler[i], w);
        // Chains the keyboard order from the search box through the chips; the list is added at
        // the end once it exists.
        setTabOrder(onceki, c);
        onceki = c;
        c->setChecked(i == 0);
        grup->addButton(c, i);
        chipler->addWidget(c);
        connect(c, &QPushButton::clicked, this, [this, i] {
            suzgec_->setFiltre(i);
            guncelle();
        });
    }
    chipler->addStretch(1);
    sayi_ = new QLabel(w);
    sayi_->setObjectName(QStringLiteral("gorunenSayisi"));
    Tema::uygula(sayi_, Tema::MetinRolu::Ikincil);
    chipler->addWidget(sayi_);
    l->addLayout(chipler);

    gorunum_ = new FdSatirListesi(w);
    gorunum_->setObjectName(QStringLiteral("fiyatSatirlari"));
    gorunum_->setModel(suzgec_);
    setTabOrder(onceki, gorunum_);
    // The view does not take ownership of a delegate, so it is made the delegate's parent.
    gorunum_->setItemDelegate(new FdSatirDelegate(liste_.sembol(), gorunum_));
    // All rows share one height and width, so the view need not ask for the size of every row.
    gorunum_->setUniformItemSizes(true);
    gorunum_->setResizeMode(QListView::Adjust);
    gorunum_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gorunum_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Nothing is selected, but there is still a current row; the keyboard moves it and the
    // delegate marks it with the bar.
    gorunum_->setSelectionMode(QAbstractItemView::NoSelection);
    gorunum_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    gorunum_->setFrameShape(QFrame::NoFrame);
    gorunum_->setProperty("rol", QStringLiteral("saydam"));
    gorunum_->viewport()->setAutoFillBackground(false);
    l->addWidget(gorunum_, 1);
    bulunamadi_ = new QLabel(QStringLiteral("Stok bulunamadı."), w);
    bulunamadi_->setObjectName(QStringLiteral("stokBulunamadi"));
    bulunamadi_->setAlignment(Qt::AlignCenter);
    Tema::uygula(bulunamadi_, Tema::MetinRolu::Bos);
    l->addWidget(bulunamadi_, 1);
    setIcerik(w);

    if (yazar_) {
        // A child of the page and not of the content widget, so it floats over the list outside
        // the layout; guncelle() gives it its size and place.
        kaydet_ = new QPushButton(Ikon::icon(QStringLiteral("save"), Qt::white, 20), QString(), this);
        kaydet_->setObjectName(QStringLiteral("kaydet"));
        kaydet_->setProperty("rol", QStringLiteral("fab"));
        kaydet_->setIconSize(QSize(20, 20));
        kaydet_->setCursor(Qt::PointingHandCursor);
        kaydet_->setFont(Tema::font(Tema::MetinRolu::Govde, kaydet_->font()));
        kaydet_->hide();
        Kit::sagAltta(kaydet_, this);
        connect(kaydet_, &QPushButton::clicked, this, [this] { _kaydet(); });
    }

    connect(model_, &FiyatSatirModeli::fiyatlarDegisti, this, [this] { guncelle(); });
    // The search box is hidden while the rows load: it takes the keyboard once they are shown.
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        QWidget* f = window()->focusWidget();
        // Focus is taken when nobody holds it, or the holder is the page itself, outside the page
        // or hidden. A refresh therefore does not pull it away from a visible field of this page.
        if (d == Durum::Icerik && isVisible() && (!f || f == this || !isAncestorOf(f) || !f->isVisible())) arama_->setFocus(Qt::OtherFocusReason);
    });
    // A price change can move rows in or out of the filter without fiyatlarDegisti, and the shown
    // count must follow.
    connect(suzgec_, &QAbstractItemModel::rowsInserted, this, [this] { guncelle(); });
    connect(suzgec_, &QAbstractItemModel::rowsRemoved, this, [this] { guncelle(); });
    // The id is copied so that the loading function does not depend on the page.
    const qint64 id = liste_.id;
    yukleyici([id] { return FiyatListesiServis().fiyatlar(id); }, [this](ListeYaniti<EntListeFiyat> satirlar) {
        // On failure the model is left alone; new rows replace the old ones, typed prices
        // included, only after a good answer.
        if (satirlar.basarisiz()) {
            setHataMetni(satirlar.hata());
            return Durum::Hata;
        }
        model_->setSatirlar(std::move(satirlar));
        return Durum::Icerik;
    });
    // Fills the header and the counts before the first rows have arrived.
    guncelle();
}

QWidget* FiyatListesiDetay::ilkOdak() const { return arama_; }

// Derives everything shown from the model and the filter and keeps nothing itself, so calling it
// once too often does no harm. The header counts the whole list, such as "3/10 stok", while the
// label beside the chips counts the rows that pass the filter.
void FiyatListesiDetay::guncelle()
{
    setAltBaslik((liste_.tur == 1 ? QStringLiteral("Alış") : QStringLiteral("Satış")) + QStringLiteral(" • ") +
                 (liste_.dovizTuru == 2 ? QStringLiteral("Dolar") : QStringLiteral("TL")) + QStringLiteral(" • ") +
                 (liste_.kdvDahil ? QStringLiteral("KDV dahil") : QStringLiteral("KDV hariç")) + QStringLiteral(" • ") +
                 QString::number(model_->fiyatliSayisi()) + u'/' + QString::number(model_->rowCount()) + QStringLiteral(" stok"));
    const int gorunen = suzgec_->rowCount();
    sayi_->setText(QString::number(gorunen) + QStringLiteral(" stok"));
    gorunum_->setVisible(gorunen > 0);
    bulunamadi_->setVisible(gorunen == 0);
    if (kaydet_) {
        const qsizetype n = model_->degisenler().size();
        kaydet_->setText(QStringLiteral("Kaydet (") + QString::number(n) + u')');
        kaydet_->setVisible(n > 0);
        if (n > 0) {
            // The text grows with the count, so the size is settled before the place. On a page
            // 800 wide, a button of 140 goes to x = 800 - 140 - 16 = 644.
            kaydet_->adjustSize();
            kaydet_->move(width() - kaydet_->width() - 16, height() - kaydet_->height() - 16);
            kaydet_->raise();
        }
    }
}

// Returns row numbers of the source model, in the order shown. A bulk tool may push rows out of
// the filter while it runs; the source numbers do not shift with that.
QList<int> FiyatListesiDetay::gorunen() const
{
    QList<int> out;
    out.reserve(suzgec_->rowCount());
    for (int r = 0; r < suzgec_->rowCount(); ++r) out.append(suzgec_->mapToSource(suzgec_->index(r, 0)).row());
    return out;
}

// The card price in the list's currency. A card without a currency is taken as already being in
// it. Without a rate a foreign price comes back unconverted, so kurHazirla() has to succeed first.
double FiyatListesiDetay::kartFiyati(const EntListeFiyat& s) const
{
    if (!s.dovizId) return s.tanimliFiyat;
    if (*s.dovizId != liste_.dovizTuru && kur_) return FiyatListesiServis::cevir(int(*s.dovizId), liste_.dovizTuru, s.tanimliFiyat, *kur_);
    return s.tanimliFiyat;
}

// Asks for the rate only if one of the rows is in another currency, and uses a rate already
// fetched again. False means the caller must stop, because foreign prices would otherwise be
// written as if they were in the list's currency.
Kit::Is<bool> FiyatListesiDetay::kurHazirla(QList<int> satirlar)
{
    const bool gerekli = std::any_of(satirlar.cbegin(), satirlar.cend(), [this](int r) {
        const EntListeFiyat& s = model_->satir(r);
        return s.dovizId && *s.dovizId != liste_.dovizTuru;
    });
    if (!gerekli || kur_) co_return true;
    const std::optional<double> kur = co_await KurServis::usdKur();
    if (kur && *kur > 0) {
        kur_ = *kur;
        bildir(Tema::Palet::birincil, QStringLiteral("Farklı para birimli kart fiyatları TCMB kuruyla (") + Islemler::fiyatFormat(*kur_) +
                                          QStringLiteral(" ₺) çevriliyor."));
        co_return true;
    }
    bildir(Tema::Palet::uyariZemin, QStringLiteral("Farklı para birimli stoklar var ama kur alınamadı; işlem yapılmadı."));
    co_return false;
}

QCoro::Task<std::optional<double>> FiyatListesiDetay::yuzdeSor(bool tanimli)
{
    Kit::DialogBoyutu boyut;
    boyut.genislik = 340;
    co_return co_await Kit::dialogAc<double>(new FiyatYuzdeDialog(tanimli), boyut);
}

void FiyatListesiDetay::topluMenuAc()
{
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("topluMenu"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    const struct {
        const char* anahtar;
        QString metin;
        QString ikon;
    } ogeler[3] = {{"yuzde", QStringLiteral("Fiyatlara % artış / indirim"), QStringLiteral("percent")},
                   {"yuzdeTanimli", QStringLiteral("Stok kartı fiyatından % ile oluştur"), QStringLiteral("calculate")},
                   {"tanimli", QStringLiteral("Boşları stok kartı fiyatıyla doldur"), QStringLiteral("format_color_fill")}};
    for (const auto& o : ogeler) {
        QAction* a = m->addAction(Ikon::icon(o.ikon, Tema::Palet::ikincil, 18), o.metin);
        // popup() returns at once, so the action fires after this function and its table are gone;
        // the lambda needs its own copy of the key.
        const QString anahtar = QString::fromLatin1(o.anahtar);
        a->setObjectName(anahtar);
        // After the menu has closed, so the tool's dialog keeps the keyboard.
        connect(a, &QAction::triggered, this, [this, anahtar] { _topluIslem(anahtar); }, Qt::QueuedConnection);
    }
    m->addSeparator();
    QAction* temizle = m->addAction(Ikon::icon(QStringLiteral("delete_sweep"), Tema::Palet::tehlike, 18), QStringLiteral("Görünen fiyatları temizle"));
    temizle->setObjectName(QStringLiteral("temizle"));
    Kit::yikici(temizle);
    Kit::boya(m);
    connect(temizle, &QAction::triggered, this, [this] { _topluIslem(QStringLiteral("temizle")); }, Qt::QueuedConnection);
    m->popup(toplu_->mapToGlobal(QPoint(0, toplu_->height())));
}

// Runs one bulk tool on the rows shown at its start. Prices change in the model only and count as
// unsaved until the save button is used.
Kit::Gorev FiyatListesiDetay::_topluIslem(QString anahtar)
{
    if (!yazar_) co_return;
    const QList<int> satirlar = gorunen();
    if (satirlar.isEmpty()) co_return;
    if (anahtar == QStringLiteral("tanimli") || anahtar == QStringLiteral("yuzdeTanimli")) {
        // Comes before any price is written, so a missing rate leaves all rows untouched instead
        // of half of them done.
        const bool hazir = co_await kurHazirla(satirlar);
        if (!hazir) co_return;
    }
    if (anahtar == QStringLiteral("tanimli")) {
        int sayi = 0;
        for (int r : satirlar) {
            const EntListeFiyat& s = model_->satir(r);
            // A text that is no valid price also counts as empty here, and filling the row
            // replaces it. Cards without a positive price are skipped and not counted.
            if (s.fiyat || !(s.tanimliFiyat > 0)) continue;
            model_->fiyatAta(r, kartFiyati(s));
            ++sayi;
        }
        guncelle();
        bildir(Tema::Palet::birincil, QString::number(sayi) + QStringLiteral(" boş fiyat stok kartındaki fiyatla dolduruldu. Kaydetmeyi unutmayın."));
        co_return;
    }
    if (anahtar == QStringLiteral("temizle")) {
        const QString soru = QStringLiteral("Görünen ") + QString::number(satirlar.size()) + QStringLiteral(" stokun bu listedeki fiyatı temizlensin mi?");
        QList<SecimButonu> butonlar;
        butonlar.append({QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), SecimButonu::Tur::Metin});
        butonlar.append({QStringLiteral("Evet"), QStringLiteral("evet"), SecimButonu::Tur::Dolu});
        const std::optional<int> cevap = co_await ShowDialogs::instance().showSecim(QString(), soru, butonlar);
        // The answer is the button's position in the list: 1 is "Evet". Both 0 and a question
        // closed without an answer stop here.
        if (cevap != 1) co_return;
        for (int r : satirlar) model_->fiyatAta(r, std::nullopt);
        guncelle();
        co_return;
    }
    const bool tanimli = anahtar == QStringLiteral("yuzdeTanimli");
    if (!tanimli && anahtar != QStringLiteral("yuzde")) co_return;
    const std::optional<double> yuzde = co_await yuzdeSor(tanimli);
    if (!yuzde) co_return;
    int sayi = 0;
    for (int r : satirlar) {
        const EntListeFiyat& s = model_->satir(r);
        // From the card the tool also overwrites prices already set. On the current price it
        // builds on the last result: 10 applied twice to 100 gives 110, then 121.
        const double taban = tanimli ? kartFiyati(s) : s.fiyat.value_or(0);
        if (!(taban > 0)) continue;
        // 200 with -10 becomes 200 × 0.9 = 180. At -100 or below the result is not above 0, so
        // fiyatAta() clears the price.
        model_->fiyatAta(r, taban * (*yuzde / 100 + 1));
        ++sayi;
    }
    guncelle();
    bildir(Tema::Palet::birincil, QString::number(sayi) + QStringLiteral(" fiyata %") + tutarYaz(*yuzde) +
                                      QStringLiteral(" uygulandı. Kaydetmeyi unutmayın."));
}

QCoro::Task<void> FiyatListesiDetay::kaydetIs()
{
    // A second call while a save is running returns at once, so the same changes are not sent
    // twice.
    if (!yazar_ || kaydediyor_) co_return;
    const QList<EntListeFiyat> degisen = model_->degisenler();
    if (degisen.isEmpty()) {
        bildir(Tema::Palet::notr, QStringLiteral("Değişiklik yok."));
        co_return;
    }
    kaydediyor_ = true;
    // The page may be destroyed during this wait. An empty result tells so, and no member may be
    // touched before that check.
    const std::optional<std::pair<bool, qint64>> sonuc = co_await Kit::sahipli(this, FiyatListesiServis().kaydet(liste_.id, degisen));
    if (!sonuc) co_return;  // the page is gone
    kaydediyor_ = false;
    // The rows are not marked as saved, so the changes stay and the same button can send them
    // again.
    if (!sonuc->first) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Kaydedilemedi."));
        co_return;
    }
    // Gets the list that was sent, because the model may hold newer prices by now.
    model_->kaydedildi(degisen);
    guncelle();
    bildir(Tema::Palet::basariZemin, QString::number(sonuc->second) + QStringLiteral(" fiyat kaydedildi."));
}

Kit::Gorev FiyatListesiDetay::_kaydet()
{
    co_await kaydetIs();
}

// True lets the page close. The answers are positions in the button list: 1 leaves without saving
// and 2 saves first; 0 or no answer stays.
Kit::Is<bool> FiyatListesiDetay::cikisOnay()
{
    const qsizetype n = model_->degisenler().size();
    if (n == 0) co_return true;
    QList<SecimButonu> butonlar;
    butonlar.append({QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), SecimButonu::Tur::Metin});
    butonlar.append({QStringLiteral("Kaydetmeden Çık"), QStringLiteral("kaydetmedenCik"), SecimButonu::Tur::Yikici});
    butonlar.append({QStringLiteral("Kaydet ve Çık"), QStringLiteral("kaydetVeCik"), SecimButonu::Tur::Dolu});
    const std::optional<int> cevap = co_await ShowDialogs::instance().showSecim(
        QStringLiteral("Kaydedilmemiş değişiklik"), QString::number(n) + QStringLiteral(" fiyat değişikliği kaydedilmedi."), butonlar);
    if (cevap == 1) co_return true;
    if (cevap != 2) co_return false;
    co_await kaydetIs();
    // A failed save keeps the user here.
    co_return model_->degisenler().isEmpty();
}

// Closes the page only after cikisOnay() has agreed; geriIstendi() goes through here for that
// reason.
Kit::Gorev FiyatListesiDetay::ayril()
{
    const bool cik = co_await cikisOnay();
    if (cik) kapat();
}

void FiyatListesiDetay::geriIstendi()
{
    ayril();
}

// Asks for a percentage and changes no price itself; _topluIslem() applies the number it hands
// back. The flag only picks the title and the explanation.
FiyatYuzdeDialog::FiyatYuzdeDialog(bool tanimli, QWidget* parent)
    : DuzenlemeSayfasi(tanimli ? QStringLiteral("Stok fiyatından % ile oluştur") : QStringLiteral("Fiyatlara % uygula"), parent)
{
    setObjectName(QStringLiteral("yuzdeDialog"));
    auto* aciklama = new QLabel(tanimli ? QStringLiteral("Görünen stokların fiyatı = stok kartı fiyatı × (1 + %/100). Örn. toptan için -10.")
                                        : QStringLiteral("Görünen ve fiyatı olan stoklara uygulanır. Artış için 15, indirim için -10 yazın."),
                                this);
    aciklama->setObjectName(QStringLiteral("yuzdeAciklama"));
    aciklama->setWordWrap(true);
    Tema::uygula(aciklama, Tema::MetinRolu::Ikincil);
    // The box of the price cells, with its "%" inside: any text may be typed, an unreadable one
    // gives no percentage (no error to mend).
    auto* yuzde = new QWidget(this);
    auto* l = new QVBoxLayout(yuzde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(Tema::Aralik::xs);
    auto* etiket = new QLabel(QStringLiteral("Yüzde"), yuzde);
    Tema::rolVer(etiket, QStringLiteral("alanEtiketi"));
    l->addWidget(etiket);
    // Unlike the price cells this field allows a minus, since a discount is typed as a negative
    // number.
    alan_ = new HucreMetinKutusu(HucreAlani{.hiza = Qt::AlignLeft | Qt::AlignVCenter, .ipucu = {}, .sonEk = QStringLiteral("%"),
                                            .izinli = QStringLiteral(",.-"), .genislik = 0},
                                 yuzde);
    alan_->setObjectName(QStringLiteral("yuzde"));
    alan_->setAccessibleName(QStringLiteral("Yüzde"));
    alan_->setMinimumHeight(40);
    etiket->setBuddy(alan_);
    l->addWidget(alan_);
    ekle({aciklama, alan(QStringLiteral("yuzde"), yuzde)});
    kaydetButonunuKur(QStringLiteral("Uygula"));
    kaydetButonu()->setObjectName(QStringLiteral("uygula"));
    // Nothing is changed until "Uygula": "İptal" and a tap outside close at once.
    setAyrilmaKorumasi(false);
    // Nothing is sent to a server: "saving" here just closes with the number as its value. "-10"
    // gives -10.0, and a text that cannot be read gives an empty value.
    setKaydedici([this]() -> QCoro::Task<KayitSonucu> {
        const std::optional<double> v = Tutar::oku(alan_->text());
        co_return KayitSonucu::basarili(v ? QVariant(*v) : QVariant());
    });
}
