#include "pages/cariler/cari.ekstre.h"

#include "library/classes/bakiye.gosterimi.h"
#include "library/classes/belge.pdf.h"
#include "library/classes/dairesel.gosterge.h"
#include "library/classes/excel.islemleri.h"
#include "library/classes/navigator.h"
#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/showdialogs.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/sayfa.app.bar.h"
#include "library/widgets/tarih.secici.h"
#include "pages/cariler/cari.ekstre.hesap.h"
#include "pages/cariler/cari.ekstre.model.h"
#include "pages/cariler/cari.mahsup.h"
#include "pages/cariler/cari.ortak.h"
#include "pages/cariler/cariler.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The balance banner: a diagonal gradient of the theme's two blues.
class Bant : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, CorporateTheme::primary);
        g.setColorAt(1, CorporateTheme::secondary);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()), 14, 14);
        p.fillPath(yol, g);
    }
};

QToolButton* eylem(const QString& ikon, const QString& ipucu, const QString& ad, const QColor& renk, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(ad);
    b->setIcon(Ikon::icon(ikon, renk, 24));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    b->setFixedSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QString cipStili(bool secili)
{
    return secili ? QStringLiteral("QPushButton { background: #C5CAE9; color: #1A237E; border: 1px solid #C5CAE9; border-radius: 8px;"
                                   " padding: 6px 12px; }")
                  : QStringLiteral("QPushButton { background: white; color: #424242; border: 1px solid #BDBDBD; border-radius: 8px;"
                                   " padding: 6px 12px; } QPushButton:focus, QPushButton:hover { border-color: #1A237E; }");
}

QWidget* ozet(const QString& baslik, const QColor& renk, QLabel** deger, const QString& ad, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(CariOrtak::etiket(baslik, 12, CorporateTheme::label, w));
    *deger = CariOrtak::etiket(QString(), 15, renk, w, ad, true);
    l->addWidget(*deger);
    return w;
}

}  // namespace

CariEkstre::CariEkstre(std::optional<EntCari> cari, bool ayriSayfa, QWidget* parent) : QWidget(parent), ayriSayfa_(ayriSayfa)
{
    setObjectName(QStringLiteral("cariEkstre"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);
    ekraniKur();
    yansit();
    if (cari) _yukleCari(*cari);
}

CariEkstre::~CariEkstre() = default;

QString CariEkstre::sembol() const { return BakiyeGosterimi::sembol(doviz_); }

void CariEkstre::ekraniKur()
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    QHBoxLayout* eylemler = nullptr;
    QColor eylemRengi = Qt::white;
    if (ayriSayfa_) {
        const SayfaAppBar ab = sayfaAppBar(QStringLiteral("Cari Ekstre"), this);
        baslik_ = ab.baslik;
        eylemler = ab.duzen;
        l->addWidget(ab.bar);
    } else {
        // Inside the home shell: the shell names the page; the account and the actions stand here.
        auto* bar = new QWidget(this);
        eylemler = new QHBoxLayout(bar);
        eylemler->setContentsMargins(16, 8, 8, 0);
        baslik_ = CariOrtak::etiket(QStringLiteral("Cari Ekstre"), 18, CorporateTheme::primary, bar, QStringLiteral("baslik"), true);
        eylemler->addWidget(baslik_, 1);
        eylemRengi = CorporateTheme::primary;
        l->addWidget(bar);
    }
    baslik_->setObjectName(QStringLiteral("ekstreBaslik"));
    pdfButonu_ = eylem(QStringLiteral("picture_as_pdf"), QStringLiteral("PDF / Yazdır"), QStringLiteral("pdf"), eylemRengi, this);
    connect(pdfButonu_, &QToolButton::clicked, this, [this] { _pdf(); });
    eylemler->addWidget(pdfButonu_);
    excelButonu_ = eylem(QStringLiteral("table_view"), QStringLiteral("Excel'e Aktar"), QStringLiteral("excel"), eylemRengi, this);
    connect(excelButonu_, &QToolButton::clicked, this, [this] { _excel(); });
    eylemler->addWidget(excelButonu_);
    auto* sec = eylem(QStringLiteral("search"), QStringLiteral("Cari Seç"), QStringLiteral("cariSecEylem"), eylemRengi, this);
    connect(sec, &QToolButton::clicked, this, [this] { _cariSec(); });
    eylemler->addWidget(sec);

    govde_ = new QStackedWidget(this);
    bos_ = bosGovde();
    govde_->addWidget(bos_);
    bekle_ = new QWidget(govde_);
    auto* bl = new QVBoxLayout(bekle_);
    bl->addWidget(new DaireselGosterge(bekle_), 0, Qt::AlignCenter);
    govde_->addWidget(bekle_);
    icerik_ = icerikGovde();
    govde_->addWidget(icerik_);
    l->addWidget(govde_, 1);
}

QWidget* CariEkstre::bosGovde()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("cariYok"));
    auto* l = new QVBoxLayout(w);
    l->addStretch(1);
    auto* ikon = new QLabel(w);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("receipt_long"), QColor(0xBD, 0xBD, 0xBD), 80, devicePixelRatioF()));
    ikon->setAlignment(Qt::AlignCenter);
    l->addWidget(ikon);
    auto* m = CariOrtak::etiket(QStringLiteral("Ekstre için cari seçin."), 15, CorporateTheme::label, w);
    m->setAlignment(Qt::AlignCenter);
    l->addWidget(m);
    auto* b = new QPushButton(Ikon::icon(QStringLiteral("search"), Qt::white, 18), QStringLiteral("Cari Seç"), w);
    b->setObjectName(QStringLiteral("cariSec"));
    b->setCursor(Qt::PointingHandCursor);
    b->setDefault(true);
    connect(b, &QPushButton::clicked, this, [this] { _cariSec(); });
    l->addSpacing(12);
    l->addWidget(b, 0, Qt::AlignCenter);
    l->addStretch(2);
    return w;
}

QWidget* CariEkstre::icerikGovde()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 12, 12, 0);
    l->setSpacing(10);

    auto* bant = new Bant(w);
    bant->setObjectName(QStringLiteral("bakiyeBandi"));
    auto* bl = new QHBoxLayout(bant);
    bl->setContentsMargins(18, 14, 18, 14);
    auto* sol = new QVBoxLayout;
    sol->setSpacing(4);
    sol->addWidget(CariOrtak::etiket(QStringLiteral("Güncel Bakiye"), 13, Qt::white, bant));
    donemSonu_ = CariOrtak::etiket(QString(), 13, Qt::white, bant, QStringLiteral("donemSonu"));
    sol->addWidget(donemSonu_);
    sol->addStretch(1);
    bl->addLayout(sol, 1);
    auto* sag = new QVBoxLayout;
    sag->setSpacing(2);
    bakiyeMetni_ = CariOrtak::etiket(QString(), 24, Qt::white, bant, QStringLiteral("bakiye"), true);
    bakiyeMetni_->setAlignment(Qt::AlignRight);
    bakiyeDurumu_ = CariOrtak::etiket(QString(), 13, Qt::white, bant, QStringLiteral("bakiyeDurumu"));
    bakiyeDurumu_->setAlignment(Qt::AlignRight);
    sag->addWidget(bakiyeMetni_);
    sag->addWidget(bakiyeDurumu_);
    bl->addLayout(sag);
    l->addWidget(bant);

    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    if (Yetkiler::yazar(u"kasa") && SayfaBaglantilari::tahsilatOdeme) {
        auto* t = CariOrtak::cizgiliButon(QStringLiteral("call_received"), QStringLiteral("Tahsilat"), CariOrtak::camgobegi,
                                          QStringLiteral("tahsilat"), w);
        auto* o = CariOrtak::cizgiliButon(QStringLiteral("call_made"), QStringLiteral("Ödeme"), CariOrtak::kirmiziAccent,
                                          QStringLiteral("odeme"), w);
        connect(t, &QPushButton::clicked, this, [this] { tahsilatOdeme(true); });
        connect(o, &QPushButton::clicked, this, [this] { tahsilatOdeme(false); });
        butonlar->addWidget(t);
        butonlar->addWidget(o);
    }
    if (Yetkiler::yazar(u"cari")) {
        auto* m = CariOrtak::cizgiliButon(QStringLiteral("compare_arrows"), QStringLiteral("Cari Mahsup"), CariOrtak::morKoyu,
                                          QStringLiteral("cariMahsup"), w);
        connect(m, &QPushButton::clicked, this, [this] {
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
    aralikCipi_ = new QPushButton(Ikon::icon(QStringLiteral("date_range"), CorporateTheme::primary, 18), QString(), donem);
    aralikCipi_->setObjectName(QStringLiteral("aralik"));
    aralikCipi_->setCursor(Qt::PointingHandCursor);
    aralikCipi_->setStyleSheet(cipStili(false));
    connect(aralikCipi_, &QPushButton::clicked, this, [this] { _aralikSec(); });
    dl->addWidget(aralikCipi_);
    for (const HizliAralik::Secenek& s : HizliAralik::secenekler()) {
        auto* c = new QPushButton(s.etiket, donem);
        c->setObjectName(QStringLiteral("hizli_") + s.kod);
        c->setProperty("kod", s.kod);
        c->setCheckable(true);
        c->setCursor(Qt::PointingHandCursor);
        connect(c, &QPushButton::clicked, this, [this, kod = s.kod] { _hizliAralik(kod); });
        hizliCipler_.push_back(c);
        dl->addWidget(c);
    }
    dl->addStretch(1);
    auto* kaydirma = new QScrollArea(w);
    kaydirma->setWidget(donem);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kaydirma->setFixedHeight(donem->sizeHint().height() + 14);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    l->addWidget(kaydirma);

    auto* ozetler = new QHBoxLayout;
    ozetler->setSpacing(24);
    devirOzet_ = ozet(QStringLiteral("Devir"), CariOrtak::maviGri, &devirMetni_, QStringLiteral("devir"), w);
    ozetler->addWidget(devirOzet_);
    ozetler->addWidget(ozet(QStringLiteral("Borç"), BakiyeGosterimi::kirmizi, &borcMetni_, QStringLiteral("borc"), w));
    ozetler->addWidget(ozet(QStringLiteral("Alacak"), BakiyeGosterimi::yesil, &alacakMetni_, QStringLiteral("alacak"), w));
    ozetler->addStretch(1);
    l->addLayout(ozetler);

    auto* cizgi = new QFrame(w);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    l->addWidget(cizgi);

    listeYeri_ = new QStackedWidget(w);
    auto* hareketYok = CariOrtak::etiket(QStringLiteral("Hareket yok."), 14, CorporateTheme::label, listeYeri_,
                                         QStringLiteral("hareketYok"));
    hareketYok->setAlignment(Qt::AlignCenter);
    listeYeri_->addWidget(hareketYok);
    liste_ = new QListView(listeYeri_);
    liste_->setObjectName(QStringLiteral("hareketler"));
    model_ = new EkstreModel(this);
    liste_->setModel(model_);
    liste_->setItemDelegate(new EkstreDelegate(liste_));
    liste_->setUniformItemSizes(true);
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setMouseTracking(true);
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setStyleSheet(QStringLiteral("QListView { background: white; border-radius: 10px; }"
                                         "QListView::item:selected { background: transparent; }"));
    auto tikla = [this](const QModelIndex& i) {
        if (const EntCariHareket* h = model_->hareket(i.row())) _hareketDetay(*h);
    };
    connect(liste_, &QListView::clicked, this, tikla);
    connect(liste_, &QListView::activated, this, [tikla](const QModelIndex& i) {
        if (QApplication::mouseButtons() == Qt::NoButton) tikla(i);
    });
    listeYeri_->addWidget(liste_);
    l->addWidget(listeYeri_, 1);
    return w;
}

void CariEkstre::yansit()
{
    const QString unvan = cari_ ? cari_->unvan.value_or(QString()) : QString();
    baslik_->setText(unvan.isEmpty() ? QStringLiteral("Cari Ekstre") : unvan);
    excelButonu_->setVisible(cari_.has_value());
    pdfButonu_->setVisible(cari_.has_value());
    if (!cari_) {
        govde_->setCurrentWidget(bos_);
        return;
    }
    if (yukleniyor_) {
        govde_->setCurrentWidget(bekle_);
        return;
    }
    govde_->setCurrentWidget(icerik_);
    const QString s = sembol();
    const QDate bugun = QDate::currentDate();
    const EkstreHesap::Donem d = EkstreHesap::hesapla(tumHareketler_, aralik_, bugun);

    bakiyeMetni_->setText(BakiyeGosterimi::tutar(bakiye_, s));
    bakiyeDurumu_->setText(BakiyeGosterimi::durum(bakiye_).metin);
    donemSonu_->setVisible(aralik_.baslangic || aralik_.bitis);
    donemSonu_->setText(EkstreHesap::donemSonuMetni(d.sonu(), s));

    aralikCipi_->setText(_aralikMetni());
    for (QPushButton* c : hizliCipler_) {
        const bool secili = _hizliSecili(c->property("kod").toString());
        c->setChecked(secili);
        c->setStyleSheet(cipStili(secili));
    }
    devirOzet_->setVisible(aralik_.baslangic.has_value());
    devirMetni_->setText(BakiyeGosterimi::isaretli(d.devir, s));
    borcMetni_->setText(BakiyeGosterimi::isaretli(d.borc, s));
    alacakMetni_->setText(BakiyeGosterimi::isaretli(d.alacak, s));

    const bool bosListe = d.satirlar.isEmpty() && !aralik_.baslangic;
    model_->ayarla(&tumHareketler_, d.satirlar,
                   aralik_.baslangic ? std::optional(aralik_.baslangic->date()) : std::nullopt, d.devir, doviz_);
    listeYeri_->setCurrentIndex(bosListe ? 0 : 1);
}

QCoro::Task<void> CariEkstre::_yukleCari(EntCari cari)
{
    const int nesil = ++nesil_;
    cari_ = cari;
    yukleniyor_ = true;
    yansit();
    QPointer<CariEkstre> self(this);
    KasaServis servis;
    CariEkstreSonuc sonuc = co_await servis.cariEkstre(cari.id.value_or(0));
    if (!self || nesil != nesil_) co_return;
    bakiye_ = sonuc.bakiye;
    doviz_ = sonuc.doviz;
    tumHareketler_ = std::move(sonuc.hareketler);
    yukleniyor_ = false;
    yansit();
}

QCoro::Task<void> CariEkstre::_yenile()
{
    if (cari_) co_await _yukleCari(*cari_);
}

QCoro::Task<void> CariEkstre::_cariSec()
{
    QPointer<CariEkstre> self(this);
    const std::optional<EntCari> c = co_await Cariler::sec();
    if (!self || !c) co_return;
    co_await _yukleCari(*c);
}

void CariEkstre::_hizliAralik(const QString& kod)
{
    const auto a = HizliAralik::aralik(kod, QDateTime::currentDateTime());
    if (!a) return;
    aralik_ = *a;
    yansit();
}

bool CariEkstre::_hizliSecili(const QString& kod) const { return HizliAralik::secili(kod, aralik_, QDate::currentDate()); }

QString CariEkstre::_aralikMetni() const { return EkstreHesap::aralikMetni(aralik_, QDate::currentDate()); }

QCoro::Task<void> CariEkstre::_aralikSec()
{
    QPointer<CariEkstre> self(this);
    const AralikSeciciAyarlari a = aralikAyarlari();
    const std::optional<std::pair<QDate, QDate>> secim = co_await aralikSec(a);
    if (!self || !secim) co_return;
    aralik_ = TarihAraligi{QDateTime(secim->first, QTime(0, 0)), QDateTime(secim->second, QTime(0, 0))};
    yansit();
}

AralikSeciciAyarlari CariEkstre::aralikAyarlari() const
{
    const QDate bugun = QDate::currentDate();
    AralikSeciciAyarlari a;
    a.yardim = QStringLiteral("Ekstre dönemi");
    a.baslangic = aralik_.baslangic ? aralik_.baslangic->date() : QDate(bugun.year(), 1, 1);
    a.bitis = aralik_.bitis ? aralik_.bitis->date() : bugun;
    return a;
}

QCoro::Task<void> CariEkstre::_hareketDetay(EntCariHareket h)
{
    // Invoice rows open the invoice editor once the invoice pages exist; until then they read
    // as any other movement.
    if (h.belgeTur == 5 && Yetkiler::yazar(u"cari")) {
        co_await _mahsupSilSor(std::move(h));
        co_return;
    }
    co_await ShowDialogs::instance().showAlert(EkstreHesap::detayMetni(h, doviz_, sembol()),
                                               BakiyeGosterimi::belgeTurMetni(h.belgeTur));
}

QCoro::Task<void> CariEkstre::_mahsupSilSor(EntCariHareket h)
{
    QPointer<CariEkstre> self(this);
    const bool sil = co_await ShowDialogs::instance().showOnay(QStringLiteral("Cari mahsubu sil"), EkstreHesap::silmeMetni(h, sembol()),
                                                               QStringLiteral("Sil"), true);
    if (!self || !sil) co_return;
    KasaServis servis;
    const bool silindi = co_await servis.manuelSil(h.id.value_or(0));
    if (!self) co_return;
    if (!silindi) {
        ShowDialogs::instance().showSnackBar(ShowDialogs::kirmizi, QStringLiteral("Silinemedi."));
        co_return;
    }
    ShowDialogs::instance().showSnackBar(ShowDialogs::yesil, QStringLiteral("Mahsup kaydı silindi."));
    co_await _yenile();
}

QCoro::Task<void> CariEkstre::_popup(QWidget* sayfa)
{
    QPointer<CariEkstre> self(this);
    co_await ShowDialogs::instance().showDialogPage(sayfa);
    if (!self) co_return;
    co_await _yenile();
}

QCoro::Task<void> CariEkstre::tahsilatOdeme(bool tahsilat)
{
    if (!cari_ || !SayfaBaglantilari::tahsilatOdeme) co_return;
    QPointer<CariEkstre> self(this);
    co_await SayfaBaglantilari::tahsilatOdeme(tahsilat, *cari_);
    if (!self) co_return;
    co_await _yenile();
}

QCoro::Task<void> CariEkstre::_excel()
{
    if (!cari_) co_return;
    QList<QVariantList> satirlar = EkstreHesap::excelSatirlari(*cari_, doviz_, tumHareketler_, aralik_, QDate::currentDate());
    co_await ExcelIslemleri::raporExcel(EkstreHesap::excelDosyaAdi(*cari_), std::move(satirlar), EkstreHesap::excelGenislikleri(),
                                        QStringLiteral("Ekstre"));
}

QCoro::Task<void> CariEkstre::_pdf()
{
    if (!cari_) co_return;
    const EkstreHesap::Donem d = EkstreHesap::hesapla(tumHareketler_, aralik_, QDate::currentDate());
    QList<EntCariHareket> donem;
    donem.reserve(d.satirlar.size());
    for (int i : d.satirlar) donem.push_back(tumHareketler_.at(i));
    const std::optional<QDate> bas = aralik_.baslangic ? std::optional(aralik_.baslangic->date()) : std::nullopt;
    const std::optional<QDate> bit = aralik_.bitis ? std::optional(aralik_.bitis->date()) : std::nullopt;
    co_await BelgePdf::ekstreGoster(*cari_, std::move(donem), bas, bit, sembol(), d.devir);
}
