/*
 * Builds and runs the page on which a quote is written: customer, currency and rate, price list,
 * lines, totals, and a side panel for the rest. The quote itself lives in durum_; the input
 * handlers pass changes to it, and its degisti signal leads to goster(), which writes the state
 * back into the widgets. The constructor therefore makes the state object first, then the body and
 * the panel, and only then loads or prepares a quote. Picking, editing a line, saving and printing
 * are coroutines that wait for a dialog or a service and then hand any result to the state.
 */
#include "pages/teklifler/teklif.ekle.guncelle.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/kit/enter.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/grafik/akis.duzeni.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/tarih.secici.h"
#include "library/widgets/textbox.widget.h"
#include "pages/teklifler/teklif.hesap.h"
#include "pages/teklifler/teklif.kalem.dialog.h"
#include "pages/teklifler/teklif.kalem.modeli.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace TeklifHesap;

// Window width in pixels below which ikilileriDiz() stacks the currency and rate boxes: 769 stacks
// them, 770 keeps them side by side.
constexpr int mobilGenislik = 770;
// Both ekBilgileriAc() and resizeEvent() place the side panel from this width, so the two agree.
constexpr int panelGenisligi = 360;
const QColor acikYesil(0xA5, 0xD6, 0xA7);

// Makes a label in the given text role. The plain format keeps customer and quote data from being
// read as markup: a text holding "<b>" shows those very characters.
QLabel* teklifEtiketi(const QString& metin, Tema::MetinRolu rol, QWidget* ust = nullptr)
{
    auto* l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    Tema::uygula(l, rol);
    return l;
}

QIcon tIkon(const QString& ad, const QColor& renk = Tema::Palet::ikincil, int boy = 20)
{
    return Ikon::icon(ad, renk, boy);
}

}  // namespace

// Ends on one of two paths: if the state has a quote to load, the loader fetches it and its result
// decides between content and error; otherwise a new quote is prepared and shown at once. The
// title passed to the base is a start value that goster() replaces with the state's own.
TeklifEkleGuncelle::TeklifEkleGuncelle(std::optional<EntTeklif> teklif, bool teklifKopyalama, QWidget* parent)
    : DuzenlemeSayfasi(QStringLiteral("Teklif Oluştur"), parent)
{
    setObjectName(QStringLiteral("teklifEkleGuncelle"));
    durum_ = new TeklifEkleGuncelleDurum(std::move(teklif), teklifKopyalama, this);
    // Every way out asks, with nothing changed too; "Evet" drops the work.
    setAyrilmaSorusu(QStringLiteral("Fişi kaydetmediniz. Çıkış yapmak istiyor musunuz?"));
    setYuzenKaydet(QStringLiteral("Kaydet"), QStringLiteral("check"));
    kaydetButonu()->setMinimumWidth(140);
    setKaydedici([this] { return kaydetIs(); });
    // The prefix typed in the panel goes to the company settings however the page is left.
    connect(this, &DuzenlemeSayfasi::kaydetmedenCikildi, durum_, &TeklifEkleGuncelleDurum::fisNoOnEkiniGonder);
    // The deep bottom margin lets the last section scroll clear of the floating save button.
    if (govde()) govde()->setAyarlar({.maxGenislik = 760, .bosluk = QMargins(16, 16, 16, 96)});

    // Connected before the state is asked to load or prepare anything, so that no signal it sends
    // then is missed.
    connect(durum_, &TeklifEkleGuncelleDurum::degisti, this, &TeklifEkleGuncelle::goster);
    // goster() leaves the rate box alone. Its text is set from code only through this signal, so a
    // refresh does not write over a rate being typed.
    connect(durum_, &TeklifEkleGuncelleDurum::kurYazildiMetin, this, [this](const QString& m) { kurMetni_.setText(m); });
    connect(durum_, &TeklifEkleGuncelleDurum::bildirim, this, [this](const QColor& renk, const QString& m) { bildir(renk, m); });

    govdeKur();
    panel_ = ekBilgilerKur();

    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        // Nothing to save or print while the quote is not on the page (loading, or its load failed).
        kaydetButonu()->setVisible(d == Durum::Icerik && durum_->yazar() && !ekBilgilerAcik());
        if (d == Durum::Hata) durumGoster(Durum::Hata, QStringLiteral("Teklif yüklenemedi."));
        for (QWidget* w : {static_cast<QWidget*>(ekBilgilerButonu_), static_cast<QWidget*>(onay_), static_cast<QWidget*>(yazdirButonu_)})
            w->setEnabled(d == Durum::Icerik);
        // A loaded quote takes the keyboard when it was left on the route around it while loading:
        // there Escape would close the page past the leave question.
        if (d == Durum::Icerik) {
            QWidget* f = QApplication::focusWidget();
            // No focus at all, focus on the page itself, or focus on a widget that holds the page
            // counts as left outside. Focus on any other widget, such as a field of the page,
            // stays where it is.
            if (!f || f == this || f->isAncestorOf(this))
                if (QWidget* ilk = ilkOdak(); ilk && ilk->isVisible()) ilk->setFocus(Qt::OtherFocusReason);
        }
    });
    if (durum_->yuklenecek()) {
        yukleyici([d = durum_] { return d->getir(); },
                  [this](TeklifEkleGuncelleDurum::Yuklenen y) {
                      QString hata;
                      // The fetched data is moved into the state object, which answers whether it
                      // could be taken. When hata comes back empty, the error text is not set
                      // here.
                      if (durum_->yuklendi(std::move(y), hata)) return Durum::Icerik;
                      if (!hata.isEmpty()) setHataMetni(hata);
                      return Durum::Hata;
                  });
        // Nothing on the page reloads the quote (see yenile).
        if (yenileButonu()) yenileButonu()->hide();
    } else {
        // The quote is prepared first, then written into the fields, and only then is the page
        // marked as content. The durumDegisti handler above shows the save button and places the
        // focus in that state, and by then the fields hold their values.
        durum_->yeniTeklifHazirla();
        goster();
        durumGoster(Durum::Icerik);
        durum_->kurGetir(false);
    }
    // Runs on both paths. The drop-down first shows what is known at the time; ayarlariGoster()
    // makes it again once the number of lists differs.
    durum_->fiyatListeleriniYukle();
    // Has to stay behind govdeKur() and ekBilgilerKur(), because it walks through the widgets
    // those two make.
    if (!durum_->yazar()) saltOkunurKur();
}

// Turns the finished page into a view for the case that yazar() is false. The price list drop-down
// is absent here because ayarlariGoster() can make it anew at a later time and sets its enabled
// state itself.
void TeklifEkleGuncelle::saltOkunurKur()
{
    setSaltOkunur(true);
    onay_->hide();
    // The model's card function and the delete area both read this flag, so it has to change
    // before the rows are refreshed in the next step.
    kalemDuzenlenir_ = false;
    model_->gorunumYenile();
    liste_->setSaltOkunur(true);
    for (QWidget* w : std::initializer_list<QWidget*>{musteriAlani_, doviz_, kur_, arama_, bosKalem_}) w->setEnabled(false);
    // Drops the hint about dragging rows that kalemListesiKur() set.
    liste_->setToolTip(QString());
    // The panel's fields are shown, not changed; "Tamam" still closes it.
    for (QWidget* w : panel_->findChildren<QWidget*>()) {
        if (w->objectName() == QLatin1String("panelTamam")) continue;
        // Only these kinds are picked out. Disabling a container such as the scroll area would
        // disable its children with it, "Tamam" included.
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<TextBoxWidget*>(w)) w->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving, the pickers, printing

QCoro::Task<KayitSonucu> TeklifEkleGuncelle::kaydetIs()
{
    // The save shortcut in keyPressEvent() does not look at whether the button is visible, so the
    // button's conditions are tested again. The empty text leaves the failure without a message of
    // its own.
    if (durum() != Durum::Icerik || !durum_->yazar()) co_return KayitSonucu::basarisiz(QString());
    // The rate box may still hold the keyboard with a rate not yet taken.
    if (kur_->editor()->hasFocus()) durum_->kurKutusuBirakildi(kurMetni_.text());
    // Asked only after the rate above has reached the state. The save shortcut does not move the
    // focus, so the box's own onFocusChange has not run by then, and the check would otherwise see
    // the older rate.
    const QString eksik = durum_->eksikler();
    if (!eksik.isEmpty()) {
        // Nothing was sent: the button is free again while the alert says what is missing.
        uyar(eksik);
        co_return KayitSonucu::basarisiz(QString());
    }
    // The service has told of a refusal; the page stays open with its data.
    const std::optional<bool> tamam = co_await Kit::bekle(durum_->kaydet());
    // An empty optional also compares unequal to true, so a missing answer and a false one both
    // end as a failure.
    if (tamam != true) co_return KayitSonucu::basarisiz(QString());
    co_return KayitSonucu::basarili(true).bildirimle(QStringLiteral("Teklif başarıyla kaydedildi!"));
}

// kaydetIs() starts this without awaiting it, so the save attempt ends while the alert is still
// open. The text is therefore taken by value: a reference to the caller's local string would
// dangle once that caller has returned.
Kit::Gorev TeklifEkleGuncelle::uyar(QString metin)
{
    co_await ShowDialogs::instance().showAlert(metin, QStringLiteral("Uyarı"));
}

// Opens the customer picker through a slot that is filled elsewhere. With the slot empty, or
// without the right to write, a tap does nothing; an empty answer from the picker leaves the
// present customer in place.
Kit::Gorev TeklifEkleGuncelle::musteriSec()
{
    if (!durum_->yazar() || !SayfaBaglantilari::cariSec) co_return;
    const std::optional<EntCari> c = co_await SayfaBaglantilari::cariSec();
    if (c) durum_->musteriSecildi(*c);
}

// Hands the typed text to the stock picker and adds the chosen records as lines. Enter in the
// search box and the box's own search action both come here.
Kit::Gorev TeklifEkleGuncelle::stokAra()
{
    if (!durum_->yazar() || !SayfaBaglantilari::stokSec) co_return;
    const std::optional<QList<EntStok>> secilen = co_await SayfaBaglantilari::stokSec(aramaMetni_.text());
    // Emptied once the picker has answered, whether or not something was chosen, so the next
    // search starts fresh.
    aramaMetni_.clear();
    if (secilen) durum_->stoklariEkle(*secilen);
}

Kit::Gorev TeklifEkleGuncelle::yazdir()
{
    // Prints what the state object holds at this moment, saved or not. The temporary printing
    // object survives the wait, since it lives to the end of the whole co_await expression.
    co_await YazdirmaIslemleri().yazdir(durum_->teklif(), durum_->detaylar(), durum_->cari(), false);
}

void TeklifEkleGuncelle::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the side panel first; then it is the kit's way out, through the question.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && ekBilgilerAcik()) {
        // Accepted, so the key does not travel on to a parent that would treat it as the way out
        // of the page.
        event->accept();
        ekBilgileriAc(false);
        return;
    }
    // Compares with the platform's own save shortcut, such as Ctrl+S, instead of a fixed key.
    if (event->matches(QKeySequence::Save)) {
        event->accept();
        kaydet();
        return;
    }
    DuzenlemeSayfasi::keyPressEvent(event);
}

// Names the field that gets the keyboard first. The customer box is read-only but can still hold
// the focus, so Enter or Space opens the picker from there without the mouse.
QWidget* TeklifEkleGuncelle::ilkOdak() const
{
    return musteriAlani_ ? musteriAlani_->editor() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Side panel

bool TeklifEkleGuncelle::ekBilgilerAcik() const
{
    // The pointer test covers calls made before the constructor has the panel. isVisible() is also
    // false while the page itself is hidden, so an open panel on a hidden page counts as closed.
    return panel_ && panel_->isVisible();
}

// Opens or closes the side panel. Opening refreshes its fields from the state, places it and moves
// the keyboard into it; closing undoes this in turn and hands the prefix on. "Tamam" and Escape
// both close through here.
void TeklifEkleGuncelle::ekBilgileriAc(bool ac)
{
    if (ac) {
        ekBilgileriGoster();
        // The panel is in no layout, so its place is worked out by hand: on a page 1000 pixels
        // wide it starts at x = 640 and ends at the right edge. resizeEvent() skips a hidden
        // panel, so the size may have changed since the last opening.
        panel_->setGeometry(width() - panelGenisligi, 0, panelGenisligi, height());
        panel_->show();
        panel_->raise();
        kaydetButonu()->hide();  // the panel covers the page's bottom right
        tarih_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Asked before hide(), because hiding a widget takes the focus away from its children and the
    // answer would then be no.
    const bool icindeydi = panel_->isAncestorOf(QApplication::focusWidget());
    panel_->hide();
    // Evaluated after the panel is hidden, with the same conditions as the durumDegisti handler: a
    // page still loading or without the right to write keeps the button away.
    kaydetButonu()->setVisible(durum() == Durum::Icerik && durum_->yazar());
    // While the prefix is typed only setOnEk() runs; passing it on waits for the panel to close or
    // for the page to be left unsaved.
    durum_->fisNoOnEkiniGonder();
    // The keyboard returns to the button that opened the panel, but only if it was inside; focus
    // held elsewhere is not pulled away.
    if (icindeydi) ekBilgilerButonu_->setFocus(Qt::OtherFocusReason);
}

Kit::Gorev TeklifEkleGuncelle::tarihSec()
{
    if (!durum_->yazar()) co_return;
    const EntTeklif& t = durum_->teklif();
    // The stored time is turned into local time before its date is taken. A quote stored as 22:30
    // UTC is at 01:30 of the next day in a UTC+3 zone, and the picker has to start on that day.
    // Without a valid date it starts on today.
    const QDate bas = t.eklemeTarihi && t.eklemeTarihi->isValid() ? t.eklemeTarihi->zaman.toLocalTime().date() : QDate::currentDate();
    const TarihSeciciAyarlari ayar{.baslangic = bas, .ilk = QDate(2000, 1, 1), .son = QDate(2100, 1, 1), .yardim = QStringLiteral("Teklif Tarihi Seç")};
    // The leading :: calls the free function. The bare name would find this member instead, which
    // takes no arguments.
    const std::optional<QDate> gun = co_await ::tarihSec(ayar);
    if (gun) durum_->setTarih(*gun);
}

// ---------------------------------------------------------------------------------------------
// Building the page

void TeklifEkleGuncelle::govdeKur()
{
    // The app bar's actions.
    ekBilgilerButonu_ = eylemEkle(QStringLiteral("more_vert"), QStringLiteral("Ek Bilgiler"), QStringLiteral("ekBilgiler"));
    onay_ = eylemEkle(QStringLiteral("check_circle_outline"), QStringLiteral("Onayla"), QStringLiteral("onay"));
    yazdirButonu_ = eylemEkle(QStringLiteral("print"), QStringLiteral("Yazdır"), QStringLiteral("yazdir"));
    // These two are given white 24 pixel icons once and for all. The approval button gets its icon
    // in goster(), because there it depends on the quote.
    ekBilgilerButonu_->setIcon(tIkon(QStringLiteral("more_vert"), Qt::white, 24));
    yazdirButonu_->setIcon(tIkon(QStringLiteral("print"), Qt::white, 24));
    connect(ekBilgilerButonu_, &QToolButton::clicked, this, [this] { ekBilgileriAc(true); });
    connect(onay_, &QToolButton::clicked, durum_, &TeklifEkleGuncelleDurum::onayDegistir);
    connect(yazdirButonu_, &QToolButton::clicked, this, [this] { yazdir(); });

    // Customer.
    musteriAlani_ = new TextBoxWidget({.labelText = QStringLiteral("Müşteri Ünvan"),
                                       .hintText = QStringLiteral("Müşteri seçmek için dokunun (listede + ile yeni cari ekleyebilirsiniz)"),
                                       .prefixIcon = tIkon(QStringLiteral("person")),
                                       .suffixIcon = [] {
                                           auto* l = new QLabel;
                                           l->setPixmap(Ikon::pixmap(QStringLiteral("search"), Tema::Palet::ikincil, 20));
                                           return l;
                                       }()});
    musteriAlani_->setObjectName(QStringLiteral("musteriKutusu"));
    // The name is not typed here; musteriGoster() writes it from the chosen record.
    musteriAlani_->lineEdit()->setReadOnly(true);
    musteriAlani_->lineEdit()->setCursor(Qt::PointingHandCursor);
    // The box is a picker: a click, Enter or Space opens it.
    Kit::dokununca(musteriAlani_->lineEdit(), [this] { musteriSec(); });
    musteriOzeti_ = new QWidget;
    musteriOzeti_->setObjectName(QStringLiteral("musteriOzeti"));
    // The layout attaches itself to the widget passed as its parent, and musteriGoster() gets it
    // back through layout() to refill it.
    new AkisDuzeni(12, 6, musteriOzeti_);
    bolumEkle({.baslik = QStringLiteral("Müşteri"), .ikon = tIkon(QStringLiteral("person"), Tema::Palet::birincil)}, {musteriAlani_, musteriOzeti_});

    // Currency, rate, price list.
    doviz_ = new NewDropdownWidget({QStringLiteral("2"), QStringLiteral("Dolar")},
                                   {{QStringLiteral("1"), QStringLiteral("TL")}, {QStringLiteral("2"), QStringLiteral("Dolar")}},
                                   [this](const SecenekModel& s) { durum_->dovizSecildi(s.kod.toInt()); });
    doviz_->setObjectName(QStringLiteral("dovizTuru"));
    auto* kurSag = new QWidget;
    // A fixed slot for the refresh button and the spinner, of which ayarlariGoster() shows one at
    // most. The rate box keeps its inner width when they change places.
    kurSag->setFixedSize(32, 32);
    auto* ksl = new QHBoxLayout(kurSag);
    ksl->setContentsMargins(0, 0, 0, 0);
    ksl->setSpacing(0);
    kurButonu_ = new QToolButton(kurSag);
    kurButonu_->setObjectName(QStringLiteral("guncelKur"));
    kurButonu_->setToolTip(QStringLiteral("Güncel Kuru Getir"));
    kurButonu_->setIcon(tIkon(QStringLiteral("refresh"), Tema::Palet::birincil));
    kurButonu_->setAutoRaise(true);
    kurButonu_->setFixedSize(32, 32);
    kurButonu_->setCursor(Qt::PointingHandCursor);
    connect(kurButonu_, &QToolButton::clicked, durum_, &TeklifEkleGuncelleDurum::guncelKurGetir);
    kurGostergesi_ = new DaireselGosterge(kurSag, 18);
    kurGostergesi_->setObjectName(QStringLiteral("kurGostergesi"));
    kurGostergesi_->hide();
    ksl->addWidget(kurButonu_);
    ksl->addWidget(kurGostergesi_);
    // The state hears of the rate twice: with each change of the text, and again with the text as
    // it stands on a focus change. The second is what kaydetIs() repeats when the box still has
    // the focus.
    kur_ = new TextBoxWidget({.labelText = QStringLiteral("Döviz Kuru"),
                              .controller = &kurMetni_,
                              .prefixIcon = tIkon(QStringLiteral("currency_exchange")),
                              .suffixIcon = kurSag,
                              .selectAll = true,
                              .onChanged = [this](const QString& t) { durum_->kurYazildi(t); },
                              .onFocusChange = [this](const QString& t) { durum_->kurKutusuBirakildi(t); }});
    kur_->setObjectName(QStringLiteral("dovizKuru"));
    auto* ikiliKutu = new QWidget;
    // Kept as a member of the general box type, because ikilileriDiz() turns its direction between
    // row and column.
    ikili_ = new QBoxLayout(QBoxLayout::LeftToRight, ikiliKutu);
    ikili_->setContentsMargins(0, 0, 0, 0);
    ikili_->setSpacing(12);
    ikili_->addWidget(doviz_, 1);
    ikili_->addWidget(kur_, 1);
    auto* listeKutusu = new QWidget;
    listeKutusu->setObjectName(QStringLiteral("fiyatListesiKutusu"));
    auto* lkl = new QVBoxLayout(listeKutusu);
    lkl->setContentsMargins(0, 0, 0, 0);
    lkl->setSpacing(4);
    // The note is alone in its box for now. ayarlariGoster() finds this layout through the note's
    // parent and inserts the drop-down above it.
    fiyatListesiNotu_ = teklifEtiketi(QString(), Tema::MetinRolu::Ikincil);
    fiyatListesiNotu_->setObjectName(QStringLiteral("fiyatListesiNotu"));
    lkl->addWidget(fiyatListesiNotu_);
    bolumEkle({.baslik = QStringLiteral("Teklif Ayarları"), .ikon = tIkon(QStringLiteral("settings"), Tema::Palet::birincil)},
              {ikiliKutu, listeKutusu});

    // Lines.
    arama_ = new TextBoxWidget({.controller = &aramaMetni_,
                                .aramaKutusu = true,
                                .onSubmit = [this](const QString&) { stokAra(); },
                                .aramaOnayla = [this] { stokAra(); },
                                .aramaIpucu = QStringLiteral("Stok arayıp ekleyin..")});
    arama_->setObjectName(QStringLiteral("stokArama"));
    bosKalem_ = new QPushButton(tIkon(QStringLiteral("add"), Tema::Palet::birincil), QStringLiteral("Boş kalem ekle"));
    bosKalem_->setObjectName(QStringLiteral("bosKalem"));
    bosKalem_->setProperty("rol", QStringLiteral("text"));
    bosKalem_->setCursor(Qt::PointingHandCursor);
    connect(bosKalem_, &QPushButton::clicked, this, [this] { bosKalemEkle(); });
    auto* bosSatir = new QWidget;
    auto* bsl = new QHBoxLayout(bosSatir);
    bsl->setContentsMargins(0, 0, 0, 0);
    bsl->addWidget(bosKalem_);
    bsl->addStretch(1);
    // Made inside the page: the line list shows or hides it before the section takes it.
    kalemYok_ = teklifEtiketi(QStringLiteral("Henüz kalem yok. Yukarıdan stok arayıp ekleyin."), Tema::MetinRolu::Bos, this);
    kalemYok_->setObjectName(QStringLiteral("kalemYok"));
    kalemYok_->setAlignment(Qt::AlignCenter);
    kalemYok_->setMinimumHeight(64);
    kalemListesiKur();
    bolumEkle({.baslik = QStringLiteral("Kalemler"), .ikon = tIkon(QStringLiteral("list"), Tema::Palet::birincil)},
              {arama_, bosSatir, kalemYok_, liste_});

    // Totals.
    QList<QWidget*> satirlar;
    // Builds one row with the name on the left and the amount on the right, and returns the
    // amount's label for toplamlariGoster() to fill. The rows gather in satirlar in the order of
    // the calls, which is their order on the page.
    const auto toplamSatiri = [&satirlar](const QString& ad, const QString& metin, bool vurgu) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        QLabel* e = teklifEtiketi(metin, vurgu ? Tema::MetinRolu::KartBasligi : Tema::MetinRolu::Govde);
        QLabel* d = teklifEtiketi(QString(), vurgu ? Tema::MetinRolu::KartBasligi : Tema::MetinRolu::Govde);
        d->setObjectName(ad);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (vurgu) {
            // One font for both labels, so the name and the amount of the grand total match in
            // size and weight.
            QFont f = Tema::yazi(d->font(), Tema::pikselBoyu(Tema::MetinRolu::SayfaBasligi), QFont::Bold);
            d->setFont(f);
            e->setFont(f);
        }
        l->addWidget(e);
        l->addStretch(1);
        l->addWidget(d);
        satirlar.append(w);
        return d;
    };
    araToplam_ = toplamSatiri(QStringLiteral("araToplam"), QStringLiteral("Ara Toplam"), false);
    kdvToplam_ = toplamSatiri(QStringLiteral("kdvToplam"), QStringLiteral("KDV"), false);
    genelToplam_ = toplamSatiri(QStringLiteral("genelToplam"), QStringLiteral("Genel Toplam"), true);
    tlToplam_ = toplamSatiri(QStringLiteral("tlToplam"), QStringLiteral("TL Toplam"), false);
    bolumEkle({.aralik = 8}, satirlar);
}

// Builds the panel as a direct child of the page, outside the sections, and leaves it hidden until
// ekBilgileriAc() places it. The text boxes are reached later through their controllers, which is
// why no pointers to them are kept.
QWidget* TeklifEkleGuncelle::ekBilgilerKur()
{
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("ekBilgilerPaneli"));
    p->setProperty("rol", QStringLiteral("kart"));
    // The panel lies over the sections, so its styled background has to be painted for them not to
    // show through.
    p->setAttribute(Qt::WA_StyledBackground);
    p->hide();
    auto* dis = new QVBoxLayout(p);
    dis->setContentsMargins(0, 0, 0, 0);
    auto* kaydirma = new QScrollArea(p);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    dis->addWidget(kaydirma);
    auto* ic = new QWidget;
    kaydirma->setWidget(ic);
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(16, 16, 16, 16);
    l->setSpacing(12);
    l->addWidget(teklifEtiketi(QStringLiteral("Ek Bilgiler"), Tema::MetinRolu::SayfaBasligi));

    l->addWidget(teklifEtiketi(QStringLiteral("Teklif Tarihi"), Tema::MetinRolu::KartBasligi));
    tarih_ = new QPushButton(tIkon(QStringLiteral("calendar_today"), Tema::Palet::birincil), QString());
    tarih_->setObjectName(QStringLiteral("teklifTarihi"));
    tarih_->setProperty("rol", QStringLiteral("outlined"));
    tarih_->setCursor(Qt::PointingHandCursor);
    connect(tarih_, &QPushButton::clicked, this, [this] { tarihSec(); });
    l->addWidget(tarih_);

    l->addWidget(teklifEtiketi(QStringLiteral("Fiş No"), Tema::MetinRolu::KartBasligi));
    fisNoMetni_ = teklifEtiketi(QString(), Tema::MetinRolu::Govde);
    fisNoMetni_->setObjectName(QStringLiteral("fisNo"));
    l->addWidget(fisNoMetni_);

    // Filled here once and left out of ekBilgileriGoster(), so a refresh does not replace a prefix
    // that is being typed.
    onEkMetni_.setText(durum_->onEk());
    auto* onEk = new TextBoxWidget({.labelText = QStringLiteral("Fiş No Ön Eki (tüm teklifler için)"),
                                    .controller = &onEkMetni_,
                                    .prefixIcon = tIkon(QStringLiteral("sell")),
                                    .onChanged = [this](const QString& t) { durum_->setOnEk(t); }});
    onEk->setObjectName(QStringLiteral("fisNoOnEk"));
    l->addWidget(onEk);
    auto* olusturan = new TextBoxWidget({.labelText = QStringLiteral("Teklif Oluşturan"),
                                         .controller = &olusturanMetni_,
                                         .prefixIcon = tIkon(QStringLiteral("person")),
                                         .onChanged = [this](const QString& t) { durum_->setOlusturan(t); }});
    olusturan->setObjectName(QStringLiteral("teklifOlusturan"));
    l->addWidget(olusturan);
    auto* sartlar = new TextBoxWidget({.labelText = QStringLiteral("Şartlar / Açıklama"),
                                       .minLines = 4,
                                       .maxLines = 10,
                                       .controller = &sartlarMetni_,
                                       .prefixIcon = tIkon(QStringLiteral("notes")),
                                       .onChanged = [this](const QString& t) { durum_->setSartlar(t); }});
    sartlar->setObjectName(QStringLiteral("sartlar"));
    l->addWidget(sartlar);
    auto* varsayilanlar = new QHBoxLayout;
    auto* getir = new QPushButton(tIkon(QStringLiteral("download"), Tema::Palet::birincil), QStringLiteral("Varsayılanı Getir"));
    getir->setObjectName(QStringLiteral("varsayilaniGetir"));
    auto* yap = new QPushButton(tIkon(QStringLiteral("save"), Tema::Palet::birincil), QStringLiteral("Varsayılan Yap"));
    yap->setObjectName(QStringLiteral("varsayilanYap"));
    for (QPushButton* b : {getir, yap}) {
        b->setProperty("rol", QStringLiteral("text"));
        b->setCursor(Qt::PointingHandCursor);
        varsayilanlar->addWidget(b);
    }
    varsayilanlar->addStretch(1);
    connect(getir, &QPushButton::clicked, durum_, &TeklifEkleGuncelleDurum::varsayilaniGetir);
    connect(yap, &QPushButton::clicked, durum_, &TeklifEkleGuncelleDurum::varsayilanYap);
    l->addLayout(varsayilanlar);
    proforma_ = new QCheckBox(QStringLiteral("Proforma Fatura"));
    proforma_->setObjectName(QStringLiteral("proforma"));
    // clicked is sent for the user's action only. The setChecked() calls in ekBilgileriGoster()
    // would set off toggled, and showing the state would then write to it again.
    connect(proforma_, &QCheckBox::clicked, durum_, &TeklifEkleGuncelleDurum::setProforma);
    kdv_ = new QCheckBox(QStringLiteral("KDV Gözüksün"));
    kdv_->setObjectName(QStringLiteral("kdvGozuksun"));
    connect(kdv_, &QCheckBox::clicked, durum_, &TeklifEkleGuncelleDurum::setKdvGozuksun);
    l->addWidget(proforma_, 0, Qt::AlignLeft);
    l->addWidget(kdv_, 0, Qt::AlignLeft);
    auto* tamam = new QPushButton(tIkon(QStringLiteral("check"), Qt::white), QStringLiteral("Tamam"));
    tamam->setObjectName(QStringLiteral("panelTamam"));
    tamam->setProperty("rol", QStringLiteral("fab"));
    tamam->setCursor(Qt::PointingHandCursor);
    connect(tamam, &QPushButton::clicked, this, [this] { ekBilgileriAc(false); });
    l->addWidget(tamam);
    l->addStretch(1);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Showing the state

void TeklifEkleGuncelle::goster()
{
    // Runs again with every degisti signal, so each step below replaces what it showed before
    // instead of adding to it.
    setBaslik(durum_->baslik());
    // Only the value 1 counts as approved; any other shows the outlined tick.
    const bool onayli = durum_->teklif().fisOnayDurum == 1;
    onay_->setIcon(onayli ? tIkon(QStringLiteral("check_circle"), acikYesil, 24) : tIkon(QStringLiteral("check_circle_outline"), Qt::white, 24));
    onay_->setToolTip(onayli ? QStringLiteral("Onaylandı") : QStringLiteral("Onayla"));
    musteriGoster();
    ayarlariGoster();
    kalemleriGoster();
    toplamlariGoster();
    ekBilgileriGoster();
}

void TeklifEkleGuncelle::musteriGoster()
{
    const EntCari& cari = durum_->cari();
    // A customer without a title is treated as none chosen: the box is empty and the summary below
    // it stays hidden.
    const QString unvan = cari.unvan.value_or(QString());
    musteriAlani_->setValue(unvan);
    QLayout* l = musteriOzeti_->layout();
    // takeAt() gives up the layout item but does not delete its widget, so both are deleted here.
    // Taking from the front until null comes back empties the layout whatever its length.
    while (QLayoutItem* it = l->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    const QList<OzetOgesi> ogeler = unvan.isEmpty() ? QList<OzetOgesi>{} : musteriOzeti(cari);
    for (const OzetOgesi& o : ogeler) {
        auto* w = new QWidget(musteriOzeti_);
        w->setObjectName(QStringLiteral("ozetOgesi"));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        auto* i = new QLabel(w);
        i->setPixmap(Ikon::pixmap(o.ikon, Tema::Palet::ikincil, 16));
        QLabel* t = teklifEtiketi(o.metin, Tema::MetinRolu::Ikincil, w);
        h->addWidget(i);
        h->addWidget(t);
        l->addWidget(w);
    }
    musteriOzeti_->setVisible(!ogeler.isEmpty());
}

void TeklifEkleGuncelle::ayarlariGoster()
{
    // The codes "1" for TL and "2" for dollar have to match the options given in govdeKur(), whose
    // handler turns the code into the number for dovizSecildi().
    doviz_->setValue(durum_->dolar() ? SecenekModel{QStringLiteral("2"), QStringLiteral("Dolar")}
                                     : SecenekModel{QStringLiteral("1"), QStringLiteral("TL")});
    // While a rate is being fetched the spinner takes the button's place, which also keeps a
    // second request from being clicked.
    kurButonu_->setVisible(!durum_->kurYukleniyor() && durum_->yazar());
    kurGostergesi_->setVisible(durum_->kurYukleniyor());

    // The offered lists change once they arrive: the drop-down is made again with them.
    QList<SecenekModel> secenekler{{QStringLiteral("0"), QStringLiteral("Yok (stok kartı fiyatı)")}};
    // The first entry stands as long as the chosen id is not among the lists, for instance before
    // they have arrived. Only the display falls back; the state's choice is not touched here.
    SecenekModel secili = secenekler.first();
    const std::optional<qint64> seciliId = durum_->seciliListeId();
    for (const EntFiyatListesi& l : durum_->fiyatListeleri()) {
        secenekler.append({QString::number(l.id), fiyatListesiEtiketi(l)});
        if (seciliId && l.id == *seciliId) secili = secenekler.last();
    }
    // The cast relies on govdeKur() giving the note's parent a QVBoxLayout; the two have to change
    // together.
    auto* kutu = static_cast<QVBoxLayout*>(fiyatListesiNotu_->parentWidget()->layout());
    // The number of entries decides: 1 before the lists arrive, 4 with three of them. With an
    // equal count the widget is kept and only takes the selection.
    if (!fiyatListesi_ || fiyatListesi_->items().size() != secenekler.size()) {
        // Noted before the delete, so the new drop-down can take over the keyboard from the old
        // one.
        const bool odakta = fiyatListesi_ && fiyatListesi_->hasFocus();
        // On the first run the pointer is null and delete does nothing. Later it also removes the
        // old widget from the layout, which frees the place at the top for the new one.
        delete fiyatListesi_;
        fiyatListesi_ = new NewDropdownWidget(secili, secenekler,
                                              [this](const SecenekModel& s) {
                                                  const qint64 id = s.kod.toLongLong();
                                                  // The code "0" of the first entry becomes an empty
                                                  // optional, while "7" becomes list 7. Text that is
                                                  // no number converts to 0 and so also means no list.
                                                  durum_->fiyatListesiSecildi(id >= 1 ? std::optional<qint64>(id) : std::nullopt);
                                              },
                                              NewDropdownAyarlari{.label = QStringLiteral("Fiyat Listesi")});
        fiyatListesi_->setObjectName(QStringLiteral("fiyatListesi"));
        fiyatListesi_->setEnabled(durum_->yazar());
        kutu->insertWidget(0, fiyatListesi_);
        // The rate's refresh button comes with the rate, before the list.
        setTabOrder(kur_->editor(), kurButonu_);
        // A newly made widget joins the end of the tab chain, so the order has to be set again
        // after each rebuild.
        setTabOrder(kurButonu_, fiyatListesi_);
        if (odakta) fiyatListesi_->setFocus();
    } else {
        fiyatListesi_->setValue(secili);
    }
    fiyatListesiNotu_->setText(durum_->fiyatListesiNotu());
}

void TeklifEkleGuncelle::toplamlariGoster()
{
    const EntTeklif& t = durum_->teklif();
    const bool dolar = durum_->dolar();
    // Writes an amount followed by the sign of its currency. The callers pass 0 for a total that
    // has no value yet, so a new quote shows zeros instead of blanks.
    const auto yaz = [](QLabel* l, double d, bool dolarla) { l->setText(Islemler::fiyatFormat(d) + (dolarla ? QStringLiteral(" $") : QStringLiteral(" ₺"))); };
    yaz(araToplam_, t.toplam.value_or(0), dolar);
    yaz(kdvToplam_, t.kdvToplam.value_or(0), dolar);
    yaz(genelToplam_, t.genelToplam.value_or(0), dolar);
    // Passes false whatever the quote's currency is, so this row carries ₺ even when the three
    // above it carry $.
    yaz(tlToplam_, t.tlToplam.value_or(0), false);
}

void TeklifEkleGuncelle::ekBilgileriGoster()
{
    const EntTeklif& t = durum_->teklif();
    // Without a valid date the present moment is shown. This affects the button's text only; the
    // quote's own date is not set here.
    const QDateTime tarih = t.eklemeTarihi && t.eklemeTarihi->isValid() ? t.eklemeTarihi->zaman : QDateTime::currentDateTime();
    if (tarih_) tarih_->setText(Islemler::tarihFormat(tarih));
    if (fisNoMetni_) fisNoMetni_->setText(durum_->fisNo());
    // A box being typed in already holds the text it has just passed to the state. Leaving equal
    // text alone keeps the refresh from disturbing the typing.
    const auto koy = [](TextController& c, const QString& m) {
        if (c.text() != m) c.setText(m);
    };
    koy(olusturanMetni_, t.teklifOlusturan.value_or(QString()));
    koy(sartlarMetni_, t.fisAciklama.value_or(QString()));
    if (proforma_) proforma_->setChecked(t.teklifTuru == 2);
    // A quote that stores no choice counts as ticked.
    if (kdv_) kdv_->setChecked(t.kdvAlanlariGozuksun.value_or(true));
}

void TeklifEkleGuncelle::ikilileriDiz()
{
    QWidget* pencere = window();
    // The width of the whole window decides, not that of the page, which may be narrower than its
    // window.
    const bool mobil = (pencere ? pencere->width() : width()) < mobilGenislik;
    ikili_->setDirection(mobil ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void TeklifEkleGuncelle::resizeEvent(QResizeEvent* event)
{
    DuzenlemeSayfasi::resizeEvent(event);
    ikilileriDiz();
    // An open panel has to follow the right edge and the height by hand, as no layout does it. A
    // hidden one is placed when it opens.
    if (panel_ && panel_->isVisible()) panel_->setGeometry(width() - panelGenisligi, 0, panelGenisligi, height());
}

// ---------------------------------------------------------------------------------------------
// The lines

void TeklifEkleGuncelle::kalemListesiKur()
{
    model_ = new TeklifKalemModeli(this);
    // Reads kalemDuzenlenir_ through this at each call instead of copying it, so the change made
    // by saltOkunurKur() reaches the cards.
    model_->setKart([this](const TeklifSatiri& s) { return TeklifKalem::kart(s, kalemDuzenlenir_); });
    liste_ = new SatirListesi(this);
    liste_->setObjectName(QStringLiteral("kalemler"));
    auto* delegate = new ListeKartDelegate(liste_);
    // Where a row's buttons and handle are: the delegate's layout of that row.
    const auto yer = [this, delegate](const QRect& r, const QModelIndex& i) { return delegate->yerlesim(r, i, liste_); };
    // A tap, Enter or Space opens the line ("Düzenle" too); "Sil" and Delete ask; the handle drags.
    liste_->kur(model_, delegate,
                SatirEylemleri<TeklifSatiri>{
                    .ac = [this](const TeklifSatiri& s) { kalemDuzenle(s.sira); },
                    .sil = [this](const TeklifSatiri& s) { durum_->satirSil(s.sira); },
                    .soru = [](const TeklifSatiri&) {
                        return SilmeSorusu{.baslik = QStringLiteral("Uyarı"),
                                           .mesaj = QStringLiteral("Seçilen satırı silmek istediğinize emin misiniz?"),
                                           .evetHayir = true};
                    },
                    // The list gives the row the line ends on; the state takes the gap it goes into.
                    .tasi = [this](const TeklifSatiri& s, int hedef) { durum_->tasi(s.sira, hedef > s.sira ? hedef + 1 : hedef); },
                    .silYeri = [this, yer](const QRect& r, const QModelIndex& i) {
                        // The delete button is taken to be the last item on the card's right side;
                        // a new item added behind it would become the delete area.
                        const QList<QRectF> sag = yer(r, i).sagOgeler;
                        // An empty rectangle leaves the row without a delete area, both when the
                        // lines may not be edited and when the card has no items on the right.
                        return kalemDuzenlenir_ && !sag.isEmpty() ? sag.last().toAlignedRect() : QRect();
                    },
                    .silYeriSorar = true,
                    .tutamak = [yer](const QRect& r, const QModelIndex& i) { return yer(r, i).avatar.toAlignedRect(); },
                });
    // Lets the view measure one row for all of them, which holds only while the cards have equal
    // height.
    liste_->setUniformItemSizes(true);
    liste_->setFrameShape(QFrame::NoFrame);
    // Turns off selection only. The view still has a current row, which kalemleriGoster() reads
    // and restores.
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setToolTip(QStringLiteral("Satırı tutamağından sürükleyin ya da Alt+↑ / Alt+↓ ile taşıyın"));
    // One list inside the page's scrolling, as high as its rows; without lines the hint stands in.
    liste_->setBoyuSatirlarca(kalemYok_);
}

void TeklifEkleGuncelle::kalemleriGoster()
{
    const QList<EntTeklifDetay>& detaylar = durum_->detaylar();
    QList<TeklifSatiri> satirlar;
    satirlar.reserve(detaylar.size());
    // Each row carries its index as sira, by which the row actions address the line. After a
    // deletion or a move the rows are numbered anew here, so sira keeps matching the state's list.
    for (int i = 0; i < detaylar.size(); ++i) satirlar.append({i, durum_->dolar(), detaylar.at(i)});
    // A price or a total changed: the keyboard stays on its row.
    const int guncel = liste_->currentIndex().row();
    model_->setKayitlar(std::move(satirlar));
    // row() is -1 when there was no current row, and the old row may be gone: with row 2 current
    // and two lines left, nothing is set.
    if (guncel >= 0 && guncel < model_->rowCount()) liste_->setCurrentIndex(model_->index(guncel, 0));
}

// Opens the line at index in its dialog and puts the answer back at the same index; an empty
// answer changes nothing. With five lines the indexes 0 to 4 pass the check, while -1 or 5 end it
// quietly.
Kit::Gorev TeklifEkleGuncelle::kalemDuzenle(int index)
{
    if (!durum_->yazar() || index < 0 || index >= durum_->detaylar().size()) co_return;
    const std::optional<EntTeklifDetay> d = co_await TeklifKalemDialog::ac(durum_->detaylar().at(index));
    if (d) durum_->satiriGuncelle(index, *d);
}

Kit::Gorev TeklifEkleGuncelle::bosKalemEkle()
{
    const int yeni = durum_->bosKalemEkle();
    // A negative index means that there is no new line to open. The dialog is started without
    // being awaited, so this coroutine ends while it is still open.
    if (yeni >= 0) kalemDuzenle(yeni);
    // Nothing above is awaited, so this statement alone makes the body a coroutine, which the
    // return type calls for.
    co_return;
}
