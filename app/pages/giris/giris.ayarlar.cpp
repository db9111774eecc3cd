/*
 * Shows the stored server addresses as cards and lets the user add, activate and delete them. The
 * constructor reads the settings map into ayarlar_ and its address array into liste_. Each change
 * edits liste_ and then calls yenidenCiz, which rebuilds the cards in the same order, so a card's
 * row is also its index in liste_. Clicks, keys and the row menu all end in etkinYap or sil. The
 * add dialog returns its fields as a map to servisAdresiEkle, and ayarlariKaydet puts liste_ back
 * into ayarlar_ before storing it.
 */
#include "pages/giris/giris.ayarlar.h"

#include "library/kit/satir.tusu.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/sayfa.app.bar.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/textbox.widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These keys name the fields both in the stored JSON and in the map the add dialog returns.
// Changing one would make entries already stored unreadable here.
constexpr auto kListe = "SERVIS_ADRESLERI";
constexpr auto kAd = "ADI";
constexpr auto kAdres = "SERVIS_ADRESI";
constexpr auto kAktif = "AKTIFLIK";

QPushButton* onayButonu(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setProperty("rol", QStringLiteral("fab"));
    b->setIcon(Ikon::icon(QStringLiteral("check"), Qt::white, 24));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(56, 56);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(QStringLiteral("Kaydet"));
    b->setDefault(true);
    return b;
}

// Leaves 16 pixels to the right and bottom edges: on a 400 by 600 page the 56 pixel button goes to
// (328, 528). It lies outside any layout, so it must be placed again on each resize, and raise()
// keeps it above the page's content.
void sagAltaKoy(QWidget* fab, QWidget* sayfa)
{
    fab->move(sayfa->width() - fab->width() - 16, sayfa->height() - fab->height() - 16);
    fab->raise();
}

// The "Servis adresi ekle" row: a flat, focusable row with a forward arrow at its right.
class EkleSatiri : public QPushButton {
public:
    EkleSatiri(const QString& metin, QWidget* parent) : QPushButton(parent), metin_(metin)
    {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(79);
        // The text is painted by hand and never given to QPushButton, so a screen reader needs it
        // set here.
        setAccessibleName(metin);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Focus gets the stronger tint (24 of 255) even while the mouse is over the row; hover or
        // press alone gets 12.
        if (isDown() || underMouse() || hasFocus()) p.fillRect(rect(), Tema::alfa(Tema::Palet::birincil, hasFocus() ? 24 / 255.0 : 12 / 255.0));
        p.drawPixmap(16, (height() - 24) / 2, Ikon::pixmap(QStringLiteral("add_circle_outline"), Tema::Palet::birincil, 24, devicePixelRatioF()));
        p.setFont(Tema::yazi(font(), 16, QFont::Medium));
        p.setPen(Tema::Palet::metin);
        // 56 is the 16 pixel margin, the 24 pixel icon and a gap of 16; the same width is kept
        // free for the arrow.
        p.drawText(rect().adjusted(56, 0, -56, 0), Qt::AlignVCenter | Qt::AlignLeft, metin_);
        p.drawPixmap(width() - 16 - 24, (height() - 24) / 2,
                     Ikon::pixmap(QStringLiteral("arrow_forward"), Tema::Palet::ikincil, 24, devicePixelRatioF()));
    }

private:
    QString metin_;
};

QFrame* ayirici(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setProperty("rol", QStringLiteral("ayirici"));
    f->setFixedHeight(1);
    return f;
}

}  // namespace

GirisAyarlar::GirisAyarlar(QWidget* parent) : SayfaTabani(QStringLiteral("Ayarlar"), parent)
{
    setObjectName(QStringLiteral("girisAyarlar"));

    // The page works on what it decoded from the stored text; nothing is written before a save.
    ayarlar_ = LocalStorage::instance().getMap(QString::fromLatin1(Anahtar::ayarlar)).value_or(JsonNesne());
    // A missing key or a value that is not an array leaves liste_ empty, and the page opens with
    // the add row alone.
    if (const JsonDeger* l = ayarlar_.find(kListe); l && l->isArray()) liste_ = l->toArray();

    auto* govde = new QWidget(this);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    alan_ = new QWidget(govde);
    alan_->setObjectName(QStringLiteral("adresAlani"));
    alan_->setAutoFillBackground(true);
    QPalette beyaz = alan_->palette();
    beyaz.setColor(QPalette::Window, Tema::Palet::kart);
    alan_->setPalette(beyaz);
    auto* al = new QVBoxLayout(alan_);
    al->setContentsMargins(0, 0, 0, 0);
    al->setSpacing(0);
    auto* ekle = new EkleSatiri(QStringLiteral("Servis adresi ekle"), alan_);
    ekle->setObjectName(QStringLiteral("servisAdresiEkle"));
    connect(ekle, &QPushButton::clicked, this, [this] { servisAdresiEkle(); });
    al->addWidget(ekle);
    al->addWidget(ayirici(alan_));

    ListeKartGorunum g;
    g.tekSatirMin = 67;  // every row 75 high with its margins
    g.ikiSatirMin = 67;
    liste_v_ = new ListeKartListesi(alan_, g);
    liste_v_->setObjectName(QStringLiteral("adresler"));
    liste_v_->setContextMenuPolicy(Qt::CustomContextMenu);
    liste_v_->setToolTip(QString());
    Kit::satirTusu(liste_v_, QKeySequence(Qt::Key_Delete), [this](const QModelIndex& i) { sil(i.row()); });
    // The Menu key has no mouse position, so the middle of the row stands in for it. visualRect
    // gives viewport coordinates, which menuAc expects.
    Kit::satirTusu(liste_v_, QKeySequence(Qt::Key_Menu), [this](const QModelIndex& i) { menuAc(liste_v_->visualRect(i).center()); });
    connect(liste_v_, &QWidget::customContextMenuRequested, this, &GirisAyarlar::menuAc);
    connect(liste_v_, &ListeKartListesi::kartTiklandi, this, [this](const QModelIndex& i) { etkinYap(i.row()); });
    connect(liste_v_, &ListeKartListesi::sagOgeTiklandi, this, [this](const QModelIndex& i, const QString& eylem) {
        if (eylem == QLatin1String("sil")) sil(i.row());
    });
    al->addWidget(liste_v_, 1);
    l->addWidget(alan_);
    l->addStretch(1);
    setIcerik(govde);

    kaydet_ = onayButonu(this);
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    connect(kaydet_, &QPushButton::clicked, this, &GirisAyarlar::ayarlariKaydet);

    setTabOrder(ekle, liste_v_);
    setTabOrder(liste_v_, kaydet_);
    yenidenCiz();
}

// Rebuilds every card from liste_, then restores the current row and fits the area to the new
// count. It must run after each change to liste_, or the rows and the indexes passed to etkinYap
// and sil no longer match.
void GirisAyarlar::yenidenCiz()
{
    const QIcon sunucu = Ikon::icon(QStringLiteral("dns"), Tema::Palet::birincil);
    // The tick has no eylem, unlike the delete item, whose "sil" is the name the click handler
    // compares with.
    const ListeKartSagOge tik{.ikon = Ikon::icon(QStringLiteral("check_circle")), .renk = Tema::Palet::basariZemin,
                              .ipucu = QStringLiteral("Etkin adres")};
    const ListeKartSagOge silOge{.ikon = Ikon::icon(QStringLiteral("delete_outline")), .renk = Tema::Palet::silIkonu,
                                 .ipucu = QStringLiteral("Sil"), .eylem = QStringLiteral("sil")};
    QList<ListeKart> kartlar;
    for (const JsonDeger& g : liste_) {
        QList<ListeKartSagOge> sag;
        if (g.value(kAktif).toBool()) sag.append(tik);
        sag.append(silOge);
        const JsonDeger adres = g.value(kAdres);
        const JsonDeger ad = g.value(kAd);
        kartlar.append({.ikon = sunucu,
                        .baslik = ad.isNull() ? QString() : ad.metinBicimi(),
                        .altYazi = adres.isNull() ? QString() : adres.metinBicimi(),
                        .sagWidget = sag,
                        .secili = g.value(kAktif).toBool()});
    }
    // Read before the cards are replaced, as the new set may drop the current index. It is then
    // limited to the last row: with row 3 of four entries deleted, row 2 becomes current.
    const int secili = liste_v_->currentIndex().row();
    liste_v_->kartModeli()->setKartlar(kartlar);
    if (secili >= 0 && !kartlar.isEmpty()) liste_v_->setCurrentIndex(liste_v_->model()->index(std::min<int>(secili, kartlar.size() - 1), 0));
    alaniBoyutla();
}

void GirisAyarlar::alaniBoyutla()
{
    // 80 for the add row and its divider, 75 per entry; a shorter page scrolls the entries.
    const int bos = height() - 56;  // under the app bar
    const int h = alanYuksekligi(int(liste_.size()));
    // With three entries h is 305, which a page 656 high (bos 600) shows in full; with ten h is
    // 830 and the area stops at 600. The lower bound of 80 keeps the add row visible on a very low
    // page, and min keeps it from exceeding h, as std::clamp requires. At a height of 56 or less
    // there is no room to measure against, so h is used.
    alan_->setFixedHeight(bos > 0 ? std::clamp(bos, std::min(h, 80), h) : h);
}

Kit::Gorev GirisAyarlar::servisAdresiEkle()
{
    // The coroutine pauses here until the dialog closes; an empty result means it was dropped, and
    // the list stays as it was.
    const std::optional<QVariantMap> m = co_await Kit::dialogAc<QVariantMap>(new ServisAdresiEklePage, {.genislik = 440});
    if (!m) co_return;
    JsonNesne giris;
    giris.ekle(kAd, m->value(QString::fromLatin1(kAd)).toString())
        .ekle(kAdres, m->value(QString::fromLatin1(kAdres)).toString())
        .ekle(kAktif, m->value(QString::fromLatin1(kAktif)).toBool());
    liste_.push_back(JsonDeger(std::move(giris)));
    yenidenCiz();
    // The new row exists in the model only after yenidenCiz, so it can be made current only now.
    liste_v_->setCurrentIndex(liste_v_->model()->index(int(liste_.size()) - 1, 0));
}

void GirisAyarlar::ayarlariKaydet()
{
    // Only the address list is replaced in the map, so the other settings read at opening are
    // written back with it.
    ayarlar_.insert(kListe, JsonDeger(liste_));
    LocalStorage::instance().setMap(QString::fromLatin1(Anahtar::ayarlar), ayarlar_);
    kapat();
    ShowDialogs::instance().showSnackBar(ShowDialogs::siyah, QStringLiteral("İşlem Başarılı"));
}

void GirisAyarlar::etkinYap(int index)
{
    if (index < 0 || index >= int(liste_.size())) return;
    // Clearing every entry first leaves exactly one active even if the stored list had several.
    // nesne() gives a pointer to change in place, and an element for which it is null is skipped.
    for (JsonDeger& g : liste_) {
        if (JsonNesne* n = g.nesne()) n->insert(kAktif, false);
    }
    if (JsonNesne* n = liste_[size_t(index)].nesne()) n->insert(kAktif, true);
    yenidenCiz();
}

void GirisAyarlar::sil(int index)
{
    if (index < 0 || index >= int(liste_.size())) return;
    // Checked before the erase, so deleting never takes away the active address; another one has
    // to be activated first.
    if (liste_[size_t(index)].value(kAktif).toBool()) {
        uyar(QStringLiteral("Aktif servis adresini silemezsiniz!"));
        return;
    }
    liste_.erase(liste_.begin() + index);
    yenidenCiz();
}

void GirisAyarlar::uyar(const QString& mesaj)
{
    // A dialog page hosts its own bars: this one shows on the page, over the list.
    if (SnackBar* bar = bildir(Tema::Palet::tehlikeZemin, mesaj)) bar->setObjectName(QStringLiteral("uyari"));
}

// Opens the menu for the row under pos, given in viewport coordinates; a point below the last row
// opens nothing.
void GirisAyarlar::menuAc(const QPoint& pos)
{
    const QModelIndex i = liste_v_->indexAt(pos);
    if (!i.isValid()) return;
    liste_v_->setCurrentIndex(i);
    // The row is kept as a plain number because a QModelIndex may not outlive a rebuild of the
    // cards. etkinYap and sil check its range again when the action runs.
    const int row = i.row();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("adresMenusu"));
    // popup() returns at once, so the menu has to delete itself on closing; otherwise each opening
    // would leave one more child on the page.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The page is the actions' context: an action of a menu outliving it calls nothing.
    menu->addAction(Ikon::icon(QStringLiteral("check_circle"), Tema::Palet::basariZemin, 18), QStringLiteral("Etkin yap"), this,
                    [this, row] { etkinYap(row); });
    menu->addAction(Ikon::icon(QStringLiteral("delete_outline"), Tema::Palet::silIkonu, 18), QStringLiteral("Sil"), this,
                    [this, row] { sil(row); });
    menu->popup(liste_v_->viewport()->mapToGlobal(pos));
}

// Both the area's height and the save button's place are computed from the page's size, so they
// are set again here.
void GirisAyarlar::resizeEvent(QResizeEvent* event)
{
    SayfaTabani::resizeEvent(event);
    alaniBoyutla();
    sagAltaKoy(kaydet_, this);
}

ServisAdresiEklePage::ServisAdresiEklePage(QWidget* parent)
    : KayitFormu<ServisAdresiAlanlari>(QString(), {QString(), QStringLiteral("http://")}, parent)
{
    setObjectName(QStringLiteral("servisAdresiEklePage"));
    ekle({metin(QStringLiteral("adi"), QStringLiteral("Açıklaması"), &ServisAdresiAlanlari::ad),
          metin(QStringLiteral("servisAdresi"), QStringLiteral("Servis Adresi"), &ServisAdresiAlanlari::adres)});
    // With the leave guard off, closing the form drops typed text without a question.
    setAyrilmaKorumasi(false);
    kaydetButonu()->setObjectName(QStringLiteral("onay"));
    setKaydetIkonu(QStringLiteral("check"));
    kaydedici([](ServisAdresiAlanlari a) {
        // A new entry starts inactive, so adding one never changes which address is in use. The
        // result is ready at once, since nothing is stored or sent here.
        const QVariantMap giris{{QString::fromLatin1(kAd), a.ad}, {QString::fromLatin1(kAdres), a.adres}, {QString::fromLatin1(kAktif), false}};
        return Kit::hazirSonuc(KayitSonucu::basarili(giris));
    });
}
