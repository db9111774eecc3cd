/*
 * Shows one account's statement: balance banner, action buttons, period chips, totals and the list
 * of movements. A load asks for the account's statement without naming a period and stores
 * balance, currency and movements; yansit() then works out the chosen period from them, so
 * changing the period sends no request. Actions that may alter the movements wait for their page
 * or dialog and then call yeniden(), which loads again and remembers the keyboard focus. The
 * exports work on the same stored movements and period.
 */
#include "pages/cariler/cari.ekstre.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/arkaplan/arka.plan.h"
#include "library/bicim/bakiye.gosterimi.h"
#include "library/gezinme/navigator.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/kit/kart.paneli.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/dolu.kutu.h"
#include "library/widgets/tarih.secici.h"
#include "pages/cariler/cari.ekstre.hesap.h"
#include "pages/cariler/cari.ekstre.model.h"
#include "pages/cariler/cari.mahsup.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The movements on a white card with rounded corners; the rows paint themselves.
class EkstreListesi : public QListView {
public:
    // The viewport must not fill itself, or its square background would show in the card's rounded
    // corners.
    explicit EkstreListesi(QWidget* parent) : QListView(parent) { viewport()->setAutoFillBackground(false); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // The inner scope ends this painter before the base class opens its own on the same
            // viewport; a widget takes one active painter at a time.
            QPainter p(viewport());
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath yol;
            yol.addRoundedRect(QRectF(viewport()->rect()), 10, 10);
            p.fillPath(yol, Tema::Palet::kart);
        }
        QListView::paintEvent(e);
    }
};

// Builds a caption with a value label under it. The label goes back through deger, which must not
// be null, so that yansit() can fill it in later; the parent owns both.
QWidget* ekstreOzeti(const QString& baslik, const QColor& renk, QLabel** deger, const QString& ad, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(Tema::etiket(baslik, 12, Tema::Palet::ikincil, w));
    *deger = Tema::etiket(QString(), 15, renk, w, ad, true);
    l->addWidget(*deger);
    return w;
}

}  // namespace

CariEkstre::CariEkstre(std::optional<EntCari> cari, bool ayriSayfa, QWidget* parent)
    : SayfaTabani(QStringLiteral("Cari Ekstre"), parent), cari_(std::move(cari)), ayriSayfa_(ayriSayfa)
{
    setObjectName(QStringLiteral("cariEkstre"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Tema::Palet::zemin);
    setPalette(pal);
    // Comes before everything below, because yansit() uses the buttons, labels and model without
    // checking them.
    ekraniKur();
    // A reload hides the list while it runs; the keyboard goes back where it was.
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        // odak_ has to survive the loading state and is used up by the state that follows it.
        if (d == Durum::Yukleniyor) return;
        // Cleared as it is read, so a later load cannot bring back an older focus.
        QWidget* o = std::exchange(odak_, nullptr);
        // After a failed load, or when the widget has been hidden or disabled meanwhile, the focus
        // stays where it is.
        if (d != Durum::Icerik || !o || !o->isVisible() || !o->isEnabled()) return;
        // Not when something else came on top meanwhile.
        if (rotasiUstte()) o->setFocus(Qt::OtherFocusReason);
    });
    // With an account the first load runs once the page is on screen; without one the page
    // waits for a pick.
    if (cari_) yukleyiciKur();
    else durumGoster(Durum::Bos);
    // Without an account this sets only the title and hides the exports; with one it shows the
    // fields as they stand until the load calls it again.
    yansit();
}

CariEkstre::~CariEkstre() = default;

QString CariEkstre::sembol() const { return BakiyeGosterimi::sembol(doviz_); }

// A missing account, a missing name and an empty name all lead to the general title.
QString CariEkstre::baslikMetni() const
{
    const QString unvan = cari_ ? cari_->unvan.value_or(QString()) : QString();
    return unvan.isEmpty() ? QStringLiteral("Cari Ekstre") : unvan;
}

// With no account the pick button is the place to start; once there is one, no widget is named.
QWidget* CariEkstre::ilkOdak() const { return cari_ ? nullptr : cariSecButonu_; }

void CariEkstre::ekraniKur()
{
    pdfButonu_ = eylemEkle(QStringLiteral("picture_as_pdf"), QStringLiteral("PDF / Yazdır"), QStringLiteral("pdf"));
    connect(pdfButonu_, &QToolButton::clicked, this, [this] { _pdf(); });
    excelButonu_ = eylemEkle(QStringLiteral("table_view"), QStringLiteral("Excel'e Aktar"), QStringLiteral("excel"));
    connect(excelButonu_, &QToolButton::clicked, this, [this] { _excel(); });
    QToolButton* sec = eylemEkle(QStringLiteral("search"), QStringLiteral("Cari Seç"), QStringLiteral("cariSecEylem"));
    connect(sec, &QToolButton::clicked, this, [this] { _cariSec(); });

    // Pushed over another page its opener gives it the shared app bar, which shows the title.
    if (!ayriSayfa_) {
        // Inside the home shell: the shell names the page; the account and the actions stand here.
        auto* bar = new QWidget(this);
        auto* bl = new QHBoxLayout(bar);
        bl->setContentsMargins(16, 8, 8, 0);
        // Made only in this branch; yansit() tests baslik_ to choose between this label and the
        // page's own title.
        baslik_ = Tema::etiket(QStringLiteral("Cari Ekstre"), 18, Tema::Palet::birincil, bar, QStringLiteral("ekstreBaslik"), true);
        bl->addWidget(baslik_, 1);
        bl->addWidget(eylemSatiri());
        eylemSatiri()->show();
        ustDuzen()->addWidget(bar);
    }

    bosDurumuKur();
    setIcerik(icerikGovde());
}

// Sets up what the page shows while no account is picked. Its button is kept in cariSecButonu_,
// which ilkOdak() hands out.
void CariEkstre::bosDurumuKur()
{
    setBosGorunum(QStringLiteral("Ekstre için cari seçin."), QStringLiteral("receipt_long"));
    setBosEylemi(QStringLiteral("Cari Seç"), [this] { _cariSec(); });
    cariSecButonu_ = bosEylemiButonu();
    cariSecButonu_->setObjectName(QStringLiteral("cariSec"));
    cariSecButonu_->setIcon(Ikon::icon(QStringLiteral("search"), Tema::Palet::kart, 18));
    cariSecButonu_->setDefault(true);
}

// Builds the content from top to bottom and fills the members that yansit() writes to. The texts
// stay empty here; the figures come only from there.
QWidget* CariEkstre::icerikGovde()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("ekstreIcerik"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 12, 12, 0);
    l->setSpacing(10);

    // The balance banner: a diagonal gradient of the theme's two blues.
    auto* bant = new DoluKutu(Tema::Palet::birincil, 14, w);
    bant->setGecis(Tema::Palet::birincil, Tema::Palet::ikinci);
    bant->setObjectName(QStringLiteral("bakiyeBandi"));
    auto* bl = new QHBoxLayout(bant);
    bl->setContentsMargins(18, 14, 18, 14);
    auto* sol = new QVBoxLayout;
    sol->setSpacing(4);
    sol->addWidget(Tema::etiket(QStringLiteral("Güncel Bakiye"), 13, Qt::white, bant));
    donemSonu_ = Tema::etiket(QString(), 13, Qt::white, bant, QStringLiteral("donemSonu"));
    sol->addWidget(donemSonu_);
    sol->addStretch(1);
    bl->addLayout(sol, 1);
    auto* sag = new QVBoxLayout;
    sag->setSpacing(2);
    bakiyeMetni_ = Tema::etiket(QString(), 24, Qt::white, bant, QStringLiteral("bakiye"), true);
    bakiyeMetni_->setAlignment(Qt::AlignRight);
    bakiyeDurumu_ = Tema::etiket(QString(), 13, Qt::white, bant, QStringLiteral("bakiyeDurumu"));
    bakiyeDurumu_->setAlignment(Qt::AlignRight);
    sag->addWidget(bakiyeMetni_);
    sag->addWidget(bakiyeDurumu_);
    bl->addLayout(sag);
    l->addWidget(bant);

    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    // Rights and the registered opener are read once, while the page is built: without either the
    // buttons are not made at all, and a later change does not bring them into an open page.
    if (Yetkiler::yazar(u"kasa") && SayfaBaglantilari::tahsilatOdeme) {
        auto* t = Kit::cizgiliButon(QStringLiteral("call_received"), QStringLiteral("Tahsilat"), Tema::Palet::tahsilat,
                                          QStringLiteral("tahsilat"), w);
        auto* o = Kit::cizgiliButon(QStringLiteral("call_made"), QStringLiteral("Ödeme"), Tema::Palet::tehlikeVurgu,
                                          QStringLiteral("odeme"), w);
        connect(t, &QPushButton::clicked, this, [this] { tahsilatOdeme(true); });
        connect(o, &QPushButton::clicked, this, [this] { tahsilatOdeme(false); });
        butonlar->addWidget(t);
        butonlar->addWidget(o);
    }
    if (Yetkiler::yazar(u"cari")) {
        auto* m = Kit::cizgiliButon(QStringLiteral("compare_arrows"), QStringLiteral("Cari Mahsup"), Tema::Palet::mahsup,
                                          QStringLiteral("cariMahsup"), w);
        connect(m, &QPushButton::clicked, this, [this] {
            // The dialog needs an account to work on, and the page can exist without one.
            if (cari_) _popup(new CariMahsup(*cari_, true));
        });
        butonlar->addWidget(m);
    }
    butonlar->addStretch(1);
    l->addLayout(butonlar);

    // Period row, scrolling sideways when narrow.
    auto* donem = new QWidget;
    auto* dl = new QHBoxLayout(donem);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(8);
    aralikCipi_ = new QPushButton(Ikon::icon(QStringLiteral("date_range"), Tema::Palet::birincil, 18), QString(), donem);
    aralikCipi_->setObjectName(QStringLiteral("aralik"));
    aralikCipi_->setCursor(Qt::PointingHandCursor);
    Tema::rolVer(aralikCipi_, QStringLiteral("cip"));
    connect(aralikCipi_, &QPushButton::clicked, this, [this] { _aralikSec(); });
    dl->addWidget(aralikCipi_);
    for (const HizliAralik::Secenek& s : HizliAralik::secenekler()) {
        auto* c = new QPushButton(s.etiket, donem);
        c->setObjectName(QStringLiteral("hizli_") + s.kod);
        // yansit() reads this code back to find out whether the chip matches the current period.
        c->setProperty("kod", s.kod);
        c->setCheckable(true);
        c->setCursor(Qt::PointingHandCursor);
        Tema::rolVer(c, QStringLiteral("cip"));
        // The code is copied into the handler, since s does not outlive the loop.
        connect(c, &QPushButton::clicked, this, [this, kod = s.kod] { _hizliAralik(kod); });
        hizliCipler_.push_back(c);
        dl->addWidget(c);
    }
    dl->addStretch(1);
    auto* kaydirma = new QScrollArea(w);
    // Only the chips are Tab stops; the scroller shows nothing to stop at.
    kaydirma->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of donem, which was created without a parent.
    kaydirma->setWidget(donem);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Measured only now that the chips are in the row; the extra 14 px leave room for the sideways
    // scroll bar.
    kaydirma->setFixedHeight(donem->sizeHint().height() + 14);
    // The chips sit on the page's background.
    kaydirma->viewport()->setAutoFillBackground(false);
    donem->setAutoFillBackground(false);
    l->addWidget(kaydirma);

    auto* ozetler = new QHBoxLayout;
    ozetler->setSpacing(24);
    // Kept as a whole, unlike the two totals after it, because yansit() hides caption and value
    // together.
    devirOzet_ = ekstreOzeti(QStringLiteral("Devir"), Tema::Palet::notr, &devirMetni_, QStringLiteral("devir"), w);
    ozetler->addWidget(devirOzet_);
    ozetler->addWidget(ekstreOzeti(QStringLiteral("Borç"), BakiyeGosterimi::kirmizi, &borcMetni_, QStringLiteral("borc"), w));
    ozetler->addWidget(ekstreOzeti(QStringLiteral("Alacak"), BakiyeGosterimi::yesil, &alacakMetni_, QStringLiteral("alacak"), w));
    ozetler->addStretch(1);
    l->addLayout(ozetler);

    auto* cizgi = new QFrame(w);
    cizgi->setFrameShape(QFrame::NoFrame);
    Tema::rolVer(cizgi, QStringLiteral("ayirici"));
    l->addWidget(cizgi);

    // The order of the pages counts: yansit() picks 0 for the "no movements" text and 1 for the
    // list.
    listeYeri_ = new QStackedWidget(w);
    auto* hareketYok = Tema::etiket(QStringLiteral("Hareket yok."), 14, Tema::Palet::ikincil, listeYeri_,
                                         QStringLiteral("hareketYok"));
    hareketYok->setAlignment(Qt::AlignCenter);
    listeYeri_->addWidget(hareketYok);
    liste_ = new EkstreListesi(listeYeri_);
    liste_->setObjectName(QStringLiteral("hareketler"));
    model_ = new EkstreModel(this);
    liste_->setModel(model_);
    // A view does not own its delegate, so the list is given as the parent that deletes it.
    liste_->setItemDelegate(new EkstreDelegate(liste_));
    // Lets the view measure one row and use that height for all, which matters with very long
    // statements. The delegate therefore has to give every row the same height.
    liste_->setUniformItemSizes(true);
    liste_->setFrameShape(QFrame::NoFrame);
    // Sends mouse moves without a pressed button too, which hover effects in the rows depend on.
    liste_->setMouseTracking(true);
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto tikla = [this](const QModelIndex& i) {
        // A row for which the model names no movement does not react.
        if (const EntCariHareket* h = model_->hareket(i.row())) _hareketDetay(*h);
    };
    connect(liste_, &QListView::clicked, this, tikla);
    // Enter on the keyboard; a double click already ran the single click.
    connect(liste_, &QListView::activated, this, [tikla](const QModelIndex& i) {
        if (QApplication::mouseButtons() == Qt::NoButton) tikla(i);
    });
    listeYeri_->addWidget(liste_);
    l->addWidget(listeYeri_, 1);
    return w;
}

// Brings the widgets in line with cari_, aralik_ and the last load. It sends no request and can be
// repeated at will, so whoever changes one of these calls it afterwards.
void CariEkstre::yansit()
{
    if (baslik_) baslik_->setText(baslikMetni());
    else setBaslik(baslikMetni());
    excelButonu_->setVisible(cari_.has_value());
    pdfButonu_->setVisible(cari_.has_value());
    // From here on the figures need an account; title and export buttons are already right.
    if (!cari_) return;
    const QString s = sembol();
    const QDate bugun = QDate::currentDate();
    // Everything about the period comes from this one result: carried-over balance, totals,
    // closing balance and the rows to list.
    const EkstreHesap::Donem d = EkstreHesap::hesapla(tumHareketler_, aralik_, bugun);

    // The balance from the server, whatever period is chosen; the period's own closing balance is
    // the line set below.
    bakiyeMetni_->setText(BakiyeGosterimi::tutar(bakiye_, s));
    bakiyeDurumu_->setText(BakiyeGosterimi::durum(bakiye_).metin);
    // Without a period there is no separate closing balance to name; one end is enough to show it.
    donemSonu_->setVisible(aralik_.baslangic || aralik_.bitis);
    donemSonu_->setText(EkstreHesap::donemSonuMetni(d.sonu(), s));

    aralikCipi_->setText(_aralikMetni());
    for (QPushButton* c : std::as_const(hizliCipler_)) {
        // Set from the period and not from the click: a checkable chip toggles itself, so clicking
        // the selected one again would otherwise leave it unchecked.
        const bool secili = _hizliSecili(c->property("kod").toString());
        c->setChecked(secili);
    }
    // Only a period with a start has something before it to carry over.
    devirOzet_->setVisible(aralik_.baslangic.has_value());
    devirMetni_->setText(BakiyeGosterimi::isaretli(d.devir, s));
    borcMetni_->setText(BakiyeGosterimi::isaretli(d.borc, s));
    alacakMetni_->setText(BakiyeGosterimi::isaretli(d.alacak, s));

    // With a start date the list is shown even when the period has no movements, since the model
    // is then also given that date and the carried-over balance.
    const bool bosListe = d.satirlar.isEmpty() && !aralik_.baslangic;
    // d.satirlar holds positions in tumHareketler_, not movements. They fit only the list they
    // were worked out from, so whenever tumHareketler_ is replaced, yansit() has to run again.
    model_->ayarla(&tumHareketler_, d.satirlar,
                   aralik_.baslangic ? std::optional(aralik_.baslangic->date()) : std::nullopt, d.devir, doviz_);
    listeYeri_->setCurrentIndex(bosListe ? 0 : 1);
}

// Called once, with the first account: from the constructor, or from _yukleCari() when the page
// started empty. An account without an id is requested as 0.
void CariEkstre::yukleyiciKur()
{
    // The load reads the account at its start, so a later pick loads the account picked.
    SayfaTabani::yukleyici([this] { return KasaServis().cariEkstre(cari_ ? cari_->id.value_or(0) : 0); },
                           [this](CariEkstreSonuc s) {
                               // A statement that failed is said, not shown as an empty one.
                               if (s.hata) {
                                   // Returns before anything is stored, so balance and movements
                                   // of the last good load stay as they were.
                                   setHataMetni(*s.hata);
                                   return Durum::Hata;
                               }
                               bakiye_ = s.bakiye;
                               doviz_ = s.doviz;
                               tumHareketler_ = std::move(s.hareketler);
                               // The new figures are in place before the content state is
                               // reported.
                               yansit();
                               return Durum::Icerik;
                           });
}

void CariEkstre::yenile() { yeniden(); }

void CariEkstre::yeniden()
{
    // Only a widget inside the content is worth remembering, as that is the part hidden by a
    // reload. A focus elsewhere, or none, stores null, and the handler in the constructor then
    // leaves the focus alone.
    QWidget* f = QApplication::focusWidget();
    odak_ = f && icerik() && icerik()->isAncestorOf(f) ? f : nullptr;
    yukle();
}

void CariEkstre::_yukleCari(EntCari cari)
{
    // Has to be read before cari_ is set, or the loader would never be installed on a page that
    // started without an account.
    const bool ilk = !cari_;
    cari_ = std::move(cari);
    if (ilk) yukleyiciKur();
    // Shows the new account's name and the export buttons at once; the figures follow when the
    // load ends.
    yansit();
    // Goes to yukle() directly: for another account no earlier focus is stored.
    yukle();
}

Kit::Gorev CariEkstre::_cariSec()
{
    // The picker is registered from outside; until that has happened the button does nothing.
    if (!SayfaBaglantilari::cariSec) co_return;
    const std::optional<EntCari> c = co_await SayfaBaglantilari::cariSec();
    // Closing the picker without a choice keeps the current account and its figures.
    if (c) _yukleCari(*c);
}

void CariEkstre::_hizliAralik(const QString& kod)
{
    const auto a = HizliAralik::aralik(kod, QDateTime::currentDateTime());
    // A code that gives no range leaves the period as it is.
    if (!a) return;
    aralik_ = *a;
    yansit();
}

bool CariEkstre::_hizliSecili(const QString& kod) const { return HizliAralik::secili(kod, aralik_, QDate::currentDate()); }

QString CariEkstre::_aralikMetni() const { return EkstreHesap::aralikMetni(aralik_, QDate::currentDate()); }

Kit::Gorev CariEkstre::_aralikSec()
{
    const AralikSeciciAyarlari a = aralikAyarlari();
    const std::optional<std::pair<QDate, QDate>> secim = co_await aralikSec(a);
    if (!secim) co_return;
    // Both ends are stored at 00:00 of their day: picking 1 to 31 March gives an end of 31 March
    // 00:00, not the last moment of that day.
    aralik_ = TarihAraligi{QDateTime(secim->first, QTime(0, 0)), QDateTime(secim->second, QTime(0, 0))};
    yansit();
}

// Opens the picker on the current period. Each missing end is filled on its own: with no period on
// 15 May it proposes 1 January to 15 May.
AralikSeciciAyarlari CariEkstre::aralikAyarlari() const
{
    const QDate bugun = QDate::currentDate();
    AralikSeciciAyarlari a;
    a.yardim = QStringLiteral("Ekstre dönemi");
    a.baslangic = aralik_.baslangic ? aralik_.baslangic->date() : QDate(bugun.year(), 1, 1);
    a.bitis = aralik_.bitis ? aralik_.bitis->date() : bugun;
    return a;
}

// Decides what a click on a movement does: open the invoice, offer deletion or just show the
// details. The movement comes by value, because a reload can replace tumHareketler_ while an alert
// is still awaited.
Kit::Gorev CariEkstre::_hareketDetay(EntCariHareket h)
{
    // Invoice rows open the invoice editor once the invoice area has registered it; until then
    // they read as any other movement.
    const bool fatura = (h.belgeTur == 1 || h.belgeTur == 3) && h.belgeId.value_or(0) > 0 && Yetkiler::gorur(u"fatura");
    // A movement without a document id counts as id 0 and, like one the user may not view, goes on
    // to the plain alert.
    if (fatura && SayfaBaglantilari::faturaOlustur) {
        _faturaAc(std::move(h));
        co_return;
    }
    // Deleting is a write: readers get the information alert.
    if (h.belgeTur == 5 && Yetkiler::yazar(u"cari")) {
        // h is moved away here, so the method must end before the alert below reads it.
        _mahsupSilSor(std::move(h));
        co_return;
    }
    co_await ShowDialogs::instance().showAlert(EkstreHesap::detayMetni(h, doviz_, sembol()),
                                               BakiyeGosterimi::belgeTurMetni(h.belgeTur));
}

Kit::Gorev CariEkstre::_faturaAc(EntCariHareket h)
{
    if (!SayfaBaglantilari::faturaOlustur) co_return;
    SayfaBaglantilari::FaturaAcilisi acilis;
    acilis.faturaId = h.belgeId.value_or(0);
    // Type 3 sets the flag; type 1, the other one let through by _hareketDetay(), leaves it false.
    acilis.alis = h.belgeTur == 3;
    SayfaTabani* sayfa = SayfaBaglantilari::faturaOlustur(std::move(acilis));
    // The opener may decline by returning no page; then there is nothing to wait for or reload.
    if (!sayfa) co_return;
    co_await Kit::sayfaAc(sayfa);
    // Reloads whether or not the invoice was changed, since this page is not told.
    yeniden();
}

Kit::Gorev CariEkstre::_mahsupSilSor(EntCariHareket h)
{
    const bool sil = co_await ShowDialogs::instance().showOnay(QStringLiteral("Cari mahsubu sil"), EkstreHesap::silmeMetni(h, sembol()),
                                                               QStringLiteral("Sil"), true);
    if (!sil) co_return;
    // A movement without an id is sent as 0.
    const bool silindi = co_await KasaServis().manuelSil(h.id.value_or(0));
    if (!silindi) {
        // Nothing was deleted, so the list stays as it is and no reload follows.
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Silinemedi."));
        co_return;
    }
    bildir(Tema::Palet::basariZemin, QStringLiteral("Mahsup kaydı silindi."));
    // The balance comes from the server, so taking the row out locally would leave the banner
    // wrong.
    yeniden();
}

Kit::Gorev CariEkstre::_popup(SayfaTabani* sayfa)
{
    co_await Kit::dialogAc<bool>(sayfa, {.tamForm = true});
    yeniden();  // saved or not
}

// Opens the collection form for true and the payment form for false, then reloads without asking
// whether anything was saved.
Kit::Gorev CariEkstre::tahsilatOdeme(bool tahsilat)
{
    if (!cari_ || !SayfaBaglantilari::tahsilatOdeme) co_return;
    co_await SayfaBaglantilari::tahsilatOdeme(tahsilat, *cari_);
    yeniden();
}

Kit::Gorev CariEkstre::_excel()
{
    if (!cari_) co_return;
    // Tens of thousands of movements take a while to turn into rows: a worker does it.
    auto satirlariYap = [cari = *cari_, doviz = doviz_, tum = tumHareketler_, aralik = aralik_, bugun = QDate::currentDate()] {
        // Works only on the captured copies. The page can load another account or change its
        // period while the worker runs, and reading its members from there would race with that.
        return EkstreHesap::excelSatirlari(cari, doviz, tum, aralik, bugun);
    };
    // Named before the first wait, so that file name and rows belong to the same account even if
    // another one is picked meanwhile.
    const QString dosya = EkstreHesap::excelDosyaAdi(*cari_);
    QList<QVariantList> satirlar = co_await arkaPlanda(std::move(satirlariYap));
    co_await ExcelIslemleri::raporExcel(dosya, std::move(satirlar), EkstreHesap::excelGenislikleri(), QStringLiteral("Ekstre"));
}

Kit::Gorev CariEkstre::_pdf()
{
    if (!cari_) co_return;
    const EkstreHesap::Donem d = EkstreHesap::hesapla(tumHareketler_, aralik_, QDate::currentDate());
    QList<EntCariHareket> donem;
    donem.reserve(d.satirlar.size());
    // Turns positions into copies of the movements, in the order the period lists them.
    for (int i : d.satirlar) donem.push_back(tumHareketler_.at(i));
    // A missing end is passed on as no date, so a period open on one side stays open in the
    // document.
    const std::optional<QDate> bas = aralik_.baslangic ? std::optional(aralik_.baslangic->date()) : std::nullopt;
    const std::optional<QDate> bit = aralik_.bitis ? std::optional(aralik_.bitis->date()) : std::nullopt;
    // The carried-over balance goes along because the movements before the start are not in donem.
    co_await BelgePdf::ekstreGoster(*cari_, std::move(donem), bas, bit, sembol(), d.devir);
}
