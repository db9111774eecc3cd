/*
 * Runs a stock count: the user types counted quantities beside the recorded ones, and saving sends
 * them with a date and a note. The loader fetches stocks and recorded quantities into the model;
 * typing changes the model, whose signal leads to guncelle, the one place that refreshes counters,
 * buttons and the visible page. Input widgets exist only around the visible rows and are opened
 * and closed as the list scrolls, resets or resizes. Saving and undoing a past count are
 * coroutines that guard against a second press with a flag and load the stocks again when they
 * succeed.
 */
#include "pages/stoklar/stok.sayim.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/gezinme/showdialogs.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.kit.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/grafik/grafik.ortak.h"
#include "pages/stoklar/stok.sayim.gecmis.h"
#include "pages/stoklar/stok.sayim.model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Both parts of one load. bakiyeler stays empty when the quantities could not be read, and also
// when the stock list failed and they were never requested.
struct SayimVerisi {
    ListeYaniti<EntStok> stoklar;
    std::optional<SayiHaritasi> bakiyeler;
};

QCoro::Task<SayimVerisi> sayimVerisiGetir()
{
    SayimVerisi v;
    v.stoklar = co_await StokServis().veriListesi(QString());
    // The quantities are requested only once the stock list has arrived, as they are of no use
    // without it.
    if (!v.stoklar.basarisiz()) v.bakiyeler = co_await StokHareketServis().bakiyelerVarsa();
    co_return v;
}

// The bar under the rows: white, a hairline above it.
class SayimCubugu : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The background goes first; painted the other way round, it would cover the one-pixel
        // line at the top.
        QPainter p(this);
        p.fillRect(rect(), Tema::Palet::kart);
        p.fillRect(QRect(0, 0, width(), 1), Tema::Palet::kenar);
    }
};

}  // namespace

StokSayim::StokSayim(QWidget* parent) : SayfaTabani(QStringLiteral("Stok Sayımı"), parent)
{
    setObjectName(QStringLiteral("stokSayim"));
    // The rows stay while a reload runs; the page shows its own indicator in their place.
    setIcerikteYukle(true);
    model_ = new StokSayimModeli(this);

    auto* basSatiri = new QHBoxLayout;
    basSatiri->setContentsMargins(16, 12, 16, 0);
    basSatiri->setSpacing(12);
    RaporBaslikAyarlari ba;
    ba.baslik = QStringLiteral("Stok Sayımı");
    ba.altBaslik = QStringLiteral("Sayılan miktarları yazın; fark otomatik giriş/çıkış olarak işlenir. Boş bırakılan ürün değişmez.");
    ba.ikon = QStringLiteral("checklist");
    ba.renk = GrafikRenk::teal;
    auto* baslik = new RaporBaslik(std::move(ba));
    basSatiri->addWidget(baslik, 1);
    // The header's refresh button is the page's: one load per press, F5 too.
    if (auto* yenile = baslik->findChild<QToolButton*>(QStringLiteral("raporYenile"))) setKendiYenileButonu(yenile);
    gecmisButonu_ = new QPushButton(Ikon::icon(QStringLiteral("history"), Tema::Palet::birincil, 18), QStringLiteral("Geçmiş"));
    gecmisButonu_->setObjectName(QStringLiteral("gecmis"));
    gecmisButonu_->setProperty("rol", QStringLiteral("outlined"));
    gecmisButonu_->setAutoDefault(false);
    gecmisButonu_->setCursor(Qt::PointingHandCursor);
    connect(gecmisButonu_, &QPushButton::clicked, this, [this] { _gecmis(); });
    basSatiri->addWidget(gecmisButonu_, 0, Qt::AlignVCenter);
    ustDuzen()->addLayout(basSatiri);

    auto* aramaSatiri = new QHBoxLayout;
    aramaSatiri->setContentsMargins(16, 8, 16, 4);
    aramaSatiri->setSpacing(12);
    // A new search text can hide the last row or bring rows back, so guncelle runs after it to
    // choose between the list and the empty label.
    auto* arama = new RaporArama(QStringLiteral("Ürün ara (ad, kod, kategori, marka)"), [this](const QString& t) {
        model_->setArama(t);
        guncelle();
    });
    arama->setFixedWidth(320);
    arama_ = arama->kutu();
    // Enter in the search goes on to the first listed stock's input; pressed while the rows
    // load, once they are in.
    connect(arama_, &QLineEdit::returnPressed, this, [this] {
        // The wish is stored only while a load runs and no row is there yet. During a reload with
        // rows still listed, Enter moves to the first input at once.
        if (calisanYukleme() > 0 && model_->rowCount() == 0) {
            aramadanGirdiye_ = true;
            return;
        }
        girdiyeGec(0);
    });
    // Typing on withdraws a stored Enter, so the focus does not leave the search in the middle of
    // a word when the rows arrive. textEdited fires for the user's edits only, not for setText.
    connect(arama_, &QLineEdit::textEdited, this, [this] { aramadanGirdiye_ = false; });
    aramaSatiri->addWidget(arama);
    yalniz_ = new QPushButton;
    yalniz_->setObjectName(QStringLiteral("yalnizSayilanlar"));
    yalniz_->setCheckable(true);
    yalniz_->setAutoDefault(false);
    yalniz_->setCursor(Qt::PointingHandCursor);
    yalniz_->setProperty("rol", QStringLiteral("cip"));
    connect(yalniz_, &QPushButton::toggled, this, [this](bool on) {
        model_->setYalnizSayilanlar(on);
        guncelle();
    });
    aramaSatiri->addWidget(yalniz_);
    aramaSatiri->addStretch(1);
    ustDuzen()->addLayout(aramaSatiri);

    auto* icerik = new QWidget;
    auto* d = new QVBoxLayout(icerik);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    // The page order matters: list, empty label, loading indicator. guncelle fetches the indicator
    // by its index 2, so a page inserted before it would be shown in its place.
    govde_ = new QStackedWidget;
    // A tree view without branches rather than a list view: a list view lays out all its items
    // again on every data change, and so would repaint the whole viewport on each keystroke.
    liste_ = new QTreeView;
    liste_->setObjectName(QStringLiteral("sayimListesi"));
    delegate_ = new StokSayimDelegate(model_, liste_);
    liste_->setItemDelegate(delegate_);
    liste_->setModel(model_);
    // Lets the view work out row positions from a single height instead of measuring each row. It
    // holds only as long as the delegate gives all rows the same height.
    liste_->setUniformRowHeights(true);
    liste_->setHeaderHidden(true);
    liste_->setRootIsDecorated(false);
    liste_->setItemsExpandable(false);
    liste_->setIndentation(0);
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste_->verticalScrollBar()->setSingleStep(24);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setFocusPolicy(Qt::NoFocus);  // the inputs take the keyboard, not the rows
    // The rows paint their own cards on the page's background.
    liste_->setProperty("rol", QStringLiteral("saydam"));
    // Resizing and showing the viewport send no model or scroll signal that could be relied on, so
    // eventFilter watches for them.
    liste_->viewport()->installEventFilter(this);
    govde_->addWidget(liste_);
    bos_ = new QLabel(QStringLiteral("Ürün yok"));
    bos_->setObjectName(QStringLiteral("urunYok"));
    bos_->setAlignment(Qt::AlignCenter);
    Tema::uygula(bos_, Tema::MetinRolu::Bos);
    govde_->addWidget(bos_);
    auto* yukleniyor = new QWidget;
    yukleniyor->setObjectName(QStringLiteral("sayimYukleniyor"));
    auto* yl = new QVBoxLayout(yukleniyor);
    yl->addStretch(1);
    yl->addWidget(new DaireselGosterge(yukleniyor), 0, Qt::AlignCenter);
    yl->addStretch(2);
    govde_->addWidget(yukleniyor);
    // The indicator is the first page seen, until the first load has an outcome.
    govde_->setCurrentWidget(yukleniyor);
    d->addWidget(govde_, 1);

    // The bar below the rows: counters, date, note and the save button.
    auto* bar = new SayimCubugu;
    bar->setObjectName(QStringLiteral("sayimCubugu"));
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(16, 8, 16, 8);
    bl->setSpacing(10);
    bl->addStretch(1);
    ozet_ = new QLabel;
    ozet_->setObjectName(QStringLiteral("sayimOzeti"));
    ozet_->setTextFormat(Qt::PlainText);
    QFont kalin = Tema::font(Tema::MetinRolu::Govde, ozet_->font());
    kalin.setBold(true);
    ozet_->setFont(kalin);
    bl->addWidget(ozet_);
    tarihButonu_ = new QPushButton(Ikon::icon(QStringLiteral("calendar_today"), Tema::Palet::birincil, 18), QString());
    tarihButonu_->setObjectName(QStringLiteral("sayimTarihi"));
    tarihButonu_->setProperty("rol", QStringLiteral("outlined"));
    tarihButonu_->setAutoDefault(false);
    tarihButonu_->setToolTip(QStringLiteral("Sayım tarihi"));
    connect(tarihButonu_, &QPushButton::clicked, this, [this] { tarihSecimi(); });
    bl->addWidget(tarihButonu_);
    aciklama_ = new QLineEdit;
    aciklama_->setObjectName(QStringLiteral("sayimAciklama"));
    aciklama_->setPlaceholderText(QStringLiteral("Açıklama (ör. Yıl sonu sayımı)"));
    aciklama_->setMinimumWidth(120);
    aciklama_->setMaximumWidth(220);
    aciklama_->setProperty("rol", QStringLiteral("kompakt"));
    bl->addWidget(aciklama_, 1);
    kaydet_ = new QPushButton(Ikon::icon(QStringLiteral("save"), Qt::white, 18), QStringLiteral("Sayımı kaydet"));
    kaydet_->setObjectName(QStringLiteral("sayimKaydet"));
    kaydet_->setAutoDefault(false);
    kaydet_->setCursor(Qt::PointingHandCursor);
    connect(kaydet_, &QPushButton::clicked, this, [this] { _kaydet(); });
    bl->addWidget(kaydet_);
    d->addWidget(bar);
    setIcerik(icerik);

    // Each change of the counted quantities comes back through this signal, which keeps the
    // counters and the save button in step with the inputs.
    connect(model_, &StokSayimModeli::sayilarDegisti, this, [this] { guncelle(); });
    connect(delegate_, &StokSayimDelegate::sonrakiIstendi, this, [this](qint64 id) { sonrakineGec(id); });
    // Leaving the inputs forward goes to the date button and backward to the filter chip, which
    // keeps the keyboard order of the page around the list.
    connect(delegate_, &StokSayimDelegate::disariIstendi, this, [this](bool ileri) {
        (ileri ? static_cast<QWidget*>(tarihButonu_) : yalniz_)->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    });
    // Inputs exist only for the rows in sight: made as rows come into view, dropped as they leave.
    connect(liste_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { girdileriAcSonra(); });
    // A reset or a removal can bring other rows into view without moving the scroll bar, so the
    // scroll connection alone would leave them without inputs.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { girdileriAcSonra(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { girdileriAcSonra(); });

    yukleyici([] { return sayimVerisiGetir(); },
              [this](SayimVerisi v) {
                  // Without the recorded quantities every difference would be counted from zero.
                  if (v.stoklar.basarisiz() || !v.bakiyeler) {
                      setHataMetni(v.stoklar.basarisiz() ? v.stoklar.hata()
                                                         : QStringLiteral("Stok miktarları alınamadı; sayım yapılamaz."));
                      return Durum::Hata;
                  }
                  // Reached only when both parts are present, which is what allows bakiyeler to be
                  // dereferenced here.
                  verileriKoy(std::move(v.stoklar), std::move(*v.bakiyeler));
                  return Durum::Icerik;
              });
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum dr) {
        // The flag has to be set before guncelle, which picks the visible page from it.
        yukleniyor_ = dr == Durum::Yukleniyor;
        guncelle();
        // Carries out an Enter pressed during the load. The exchange clears the wish whether or
        // not it is used, and the focus moves only if the search box still has it, so a user who
        // has gone elsewhere is not pulled back.
        if (dr != Durum::Yukleniyor && std::exchange(aramadanGirdiye_, false) && window()->focusWidget() == arama_)
            girdiyeGec(0);
    });
    guncelle();
}

StokSayim::~StokSayim() = default;

QWidget* StokSayim::ilkOdak() const { return arama_; }

// Puts a loaded set into the model and ends the loading view itself, so the rows show without
// waiting for the page's state change.
void StokSayim::verileriKoy(QList<EntStok> stoklar, SayiHaritasi bakiyeler)
{
    model_->verileriKoy(std::move(stoklar), std::move(bakiyeler));
    yukleniyor_ = false;
    guncelle();
}

// Derives the visible texts and states from the model, the date and the flags, so it can be called
// after any change and as often as needed. With 12 stocks counted and 3 of them differing, the
// chip shows 12 and the summary shows 12 and 3.
void StokSayim::guncelle()
{
    const int sayilan = model_->sayilanSayisi();
    const int farkli = model_->farkliSayisi();
    yalniz_->setText(QStringLiteral("Yalnız sayılanlar (%1)").arg(sayilan));
    ozet_->setText(QStringLiteral("%1 ürün sayıldı · %2 üründe fark").arg(sayilan).arg(farkli));
    tarihButonu_->setText(tarih_.toString(QStringLiteral("dd.MM.yyyy")));
    // Off while nothing is counted and from the moment a save starts until it is cancelled or
    // answered.
    kaydet_->setEnabled(sayilan > 0 && !kaydediliyor_);
    // Loading wins over the empty label: a model without rows during a load means that they are
    // still to come, not that there are none.
    QWidget* hedef = yukleniyor_ ? govde_->widget(2) : (model_->rowCount() == 0 ? static_cast<QWidget*>(bos_) : liste_);
    if (govde_->currentWidget() != hedef) govde_->setCurrentWidget(hedef);
}

// Watches the list's viewport and passes the event on to the base class in every case, so the
// viewport still handles it normally. The geometry update is queued so that it runs after the
// resize itself has been processed.
bool StokSayim::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == liste_->viewport() && (olay->type() == QEvent::Resize || olay->type() == QEvent::Show)) {
        // The inputs follow the rows' new width (a narrower window moves them left).
        QMetaObject::invokeMethod(liste_, "updateEditorGeometries", Qt::QueuedConnection);
        girdileriAcSonra();
    }
    return SayfaTabani::eventFilter(nesne, olay);
}

void StokSayim::girdileriAcSonra()
{
    // Many changes in one turn (a scroll step, a reset) ask once.
    if (std::exchange(girdiBekliyor_, true)) return;
    // The zero timer fires once control is back in the event loop, after the current changes are
    // done. With this as its context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work starts, so that a change caused by girdileriAc, such as a
        // scroll, can ask for another round.
        girdiBekliyor_ = false;
        girdileriAc();
    });
}

// Brings the open inputs in line with the visible rows: it finds the range, closes what fell
// outside it, opens what is missing and stores the result. One extra row on each side is included,
// so with rows 5 to 14 visible out of 40 the range is 4 to 15, and the next row has its input
// before it scrolls in.
void StokSayim::girdileriAc()
{
    const int n = model_->rowCount();
    QList<QPersistentModelIndex> kalan;
    // This pair is an empty range. With no rows or a hidden list it stays so: nothing is opened,
    // and of the open inputs only the focused one is kept.
    int ilk = 0, son = -1;
    if (n > 0 && liste_->isVisible()) {
        const QModelIndex ust = liste_->indexAt(QPoint(4, 1));
        // No row at the bottom point means the list ends above it, so the last row is taken as the
        // lower end.
        const QModelIndex alt = liste_->indexAt(QPoint(4, liste_->viewport()->height() - 2));
        ilk = std::max(0, (ust.isValid() ? ust.row() : 0) - 1);
        son = std::min(n - 1, (alt.isValid() ? alt.row() : n - 1) + 1);
    }
    // The window remembers its focus widget while it is inactive, so switching to another window
    // does not cost the user the input in use.
    QWidget* odak = window() ? window()->focusWidget() : nullptr;
    for (const QPersistentModelIndex& i : std::as_const(acikGirdiler_)) {
        // A persistent index turns invalid when its row is removed or the model resets. Such
        // entries are simply left out of the new list.
        if (!i.isValid() || !liste_->isPersistentEditorOpen(i)) continue;
        const bool gorunur = i.row() >= ilk && i.row() <= son;
        // The input being typed into stays, even scrolled out of sight.
        QWidget* w = liste_->indexWidget(i);
        if (gorunur || (w && w == odak)) kalan.append(i);
        else liste_->closePersistentEditor(i);
    }
    // Inputs still open were already kept by the loop above; skipping them here avoids storing
    // them twice.
    for (int r = ilk; r <= son; ++r) {
        const QModelIndex i = model_->index(r);
        if (liste_->isPersistentEditorOpen(i)) continue;
        liste_->openPersistentEditor(i);
        kalan.append(i);
    }
    acikGirdiler_ = std::move(kalan);
}

// Looks the row up by stock id, because a filter may have shifted the rows since the input was
// opened. After the last of 8 rows, index 7, it asks for row 8, which girdiyeGec ignores.
void StokSayim::sonrakineGec(qint64 stokId)
{
    const int r = model_->satirBul(stokId);
    if (r >= 0) girdiyeGec(r + 1);
}

void StokSayim::girdiyeGec(int r)
{
    if (r < 0 || r >= model_->rowCount()) return;
    const QModelIndex i = model_->index(r);
    // The order counts: scrolling brings the row into the range, and girdileriAc is called
    // directly rather than through the timer because the input must exist before it can take the
    // focus.
    liste_->scrollTo(i);
    girdileriAc();
    if (QWidget* w = liste_->indexWidget(i)) w->setFocus(Qt::TabFocusReason);
}

QString StokSayim::onayMetni(int sayilan, int farkli, const QDate& tarih)
{
    // The two numbers fill only the first literal; the date and the closing text are joined on
    // afterwards. With 12 counted and 3 differing, the text opens with 12 and 3.
    return QStringLiteral("%1 ürün sayıldı, %2 üründe fark var.\n\nFarklar ").arg(sayilan).arg(farkli) +
           tarih.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" tarihli giriş/çıkış olarak işlenecek. Boş bıraktığınız ürünler değişmez. Yanlışlık olursa sayımı "
                          "\"Geçmiş sayımlar\"dan geri alabilirsiniz.");
}

namespace {

// A number of the server's answer as text; "0" when it is missing or not a number.
QString sayimSayisi(const JsonNesne& n, const char* anahtar)
{
    const JsonDeger d = n.value(anahtar);
    // Whole numbers are handled before doubles and printed as they are, without the rounding a
    // double could bring. Text is passed on unparsed.
    if (d.isInt()) return QString::number(d.toInt());
    if (d.isDouble()) return duzMiktar(d.toDouble());
    if (d.isString()) return d.toString();
    return QStringLiteral("0");
}

}  // namespace

// Builds the success message from the server's answer, not from the local counters: sayimNo 17,
// artan 3, azalan 2 and ayni 40 read as count 17 with 3 raised, 2 lowered and 40 unchanged.
QString StokSayim::sonucMetni(const JsonNesne& c)
{
    return QStringLiteral("Sayım #") + sayimSayisi(c, "sayimNo") + QStringLiteral(" kaydedildi: ") + sayimSayisi(c, "artan") +
           QStringLiteral(" ürün arttı, ") + sayimSayisi(c, "azalan") + QStringLiteral(" ürün azaldı, ") + sayimSayisi(c, "ayni") +
           QStringLiteral(" ürün aynı.");
}

Kit::Gorev StokSayim::_kaydet()
{
    // The button is off from the first press until the answer: one count per press.
    if (kaydediliyor_) co_return;
    // Both values are taken before the confirmation opens, so the counts confirmed and the counts
    // sent come from the same snapshot.
    const SayiHaritasi sayilanlar = model_->sayilanlar();
    const int farkli = model_->farkliSayisi();
    if (sayilanlar.isEmpty()) {
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Önce sayılan miktarları yazın."), QStringLiteral("Uyarı"));
        co_return;
    }
    // Set before the first wait that follows. Each way out from here has to clear it again, or the
    // save button would stay off.
    kaydediliyor_ = true;
    guncelle();
    const QString metin = onayMetni(int(sayilanlar.size()), farkli, tarih_.date());
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Sayımı kaydet"), metin, QStringLiteral("Kaydet"));
    if (!evet) {
        kaydediliyor_ = false;
        guncelle();
        co_return;
    }
    const QString not_ = aciklama_->text().trimmed();
    const std::optional<JsonNesne> cevap = co_await StokHareketServis().sayimKaydet(sayilanlar, tarih_, not_);
    // Cleared for success and failure alike, ahead of the guncelle calls below that turn the
    // button on again.
    kaydediliyor_ = false;
    if (!cevap) {
        guncelle();  // the API client has shown the server's message; the inputs stay
        co_return;
    }
    // The inputs are emptied only after the server has accepted the count. The reload at the end
    // then fetches the quantities as the save has changed them.
    model_->girdileriTemizle();
    aciklama_->clear();
    guncelle();
    bildir(Tema::Palet::basariZemin, sonucMetni(*cevap));
    yukle();
}

Kit::Gorev StokSayim::tarihSecimi()
{
    const std::optional<QDateTime> secilen = co_await raporTarihSec(this, tarih_.date(), QStringLiteral("Sayım tarihi"));
    if (!secilen) co_return;
    // A count is never dated ahead: a later day leaves the old one.
    if (*secilen > QDateTime::currentDateTime()) co_return;
    // The chosen date and time are kept and sent with the count, although the button shows only
    // the day.
    tarih_ = *secilen;
    guncelle();
}

Kit::Gorev StokSayim::_gecmis()
{
    // Ignores further presses while the list is being fetched, which would otherwise open a second
    // dialog.
    if (gecmisAciliyor_) co_return;
    gecmisAciliyor_ = true;
    guncelle();
    ListeYaniti<JsonNesne> sayimlar = co_await StokHareketServis().sayimListesi();
    gecmisAciliyor_ = false;
    guncelle();
    // A history that could not be read is said, not shown as no counts.
    if (sayimlar.basarisiz()) {
        bildir(Tema::Palet::tehlikeZemin, sayimlar.hata());
        co_return;
    }
    auto* g = new SayimGecmisi(std::move(sayimlar));
    // Remembered so that geriAl can update the dialog's entries; connected before the dialog opens
    // because the wait below lasts until it closes.
    gecmis_ = g;
    connect(g, &SayimGecmisi::geriAlIstendi, this, [this](qint64 no) { geriAl(no); });
    co_await Kit::dialogAc<bool>(g, {.genislik = 460});
}

// Undoes one past count after a confirmation. The history can be closed during either wait, so
// gecmis_ is tested again before each use. On a refusal or a failed request the entry is released
// so that it can be tried again.
Kit::Gorev StokSayim::geriAl(qint64 sayimNo)
{
    if (!gecmis_ || gecmis_->mesgul(sayimNo)) co_return;
    // Until the answer this entry's button does nothing: one undo per entry.
    gecmis_->setMesgul(sayimNo, true);
    const QString baslik = QStringLiteral("Sayım #%1 geri alınsın mı?").arg(sayimNo);
    const bool evet = co_await ShowDialogs::instance().showOnay(
        baslik, QStringLiteral("Bu sayımın oluşturduğu tüm giriş/çıkış hareketleri silinir; stoklar sayımdan önceki haline döner."),
        QStringLiteral("Geri al"), true);
    if (!evet) {
        if (gecmis_) gecmis_->setMesgul(sayimNo, false);
        co_return;
    }
    const bool tamam = co_await StokHareketServis().sayimSil(sayimNo);
    if (!tamam) {
        if (gecmis_) gecmis_->setMesgul(sayimNo, false);
        co_return;
    }
    // The entry disappears from the history, so its busy mark needs no reset. The reload follows
    // because the undo has changed the recorded quantities that the differences are measured
    // against.
    if (gecmis_) gecmis_->kaldir(sayimNo);
    yukle();
    // On the history dialog while it is open, else on the page.
    if (gecmis_) ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, QStringLiteral("Sayım geri alındı."), gecmis_);
    else bildir(Tema::Palet::basariZemin, QStringLiteral("Sayım geri alındı."));
}
