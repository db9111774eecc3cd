/*
 * Builds the customer editor and the product dialog it opens. The constructor decodes the products
 * into `urunler_`, `urunleriGoster` makes the list's rows from it, and the text boxes write
 * straight into `musteri_`. `_urunDialog` waits for a `UrunDialog` and puts the returned map into
 * `urunler_`, `_urunSil` removes a product after a question, and both then mark the page changed
 * and refill the list. Only `kaydetIstegi` encodes the products again and sends the customer. Both
 * product coroutines are suspended while their dialog is open, so they check the index again
 * afterwards.
 */
#include "pages/musteriler/musteri.yonetim.h"

#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/istek/yetkiler.h"
#include "library/rapor/rapor.kit.h"
#include "library/servisler/musteri/servis.musteri.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/tarih.secici.h"
#include "library/widgets/textbox.widget.h"
#include "pages/musteriler/musteri.urunleri.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtMath>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const QString kIslemTamam = QStringLiteral("İşlem başarıyla tamamlandı!");
const QString kIslemHatasi = QStringLiteral("İşlem sırasında bir hata oluştu!");

// Shared by the dialog's banner and the list's rows, so active and expired look the same in both.
QColor aktifRengi() { return Tema::Palet::basari; }
QColor dolduRengi() { return Tema::Palet::tehlike; }

// The banner of the end date: green with the days left, or red once it has passed.
class BitisBandi : public QWidget {
public:
    explicit BitisBandi(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("bitisBandi"));
        setMinimumHeight(40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void goster(bool aktif, const QString& metin)
    {
        aktif_ = aktif;
        metin_ = metin;
        // The text is painted, not held by a label, so a screen reader can get it only from the
        // accessible name.
        setAccessibleName(metin);
        update();
    }
    [[nodiscard]] QString metin() const { return metin_; }
    [[nodiscard]] bool aktif() const { return aktif_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor renk = aktif_ ? aktifRengi() : dolduRengi();
        QPainterPath yol;
        // The half pixel inset keeps the one pixel border inside the widget; drawn on the bare
        // rectangle, half of its width would be clipped.
        yol.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.fillPath(yol, Tema::alfa(renk, 0.08));
        p.setPen(QPen(Tema::alfa(renk, 0.3), 1));
        p.drawPath(yol);
        Tema::ikonCiz(p, QRectF(12, 0, 20, height()), aktif_ ? QStringLiteral("check_circle") : QStringLiteral("cancel"), renk, 20);
        p.setPen(renk);
        // The text starts at 40, after the 12 margin, the 20 icon and a gap of 8, and ends 12
        // before the right edge: a banner 300 wide leaves it 248.
        Tema::tekSatirCiz(p, QRect(40, 0, width() - 52, height()), metin_, Tema::yazi(font(), 13, QFont::DemiBold));
    }

private:
    bool aktif_ = true;
    QString metin_;
};

// A product row: the name on up to two lines and the dates with the days left on up to three,
// in the row's green or red, so a narrow dialog cuts neither.
class UrunKartCizici : public ListeKartDelegate {
public:
    static constexpr int baslikSatiri = 2;
    static constexpr int altYaziSatiri = 3;
    static ListeKartGorunum gorunum()
    {
        ListeKartGorunum g;
        // The card, the badge and the buttons are the base's; the texts are drawn here.
        g.baslikRenk = Qt::transparent;
        g.altYaziRenk = Qt::transparent;
        g.altYaziSatir = altYaziSatiri;
        return g;
    }
    explicit UrunKartCizici(QObject* parent) : ListeKartDelegate(parent, gorunum()) {}

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QSize s = ListeKartDelegate::sizeHint(o, i);
        // Only the width of the title column is used from this layout, so the height of 400 is
        // just a trial value.
        const Yerlesim y = yerlesim(QRect(0, 0, s.width(), 400), i, o.widget);
        // The text block plus the inner and outer padding, each counted above and below, with 8 to
        // spare; rounded up so that a fraction of a pixel does not cut the last line.
        const int gereken = qCeil(metinBlogu(i, o.widget, y.baslik.width()).yukseklik) + 2 * gorunum().icDikey + 2 * gorunum().disDikey + 8;
        // Short texts do not shrink the card below the height the base asked for.
        s.setHeight(std::max(s.height(), gereken));
        return s;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The base has to paint first: its card would otherwise cover the texts drawn below.
        ListeKartDelegate::paint(p, o, i);
        const Yerlesim y = yerlesim(o.rect, i, o.widget);
        const Blok b = metinBlogu(i, o.widget, y.baslik.width());
        p->save();
        p->setRenderHint(QPainter::TextAntialiasing);
        // Centres the block on the card: with the centre at 60 and a block 70 high, the first line
        // starts at 25.
        qreal ust = y.kart.center().y() - b.yukseklik / 2;
        p->setFont(b.baslikFont);
        p->setPen(Tema::Palet::metin);
        const qreal bs = QFontMetricsF(b.baslikFont).lineSpacing();
        for (const QString& s : b.baslik) {
            p->drawText(QRectF(y.baslik.left(), ust, y.baslik.width(), bs), Qt::AlignLeft | Qt::AlignVCenter, s);
            ust += bs;
        }
        ust += gorunum().altYaziAraligi;
        // The card function in `MusteriYonetim` gives each product its green or red; without a
        // valid colour the text falls back to the secondary one.
        const QColor renk = i.data(ListeKartRol::IkonRengi).value<QColor>();
        p->setFont(b.altFont);
        p->setPen(renk.isValid() ? renk : Tema::Palet::ikincil);
        const qreal as = QFontMetricsF(b.altFont).lineSpacing();
        for (const QString& s : b.alt) {
            p->drawText(QRectF(y.baslik.left(), ust, y.baslik.width(), as), Qt::AlignLeft | Qt::AlignVCenter, s);
            ust += as;
        }
        p->restore();
    }

private:
    struct Blok {
        QFont baslikFont;
        QFont altFont;
        QStringList baslik;
        QStringList alt;
        qreal yukseklik = 0;
    };
    // Breaks and measures the texts for both `sizeHint` and `paint`, so the height asked for and
    // the lines drawn follow the same fonts, line limits and gap. A change to the text layout
    // belongs here, not in one of the two.
    static Blok metinBlogu(const QModelIndex& i, const QWidget* w, qreal genislik)
    {
        Blok b;
        b.baslikFont = Tema::yazi(w ? w->font() : QFont(), gorunum().baslikPx, QFont::DemiBold);
        b.altFont = w ? w->font() : QFont();
        // The size is given in pixels but set in points; at 96 dpi a pixel is 0.75 point, so 12
        // pixels become 9 points.
        b.altFont.setPointSizeF(gorunum().altYaziPx * 0.75);
        b.baslik = Tema::satirlaraBol(i.data(ListeKartRol::Baslik).toString(), b.baslikFont, genislik, {.enFazla = baslikSatiri});
        b.alt = Tema::satirlaraBol(i.data(ListeKartRol::AltYazi).toString(), b.altFont, genislik, {.enFazla = altYaziSatiri});
        b.yukseklik = b.baslik.size() * QFontMetricsF(b.baslikFont).lineSpacing();
        // The gap counts only when there is a second text; otherwise a lone title would sit above
        // the centre of the card.
        if (!b.alt.isEmpty()) b.yukseklik += gorunum().altYaziAraligi + b.alt.size() * QFontMetricsF(b.altFont).lineSpacing();
        return b;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The customer editor

MusteriYonetim::MusteriYonetim(EntMusteri musteri, QWidget* parent)
    : DuzenlemeSayfasi(musteri.musteriUnvani.value_or(QString()), parent), musteri_(std::move(musteri)),
      urunler_(MusteriUrunleri::oku(musteri_.musteriUrunleriJson)), yazar_(Yetkiler::yazar(modul))
{
    // The page title was read from `musteri` before the move, because the base is initialised
    // ahead of the members. `urunler_` is decoded from `musteri_`, so `musteri_` must stay
    // declared before it.
    setObjectName(QStringLiteral("musteriYonetim"));
    sekmeler_ = new QTabBar(this);
    sekmeler_->setObjectName(QStringLiteral("musteriSekmeleri"));
    sekmeler_->addTab(QStringLiteral("Genel"));
    sekmeler_->addTab(QStringLiteral("Ürünler"));
    sekmeler_->setExpanding(true);
    sekmeler_->setDrawBase(false);
    ustDuzen()->addWidget(sekmeler_);
    // Connected after the tabs are added: the first `addTab` already changes the current tab, and
    // `sekmeSec` would then use `urunBolumu_` and `liste_` while they are still null.
    connect(sekmeler_, &QTabBar::currentChanged, this, &MusteriYonetim::sekmeSec);

    // Makes one labelled box tied to a field of `musteri_` through a member pointer. The change
    // handler captures `uye` by value because it runs long after this call has ended.
    auto kutu = [this](const char* ad, const char* etiket, const char* ikon, std::optional<QString> EntMusteri::*uye, bool telefon) {
        auto* k = new TextBoxWidget({.value = (musteri_.*uye).value_or(QString()), .labelText = QString::fromUtf8(etiket),
                                     .prefixIcon = Ikon::icon(QString::fromUtf8(ikon), Tema::Palet::ikincil, 20),
                                     .enabled = yazar_, .phoneFormat = telefon,
                                     .onChanged = [this, uye](const QString& m) {
                                         // A box the user empties leaves an empty string in the
                                         // field, not an absent value.
                                         musteri_.*uye = m;
                                         degisti();
                                     }});
        k->setObjectName(QString::fromUtf8(ad));
        return alan(QString::fromUtf8(ad), k);
    };
    QWidget* kod = kutu("musteriKodu", "Müşteri Kodu", "tag", &EntMusteri::musteriKodu, false);
    // `alan` returns a wrapper, so the box that takes the first focus is looked up inside it.
    ilk_ = kod->findChild<TextBoxWidget*>();
    genel_.append(bolumEkle({.baslik = QStringLiteral("Kimlik Bilgileri"), .ikon = Ikon::icon(QStringLiteral("badge"), Tema::Palet::birincil, 18)},
                            {kod, kutu("musteriUnvani", "Müşteri Ünvanı", "business", &EntMusteri::musteriUnvani, false)}));
    genel_.append(bolumEkle({.baslik = QStringLiteral("İletişim Bilgileri"),
                             .ikon = Ikon::icon(QStringLiteral("contact_phone"), Tema::Palet::birincil, 18)},
                            {kutu("musteriMail", "Müşteri Mail", "mail", &EntMusteri::musteriMail, false),
                             kutu("musteriTel", "Müşteri Telefon 1", "phone", &EntMusteri::musteriTel, true),
                             kutu("musteriTel2", "Müşteri Telefon 2", "smartphone", &EntMusteri::musteriTel2, true)}));

    // The products: the add button, the list (or its empty text).
    auto* urunAlani = new QWidget(this);
    auto* ul = new QVBoxLayout(urunAlani);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(8);
    auto* yeni = Kit::cizgiliButon(QStringLiteral("add"), QStringLiteral("Yeni Ürün / Hizmet Ekle"), Tema::Palet::birincil,
                                   QStringLiteral("yeniUrun"), urunAlani);
    // Without write rights the button is hidden; `_urunDialog` checks the right again for the
    // other ways in.
    yeni->setVisible(yazar_);
    ul->addWidget(yeni);
    connect(yeni, &QPushButton::clicked, this, [this] { _urunDialog(std::nullopt); });
    // A row's key is its position, not its "urunId". After a removal `urunleriGoster` numbers the
    // rows again: 0, 1, 2 without the middle one becomes 0, 1.
    model_ = new KayitModeli<MusteriUrunSatiri>([](const MusteriUrunSatiri& s) { return s.sira; }, this);
    const bool yazar = yazar_;
    model_->setKart([yazar](const MusteriUrunSatiri& s) {
        // One reading of the clock serves both the colour and the text, so a card cannot be green
        // and say "Süresi doldu" when the last full day runs out between two calls.
        const QDateTime simdi = QDateTime::currentDateTime();
        const bool aktif = MusteriUrunleri::aktif(s.urun, simdi);
        const QColor renk = aktif ? aktifRengi() : dolduRengi();
        KartGorunumu g;
        g.ikon = Ikon::icon(aktif ? QStringLiteral("check") : QStringLiteral("close"), renk, 20);
        g.ikonRengi = renk;
        g.baslik = MusteriUrunleri::ad(s.urun);
        g.altYazi = MusteriUrunleri::altYazi(s.urun, simdi);
        QList<ListeKartSagOge> sag;
        // The `eylem` names given here are the ones the `sagOgeTiklandi` handler compares; change
        // them in both places.
        if (yazar) {
            sag.append({.ikon = Ikon::icon(QStringLiteral("edit"), Tema::Palet::ikincil, 20), .metin = {}, .renk = {},
                        .ipucu = QStringLiteral("Düzenle"), .eylem = QStringLiteral("duzenle"), .altMetin = {}, .altRenk = {}});
            sag.append({.ikon = Ikon::icon(QStringLiteral("delete"), Tema::Palet::tehlike, 20), .metin = {}, .renk = {},
                        .ipucu = QStringLiteral("Sil"), .eylem = QStringLiteral("sil"), .altMetin = {}, .altRenk = {}});
        }
        g.sagOgeler = sag;
        return g;
    });
    liste_ = new ListeKartListesi(urunAlani, UrunKartCizici::gorunum());
    liste_->setObjectName(QStringLiteral("urunListesi"));
    liste_->setModel(model_);
    // The view does not take ownership of its delegate; the parent passed here deletes it.
    liste_->setItemDelegate(new UrunKartCizici(liste_));
    liste_->setMinimumHeight(240);
    ul->addWidget(liste_, 1);
    // The row number is used as the index into `urunler_`. This holds as long as the rows keep the
    // order in which `urunleriGoster` fills them.
    connect(liste_, &ListeKartListesi::sagOgeTiklandi, this, [this](const QModelIndex& i, const QString& eylem) {
        if (eylem == QStringLiteral("duzenle")) _urunDialog(i.row());
        else if (eylem == QStringLiteral("sil")) _urunSil(i.row());
    });
    // From the keyboard: Enter edits the current product, Delete takes it off.
    connect(liste_, &ListeKartListesi::kartTiklandi, this, [this](const QModelIndex& i) {
        if (yazar_) _urunDialog(i.row());
    });
    Kit::satirTusu(liste_, QKeySequence(Qt::Key_Delete), [this](const QModelIndex& i) {
        if (yazar_) _urunSil(i.row());
    });
    urunYok_ = new QLabel(QStringLiteral("Henüz ürün / hizmet eklenmedi"), urunAlani);
    urunYok_->setObjectName(QStringLiteral("urunYok"));
    urunYok_->setAlignment(Qt::AlignCenter);
    Tema::uygula(urunYok_, Tema::MetinRolu::Bos);
    auto* urunYokIkonu = urunYokIkonu_ = new QLabel(urunAlani);
    urunYokIkonu->setPixmap(Ikon::pixmap(QStringLiteral("inventory_2"), Tema::Palet::soluk, 48, devicePixelRatioF()));
    urunYokIkonu->setAlignment(Qt::AlignCenter);
    urunYokIkonu->setObjectName(QStringLiteral("urunYokIkonu"));
    ul->addWidget(urunYokIkonu);
    ul->addWidget(urunYok_);
    urunBolumu_ = bolumEkle({}, {urunAlani});
    // Has to come after the model, the list and both empty-state labels exist, as it uses all of
    // them.
    urunleriGoster();

    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("check"), Tema::Palet::birincil);
    kaydetButonu()->setVisible(yazar_);
    setKaydedici([this] { return kaydetIstegi(); });
    // Sets the first visibility by hand, now that the sections of both tabs are built.
    sekmeSec(0);
}

QWidget* MusteriYonetim::ilkOdak() const { return ilk_ ? ilk_->editor() : nullptr; }

void MusteriYonetim::sekmeSec(int i)
{
    // Both tabs' sections stay alive and only their visibility changes, so what was typed survives
    // a change of tab.
    for (FormBolum* b : std::as_const(genel_)) b->setVisible(i == 0);
    urunBolumu_->setVisible(i == 1);
    // The list gets the keyboard at once, so Enter and Delete work without a click first.
    if (i == 1) liste_->setFocus(Qt::TabFocusReason);
}

void MusteriYonetim::urunleriGoster()
{
    QList<MusteriUrunSatiri> satirlar;
    satirlar.reserve(qsizetype(urunler_.size()));
    // The rows are built from `urunler_` as it is now, so each change to that list needs this
    // method called again. An empty list swaps the view for the icon and the text.
    for (size_t i = 0; i < urunler_.size(); ++i) satirlar.append({qint64(i), urunler_[i]});
    model_->setKayitlar(satirlar);
    const bool bos = satirlar.isEmpty();
    liste_->setVisible(!bos);
    urunYok_->setVisible(bos);
    urunYokIkonu_->setVisible(bos);
}

Kit::Gorev MusteriYonetim::_urunDialog(std::optional<int> index)
{
    if (!yazar_) co_return;
    // No index means a new product; an index outside the list ends here, before any dialog opens.
    if (index && (*index < 0 || size_t(*index) >= urunler_.size())) co_return;
    std::optional<JsonNesne> mevcut;
    if (index) mevcut = urunler_[size_t(*index)].toObject();
    // The dialog works on its own copy: "İptal" leaves the product as it was.
    const std::optional<JsonNesne> sonuc = co_await Kit::dialogAc<JsonNesne>(new UrunDialog(mevcut, this), {.genislik = 400, .disaridanKapanir = false});
    if (!sonuc) co_return;
    // The list is measured again because time has passed while the dialog was open. If the place
    // no longer exists, say index 2 in a list of 2, the edited product goes to the end instead of
    // being lost.
    if (index && size_t(*index) < urunler_.size()) urunler_[size_t(*index)] = JsonDeger(*sonuc);
    else urunler_.push_back(JsonDeger(*sonuc));
    degisti();
    urunleriGoster();
}

Kit::Gorev MusteriYonetim::_urunSil(int index)
{
    if (!yazar_ || index < 0 || size_t(index) >= urunler_.size()) co_return;
    const std::optional<bool> evet =
        co_await ShowDialogs::instance().showAlert(MusteriUrunleri::silmeSorusu(urunler_[size_t(index)]), QStringLiteral("Ürünü Sil"), true);
    // Closing the question without an answer counts as no. The index is tested again since the
    // list may have become shorter during the wait, and erasing past its end would be undefined.
    if (!evet.value_or(false) || size_t(index) >= urunler_.size()) co_return;
    urunler_.erase(urunler_.begin() + index);
    degisti();
    urunleriGoster();
}

QCoro::Task<KayitSonucu> MusteriYonetim::kaydetIstegi()
{
    // Until this line `musteri_` still carries the products' text as it was loaded, or as last
    // encoded by a save; `urunler()` has the current ones.
    musteri_.musteriUrunleriJson = MusteriUrunleri::yaz(urunler_);
    // A false answer leaves `musteri_` and `urunler_` as they are, so another "Kaydet" sends the
    // same edits.
    const bool tamam = co_await MusteriServis().ekleGuncelle(musteri_);
    if (!tamam) {
        co_await ShowDialogs::instance().showAlert(kIslemHatasi, QStringLiteral("Uyarı"));
        co_return KayitSonucu::basarisiz(QString());
    }
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, kIslemTamam);
    co_return KayitSonucu::basarili(true);
}

// ---------------------------------------------------------------------------------------------
// The product dialog

namespace {

// The values the form starts with. An unreadable start shows today and an unreadable end next new
// year, unlike the list, which falls back to 1970 and shows such a product as expired.
UrunAlanlari urunAlanlari(const std::optional<JsonNesne>& urun, const QDateTime& simdi)
{
    const JsonDeger h(urun ? *urun : MusteriUrunleri::yeniUrun(simdi));
    return {MusteriUrunleri::ad(h), MusteriUrunleri::tarih(h, "baslangicTarihi", simdi).date(),
            MusteriUrunleri::tarih(h, "bitisTarihi", MusteriUrunleri::gelecekYilBasi(simdi)).date()};
}

}  // namespace

UrunDialog::UrunDialog(std::optional<JsonNesne> urun, SayfaTabani* sayfa, QWidget* parent)
    : KayitFormu<UrunAlanlari>(urun ? QStringLiteral("Ürünü Düzenle") : QStringLiteral("Yeni Ürün Ekle"),
                               urunAlanlari(urun, QDateTime::currentDateTime()), parent),
      sayfa_(sayfa)
{
    setObjectName(QStringLiteral("urunDialog"));
    const QDateTime simdi = QDateTime::currentDateTime();
    // Starts from the whole map, not just the three fields shown, so the "urunId" and keys the
    // form does not know come back with the result.
    harita_ = urun ? *urun : MusteriUrunleri::yeniUrun(simdi);
    const JsonDeger h(harita_);
    baslangic_ = MusteriUrunleri::tarih(h, "baslangicTarihi", simdi);
    bitis_ = MusteriUrunleri::tarih(h, "bitisTarihi", MusteriUrunleri::gelecekYilBasi(simdi));

    const auto gun = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    QWidget* ad = metin(QStringLiteral("urunAdi"), QStringLiteral("Ürün / Hizmet Adı"), &UrunAlanlari::ad);
    QWidget* baslangic = secici<QDate>(QStringLiteral("baslangicTarihi"), QStringLiteral("Başlangıç Tarihi"), &UrunAlanlari::baslangic,
                                       gun, [this](QDate d) { return tarihSec(false, d); });
    QWidget* bitis = secici<QDate>(QStringLiteral("bitisTarihi"), QStringLiteral("Bitiş Tarihi"), &UrunAlanlari::bitis, gun,
                                   [this](QDate d) { return tarihSec(true, d); });
    // Held as a plain `QWidget*` because the banner's class is local to this source; the cast in
    // `bandiGoster` relies on nothing else being stored there.
    bant_ = new BitisBandi(this);
    ekle({ad, baslangic, bitis, bant_});
    // Needs both `bitis_` and `bant_` set.
    bandiGoster();
    setAyrilmaKorumasi(false);
    setKaydetIkonu(QStringLiteral("check"));
    // `urunSonucu` has nothing to wait for, so its result is wrapped as an already finished task.
    kaydedici([this](UrunAlanlari a) { return Kit::hazirSonuc(urunSonucu(a)); });
}

void UrunDialog::bandiGoster()
{
    const QDateTime simdi = QDateTime::currentDateTime();
    // The test `>= 1` mirrors the `m < 1` in `bitisBandi`, and both get the same moment, so colour
    // and words agree. If one limit moves, the other must follow.
    static_cast<BitisBandi*>(bant_)->goster(MusteriUrunleri::kalanGun(bitis_, simdi) >= 1, MusteriUrunleri::bitisBandi(bitis_, simdi));
}

// A picked day is the product's at midnight; the end's banner follows it.
QCoro::Task<std::optional<QDate>> UrunDialog::tarihSec(bool bitis, QDate gun)
{
    TarihSeciciAyarlari a;
    a.baslangic = gun;
    a.ilk = QDate(2000, 1, 1);
    a.son = QDate(2100, 1, 1);
    // Nothing once the dialog is gone (its picker closes with it).
    const std::optional<QDate> secilen = co_await Kit::sahipli(this, ::tarihSec(a));
    // A cancelled picker changes neither the dates nor the map.
    if (!secilen) co_return std::nullopt;
    // Midnight at the start of the day: picking tomorrow at 15:00 leaves 9 hours, which is 0 days
    // and a red banner, while the day after leaves 33 hours and shows 1 day.
    const QDateTime t(*secilen, QTime(0, 0), Qt::LocalTime);
    (bitis ? bitis_ : baslangic_) = t;
    // The map is what the dialog returns, so the picked date has to be written there as well as
    // into the member the banner reads.
    harita_.insert(bitis ? "bitisTarihi" : "baslangicTarihi", MusteriUrunleri::tarihMetni(t));
    if (bitis) bandiGoster();
    co_return *secilen;
}

KayitSonucu UrunDialog::urunSonucu(const UrunAlanlari& a)
{
    // Written ahead of the test, so a refused save leaves the empty name in the dialog's own copy
    // until the next attempt.
    harita_.insert("urunAdi", a.ad);
    if (a.ad.isEmpty()) {
        // The message goes to the page that opened the dialog, or to the dialog itself when no
        // page was given or it has been destroyed; the `QPointer` turns null in that case.
        if (SnackBar* b = (sayfa_ ? sayfa_.data() : static_cast<SayfaTabani*>(this))->bildir(Tema::Palet::uyariZemin, QStringLiteral("Ürün adı boş olamaz!")))
            b->goster(4000);
        return KayitSonucu::basarisiz(QString());
    }
    // `_urunDialog` receives this map as the `JsonNesne` it awaits from `dialogAc`.
    return KayitSonucu::basarili(QVariant::fromValue(harita_));
}
