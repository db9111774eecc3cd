/*
 * Shows price lists as custom painted cards and lets stock writers create, edit and delete them.
 * One geometry function places the parts of a card, and painting, row height, tooltips and taps
 * all use it, so what is drawn and what reacts stay aligned. The delegate looks the record up by
 * id, because the view's rows pass through a filter. Taps become action names, which the page
 * turns into coroutines that open the detail page, the form or the delete confirmation and then
 * reload. The form at the end works on a copy of the record without its counts.
 */
#include "pages/stoklar/fiyat.listeleri.h"

#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/kit/sag.alt.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "pages/stoklar/fiyat.listesi.detay.h"

#include <QHelpEvent>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Card geometry: margins around the card, avatar, the two buttons at the right.
constexpr int kFlDis = 10;
constexpr int kFlIc = 14;
constexpr int kFlAvatar = 44;
constexpr int kFlButon = 40;
constexpr int kFlRozetYukseklik = 22;
// Used in both directions: between badges on a line and between lines of badges.
constexpr int kFlRozetAra = 6;

// Layout and painting both take their fonts from these two functions. Text must be measured with
// the font it is drawn with, or badges would clip their text or wrap in the wrong place.
QFont flBaslikFontu(const QFont& taban) { return Tema::yazi(taban, 15, QFont::Bold); }
QFont flRozetFontu(const QFont& taban) { return Tema::yazi(taban, 12, QFont::Medium); }

// Type 1 is a purchase list; any other value gets the sales colour, matching the first badge.
QColor flListeRengi(const EntFiyatListesi& l) { return l.tur == 1 ? Tema::Palet::alis : Tema::Palet::birincil; }

// All rectangles share the coordinates of the row rectangle passed in. The badge rectangles stand
// in the same order as the entries of FiyatListeleri::rozetler.
struct FlYerler {
    QRect kart;
    QRect avatar;
    QRect baslik;
    QList<QRect> rozetler;
    QRect ac;    // "Fiyatları Düzenle"; empty when not offered
    QRect menu;  // the card's menu; empty when not offered
};

// Where each part of a card goes, for painting, sizing and hit tests alike.
FlYerler flYerler(const QRect& satir, const EntFiyatListesi& l, const QFont& taban, bool eylemler)
{
    FlYerler y;
    // The bottom edge is provisional here; the real one follows from the content further down.
    // Left, right and top are final.
    y.kart = satir.adjusted(kFlDis, 4, -kFlDis, -4);
    const int sol = y.kart.left() + kFlIc;
    int sag = y.kart.right() - 8;
    if (eylemler) {
        // The + 1 is needed because QRect::right() is the last pixel inside. In a row 600 wide,
        // sag is 581, so the menu button covers 542 to 581 and the other button 502 to 541, which
        // leaves the text ending near 498.
        y.menu = QRect(sag - kFlButon + 1, y.kart.center().y() - kFlButon / 2, kFlButon, kFlButon);
        y.ac = y.menu.translated(-kFlButon, 0);
        sag = y.ac.left() - 4;
    }
    const int metinSol = sol + kFlAvatar + 14;
    // The lower bound of 40 keeps the text width positive in a very narrow view. For the 600 wide
    // row it is 498 - 82 = 416 with buttons and 499 without.
    const int genislik = std::max(40, sag - metinSol);
    const QFontMetrics bm(flBaslikFontu(taban));
    y.baslik = QRect(metinSol, y.kart.top() + kFlIc, genislik, bm.height());
    const QFontMetrics rm(flRozetFontu(taban));
    int x = metinSol;
    int ust = y.baslik.bottom() + 8;
    for (const auto& r : FiyatListeleri::rozetler(l)) {
        const int w = rm.horizontalAdvance(r.first) + 20;
        // Wraps when the badge would pass the right edge. With text from 82 to 498 and badges 150
        // wide, the first two start at 82 and 238; the third would run from 394 to 544, so it
        // moves to 82 one line (28) lower. The test x > metinSol keeps a badge wider than the
        // whole line from leaving an empty line above itself.
        if (x > metinSol && x + w > metinSol + genislik) {
            x = metinSol;
            ust += kFlRozetYukseklik + kFlRozetAra;
        }
        y.rozetler.append(QRect(x, ust, w, kFlRozetYukseklik));
        x += w + kFlRozetAra;
    }
    const int alt = (y.rozetler.isEmpty() ? y.baslik.bottom() : y.rozetler.last().bottom()) + kFlIc;
    // The card grows with its badges but never gets lower than the avatar with its padding. With
    // top 4, a title 20 high and one line of badges, the badges end at 66 and the card at 80,
    // above the minimum of 76.
    y.kart.setBottom(std::max(alt, y.kart.top() + kFlAvatar + 2 * kFlIc));
    // Vertical centring has to wait until the bottom edge is final; the buttons placed earlier are
    // therefore moved again here.
    y.avatar = QRect(sol, y.kart.center().y() - kFlAvatar / 2, kFlAvatar, kFlAvatar);
    if (eylemler) {
        y.menu.moveTop(y.kart.center().y() - kFlButon / 2);
        y.ac.moveTop(y.menu.top());
    }
    return y;
}

// Room below the last card for the floating button.
constexpr int kFlAltBosluk = 80;

// Paints, measures and explains the cards. It keeps no record itself but asks the model each time,
// so a reload shows without any update here.
class FlKartDelegate : public QStyledItemDelegate {
public:
    FlKartDelegate(KayitModeli<EntFiyatListesi>* model, bool eylemler, QObject* parent)
        : QStyledItemDelegate(parent), model_(model), eylemler_(eylemler)
    {
    }

    // The record of a row of the view (the list page's filter stands between).
    const EntFiyatListesi& kayit(const QModelIndex& i) const
    {
        // Gives the returned reference something lasting to point at when the id is not in the
        // model, for instance for an invalid index.
        static const EntFiyatListesi bos;
        const EntFiyatListesi* l = model_->kimlikle(i.data(KayitRol::Kimlik).toLongLong());
        return l ? *l : bos;
    }
    FlYerler yerler(const QRect& satir, const QModelIndex& i, const QFont& font) const
    {
        return flYerler(satir, kayit(i), font, eylemler_);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Draws from back to front: card, hover tint, avatar, title, badges, buttons. Painter
        // changes are enclosed in save and restore because the view uses the same painter for the
        // other rows.
        const EntFiyatListesi& l = kayit(i);
        const FlYerler y = yerler(o.rect, i, o.font);
        const QColor renk = flListeRengi(l);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool odak = o.state & QStyle::State_HasFocus;
        p->setPen(QPen(odak ? Tema::Palet::birincil : Tema::Palet::kartCizgi, odak ? 2 : 1));
        p->setBrush(Tema::Palet::kart);
        // The half pixel inset puts the centre of a one pixel border on the pixel grid, which
        // keeps the line sharp with antialiasing on.
        p->drawRoundedRect(QRectF(y.kart).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        if (o.state & QStyle::State_MouseOver) {
            // A faint brand tint under the pointer.
            p->setBrush(Tema::alfa(Tema::Palet::birincil, 0.02));
            p->drawRoundedRect(QRectF(y.kart).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        }
        p->setPen(Qt::NoPen);
        p->setBrush(Tema::alfa(renk, 0.12));
        p->drawEllipse(y.avatar);
        Tema::ikonCiz(*p, y.avatar, QStringLiteral("sell"), renk, 22);
        p->setPen(l.aktif ? Tema::Palet::metin : Tema::Palet::soluk);
        Tema::tekSatirCiz(*p, y.baslik, l.adi, flBaslikFontu(o.font));
        const auto rozet = FiyatListeleri::rozetler(l);
        const QFont rf = flRozetFontu(o.font);
        // Badges and rectangles come from two separate calls of rozetler on the same record, so
        // they pair up by index; the double bound holds the loop within both lists.
        for (int k = 0; k < rozet.size() && k < y.rozetler.size(); ++k) {
            const QRect& r = y.rozetler.at(k);
            p->setPen(Qt::NoPen);
            p->setBrush(Tema::alfa(rozet.at(k).second, 0.10));
            p->drawRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
            p->setPen(rozet.at(k).second);
            p->setFont(rf);
            p->drawText(r, Qt::AlignCenter, rozet.at(k).first);
        }
        // Both buttons are offered or missing together, so testing one of them is enough.
        if (!y.ac.isEmpty()) {
            Tema::ikonCiz(*p, y.ac, QStringLiteral("edit_note"), Tema::Palet::birincil, 24);
            Tema::ikonCiz(*p, y.menu, QStringLiteral("more_vert"), Tema::Palet::ikincil, 24);
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The height depends on where the badges wrap, so the real viewport width is needed; 600
        // stands in when there is no widget. The cast requires that the delegate is used in an
        // item view.
        const int w = o.widget ? static_cast<const QAbstractItemView*>(o.widget)->viewport()->width() : 600;
        // The height of 400 has no influence on the result, because flYerler replaces the bottom
        // edge from the content.
        const FlYerler y = flYerler(QRect(0, 0, w, 400), kayit(i), o.font, eylemler_);
        const bool son = i.row() == i.model()->rowCount(i.parent()) - 1;
        // A card ending at 80 needs 80 + 1 + 4 = 85 pixels, the 4 being the margin below it. The
        // last row adds 80 more for the floating button.
        return {w, y.kart.bottom() + 1 + 4 + (son ? kFlAltBosluk : 0)};
    }

    bool helpEvent(QHelpEvent* e, QAbstractItemView* v, const QStyleOptionViewItem& o, const QModelIndex& i) override
    {
        // When the buttons are not offered their rectangles are empty and contain no point, so the
        // call falls through to the default help.
        const FlYerler y = yerler(o.rect, i, o.font);
        if (y.ac.contains(e->pos())) {
            QToolTip::showText(e->globalPos(), QStringLiteral("Fiyatları Düzenle"), v);
            return true;
        }
        if (y.menu.contains(e->pos())) {
            QToolTip::showText(e->globalPos(), QStringLiteral("Diğer"), v);
            return true;
        }
        return QStyledItemDelegate::helpEvent(e, v, o, i);
    }

private:
    KayitModeli<EntFiyatListesi>* model_;
    bool eylemler_;
};

}  // namespace

// An active sales list in TL with 12 stocks and no customers gives "Satış", "₺ TL", "KDV hariç" or
// "KDV dahil", and "12 stok". The first, currency, VAT and stock badges are always there. Layout
// and painting each call this, so for the same record it must return the same entries in the same
// order.
QList<QPair<QString, QColor>> FiyatListeleri::rozetler(const EntFiyatListesi& l)
{
    QList<QPair<QString, QColor>> r;
    r.append({l.tur == 1 ? QStringLiteral("Alış") : QStringLiteral("Satış"), flListeRengi(l)});
    // Any currency value other than 2 is shown as TL.
    if (l.dovizTuru != 2) r.append({QStringLiteral("₺ TL"), Tema::Palet::notr});
    else r.append({QStringLiteral("$ Dolar"), Tema::Palet::basari});
    r.append({l.kdvDahil ? QStringLiteral("KDV dahil") : QStringLiteral("KDV hariç"), Tema::Palet::notr});
    if (!l.aktif) r.append({QStringLiteral("Pasif"), Tema::Palet::soluk});
    r.append({QString::number(l.stokSayisi) + QStringLiteral(" stok"), Tema::Palet::camgobegi});
    if (l.cariSayisi > 0) r.append({QString::number(l.cariSayisi) + QStringLiteral(" cari"), Tema::Palet::civit});
    return r;
}

// Spells out what the deletion takes along: the number of stock prices and, if at least one
// customer uses the list as default, a second line with that count.
QString FiyatListeleri::silmeMetni(const EntFiyatListesi& l)
{
    QString m = QStringLiteral("'") + l.adi + QStringLiteral("' listesi ve içindeki ") + QString::number(l.stokSayisi) +
                QStringLiteral(" stok fiyatı silinecek.");
    if (l.cariSayisi >= 1) m += u'\n' + QString::number(l.cariSayisi) + QStringLiteral(" carinin varsayılan listesi boşaltılacak.");
    return m + QStringLiteral("\n\nBu işlem geri alınamaz.");
}

FiyatListeleri::FiyatListeleri(QWidget* parent)
    : ListeSayfasi<EntFiyatListesi>(QStringLiteral("Fiyat Listeleri"), [](const EntFiyatListesi& l) { return l.id; }, parent)
{
    setObjectName(QStringLiteral("fiyatListeleri"));
    // Safe form: list headers and their deletion only for stock writers (the server refuses the rest).
    yazar_ = Yetkiler::yazar(u"stok");
    aramasiz();
    // The card's buttons: "Fiyatları Düzenle" opens the prices as a tap does, the other its menu.
    auto* cizici = new FlKartDelegate(model(), yazar_, this);
    // Turns a tap position into an action name for eylemde below. An empty string means that no
    // button was hit. The view's own font is passed because the paint options carry that font too,
    // and a different one would shift the rectangles.
    kartlar(cizici, [cizici, this](const QRect& satir, const QModelIndex& i, const QPoint& p) {
        const FlYerler y = cizici->yerler(satir, i, gorunum()->font());
        if (y.menu.contains(p)) return QStringLiteral("menu");
        if (y.ac.contains(p)) return QStringLiteral("ac");
        return QString();
    });
    gorunum()->setProperty("rol", QStringLiteral("saydam"));
    auto* not_ = new QLabel(QStringLiteral("Bir listeyi cari kartına bağlarsanız, o cariye kesilen faturada stok fiyatları bu listeden gelir."));
    not_->setObjectName(QStringLiteral("fiyatListesiNotu"));
    not_->setWordWrap(true);
    not_->setContentsMargins(16, 8, 16, 4);
    Tema::uygula(not_, Tema::MetinRolu::Ikincil);
    setListeUstu(not_);
    setBosGorunum(QStringLiteral("Fiyat listesi yok. 'Yeni Liste' ile ekleyin."), QStringLiteral("sell"));

    yanliYukleyici([] { return FiyatListesiServis().listele(); }, [this](ListeYaniti<EntFiyatListesi> l) {
        // Only the first load shows the progress; later ones keep the cards until the answer.
        if (!l.basarisiz()) setIcerikteYukle(true);
        return l;
    });
    acildi = [this](const EntFiyatListesi& l) { _ac(l); };
    // Space opens the list as Enter does.
    Kit::satirTusu(gorunum(), QKeySequence(Qt::Key_Space), [this, cizici](const QModelIndex& i) { _ac(cizici->kayit(i)); });
    // Handles the names from the hit test: "ac" opens the list, and the remaining case, "menu",
    // opens the menu under its button.
    eylemde = [this](const EntFiyatListesi& l, const QString& eylem) {
        if (eylem == QLatin1String("ac")) {
            _ac(l);
            return;
        }
        const int row = model()->satirBul(l.id);
        // satirBul gives a row of the source model, while visualRect needs an index of the filter
        // in front of it, hence the mapping.
        const QModelIndex i = suzgec()->mapFromSource(model()->index(row, 0));
        const FlYerler y = static_cast<FlKartDelegate*>(gorunum()->itemDelegate())->yerler(gorunum()->visualRect(i), i, gorunum()->font());
        menuAc(l, gorunum()->viewport()->mapToGlobal(y.menu.bottomLeft()));
    };
    if (yazar_) {
        satirMenusu = [this](const EntFiyatListesi& l) {
            // Each entry captures its own copy of the list, so it still works if the rows are
            // replaced while the menu is open.
            return QList<SatirMenuOgesi>{
                {QStringLiteral("Liste Bilgilerini Düzenle"), QStringLiteral("edit"), false, [this, l] { _duzenle(l); }, QStringLiteral("listeDuzenle")},
                {QStringLiteral("Sil"), QStringLiteral("delete"), true, [this, l] { _sil(l); }, QStringLiteral("listeSil")}};
        };
        silinecek = [this](const EntFiyatListesi& l) { _sil(l); };

        yeni_ = new QPushButton(Ikon::icon(QStringLiteral("add"), Qt::white, 20), QStringLiteral("Yeni Liste"), this);
        yeni_->setObjectName(QStringLiteral("yeniListe"));
        yeni_->setProperty("rol", QStringLiteral("fab"));
        yeni_->setIconSize(QSize(20, 20));
        yeni_->setCursor(Qt::PointingHandCursor);
        yeni_->setFont(Tema::font(Tema::MetinRolu::Govde, yeni_->font()));
        // Floats over the list; the extra height of the last row lets that card scroll clear of
        // the button.
        Kit::sagAltta(yeni_, this);
        connect(yeni_, &QPushButton::clicked, this, [this] { _duzenle(std::nullopt); });
    }
}

// Counts rows as the view shows them and returns viewport coordinates. The result is empty for a
// row that does not exist and for users who get no buttons.
QRect FiyatListeleri::kartDugmesi(int row, bool menu) const
{
    const QModelIndex i = gorunum()->model()->index(row, 0);
    if (!i.isValid()) return {};
    const FlYerler y = static_cast<FlKartDelegate*>(gorunum()->itemDelegate())->yerler(gorunum()->visualRect(i), i, gorunum()->font());
    return menu ? y.menu : y.ac;
}

// Expects a global screen position. The row is looked up again by id, so the passed record does
// not have to come from the model itself.
void FiyatListeleri::menuAc(const EntFiyatListesi& liste, const QPoint& yer)
{
    // The row menu, at the card's menu button.
    if (yazar_) satirMenusunuAc(model()->satirBul(liste.id), yer);
}

// Has no permission check, unlike editing and deleting: every user of the page may open a list.
Kit::Gorev FiyatListeleri::_ac(EntFiyatListesi liste)
{
    // The counts may have changed there: reload whenever the page closes.
    co_await Kit::sayfaAc<bool>(new FiyatListesiDetay(liste), Kit::Yenile::kapaninca(this));
}

Kit::Gorev FiyatListeleri::_duzenle(std::optional<EntFiyatListesi> liste)
{
    // Repeats the permission check made when the actions were wired, so a direct call without
    // write permission ends before the form opens.
    if (!yazar_) co_return;
    Kit::DialogBoyutu boyut;
    boyut.genislik = 400;
    const std::optional<bool> kaydedildi = co_await Kit::dialogAc<bool>(new FiyatListesiDialog(std::move(liste)), boyut);
    // A form closed without saving gives no value, counts as false and causes no reload.
    if (kaydedildi.value_or(false)) co_await yukle();
}

// Takes the list by value: its id is still needed after the confirmation, when the row it came
// from may be gone.
Kit::Gorev FiyatListeleri::_sil(EntFiyatListesi liste)
{
    if (!yazar_) co_return;
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Fiyat listesini sil"), silmeMetni(liste),
                                                                QStringLiteral("Sil"), true);
    if (!evet) co_return;
    const bool silindi = co_await FiyatListesiServis().sil(liste.id);
    // The service reports just success or failure here, so the message is a general one and the
    // cards stay as they are.
    if (!silindi) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Silinemedi."));
        co_return;
    }
    bildir(Tema::Palet::basariZemin, QStringLiteral("Liste silindi."));
    co_await yukle();
}

namespace {

// A copy without the counts: the server fills them, they are never sent.
EntFiyatListesi listeKopyasi(const std::optional<EntFiyatListesi>& liste)
{
    // Without a list this returns the entity's defaults, which is the starting point for a new
    // one.
    EntFiyatListesi l;
    // Fields are copied one by one. A new editable field has to be added here as well; otherwise
    // the form would show its default and saving would send that in place of the stored value.
    if (liste) {
        l.id = liste->id;
        l.adi = liste->adi;
        l.tur = liste->tur;
        l.kdvDahil = liste->kdvDahil;
        l.aktif = liste->aktif;
        l.dovizTuru = liste->dovizTuru;
        l.aciklama = liste->aciklama;
    }
    return l;
}

}  // namespace

FiyatListesiDialog::FiyatListesiDialog(const std::optional<EntFiyatListesi>& liste, QWidget* parent)
    : KayitFormu<EntFiyatListesi>(liste ? QStringLiteral("Fiyat Listesi") : QStringLiteral("Yeni Fiyat Listesi"), listeKopyasi(liste), parent)
{
    setObjectName(QStringLiteral("listeDialog"));
    QWidget* adi = metin(QStringLiteral("listeAdi"), QStringLiteral("Liste Adı *"), &EntFiyatListesi::adi,
                         {.yerTutucu = QStringLiteral("Perakende, Toptan, Bayi...")});
    // The numbers must agree with flListeRengi and rozetler, which read 1 as purchase and anything
    // else as sales.
    QWidget* tur = segment<qint64>(QStringLiteral("tur"), QString(), &EntFiyatListesi::tur,
                                   {{QStringLiteral("Satış"), 2, QStringLiteral("upload"), QStringLiteral("turSatis")},
                                    {QStringLiteral("Alış"), 1, QStringLiteral("download"), QStringLiteral("turAlis")}});
    // Here 2 is dollar, the one value that rozetler tests for.
    QWidget* doviz = segment<int>(QStringLiteral("doviz"), QString(), &EntFiyatListesi::dovizTuru,
                                  {{QStringLiteral("₺  TL"), 1, {}, QStringLiteral("dovizTL")},
                                   {QStringLiteral("$  Dolar"), 2, {}, QStringLiteral("dovizDolar")}});
    auto* not_ = new QLabel(QStringLiteral("Teklif/fatura farklı para birimindeyse belgenin kuruyla çevrilir."), this);
    not_->setWordWrap(true);
    Tema::uygula(not_, Tema::MetinRolu::Ikincil);
    QWidget* kdv = anahtar(QStringLiteral("kdvDahil"), QStringLiteral("Fiyatlar KDV dahil"), &EntFiyatListesi::kdvDahil,
                           QStringLiteral("Faturaya KDV ayrıştırılarak (net) aktarılır"));
    QWidget* aktif = anahtar(QStringLiteral("aktif"), QStringLiteral("Aktif"), &EntFiyatListesi::aktif, QStringLiteral("Pasif liste faturada kullanılmaz"));
    QWidget* aciklama = metin(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), &EntFiyatListesi::aciklama);
    ekle({adi, tur, doviz, not_, kdv, aktif, aciklama});
    // Works for fields created by metin above, since it looks the input up by name and expects a
    // QLineEdit. The accessible name repeats the label for screen readers.
    const auto ikonlu = [this](const QString& ad, const QString& etiket, const QString& ikon) {
        auto* e = qobject_cast<QLineEdit*>(girdi(ad));
        e->setAccessibleName(etiket);
        e->addAction(Ikon::icon(ikon, Tema::Palet::ikincil, 18), QLineEdit::LeadingPosition);
    };
    ikonlu(QStringLiteral("listeAdi"), QStringLiteral("Liste Adı *"), QStringLiteral("sell"));
    ikonlu(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), QStringLiteral("notes"));
    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("save"));
    setHataBildirimle(true);
    // "İptal" and a tap outside close at once and leave the list as it was: the form edits a copy.
    setAyrilmaKorumasi(false);
    // The record can be sent as it is, because listeKopyasi already left the counts out. It is
    // taken by value and nothing is captured, so it stays valid across the wait for the server.
    kaydedici([](EntFiyatListesi l) -> QCoro::Task<KayitSonucu> {
        // An empty name is refused before any server call.
        if (l.adi.isEmpty()) co_return KayitSonucu::basarisiz(QStringLiteral("Liste adı zorunlu."));
        const std::pair<bool, QString> sonuc = co_await FiyatListesiServis().ekleGuncelle(l);
        co_return Kit::kayitSonucu(sonuc);
    });
}
