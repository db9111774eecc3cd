#include "pages/cariler/cariler.h"

#include "library/classes/navigator.h"
#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/showdialogs.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/sayfa.app.bar.h"
#include "library/widgets/textbox.widget.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.liste.model.h"
#include "pages/cariler/cari.mahsup.h"
#include "pages/cariler/cari.ortak.h"
#include "pages/cariler/cari.yonetim.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// An open management card: the painted head and the button groups below it. A click on the head
// closes it.
class CariKartPaneli : public QWidget {
public:
    CariKartPaneli(const CariListeModel* model, qint64 id, std::function<void()> kapat, QWidget* parent)
        : QWidget(parent), model_(model), id_(id), kapat_(std::move(kapat))
    {
        setObjectName(QStringLiteral("cariKart_%1").arg(id));
        setAttribute(Qt::WA_TranslucentBackground);
        setCursor(Qt::ArrowCursor);
        duzen_ = new QVBoxLayout(this);
        duzen_->setContentsMargins(10 + 68, CariKartDelegate::basYuksekligi - 4, 10 + 14, 4 + 10);
        duzen_->setSpacing(6);
    }

    void grup(const QString& etiket, const QList<QPushButton*>& butonlar)
    {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        auto* l = CariOrtak::etiket(etiket, 11, CorporateTheme::label, this, {}, true);
        l->setFixedWidth(58);
        satir->addWidget(l, 0, Qt::AlignTop | Qt::AlignLeft);
        for (QPushButton* b : butonlar) satir->addWidget(b);
        satir->addStretch(1);
        duzen_->addLayout(satir);
    }
    void sonButon(QPushButton* b) { duzen_->addWidget(b, 0, Qt::AlignRight); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        return duzen_->hasHeightForWidth() ? duzen_->totalHeightForWidth(w) : duzen_->totalSizeHint().height();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF kart = QRectF(rect()).adjusted(10.5, 4.5, -10.5, -4.5);
        QPainterPath yol;
        yol.addRoundedRect(kart, 10, 10);
        p.fillPath(yol, CorporateTheme::card);
        p.setPen(QPen(CorporateTheme::primary, 1.2));
        p.drawPath(yol);
        const int row = model_->satirBul(id_);
        if (row < 0) return;
        CariKartDelegate::basCiz(p, QRect(0, 0, width(), CariKartDelegate::basYuksekligi), model_->cari(row),
                                 model_->bakiye(row), true, false);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->position().y() < CariKartDelegate::basYuksekligi && kapat_) kapat_();
    }

private:
    const CariListeModel* model_;
    qint64 id_;
    std::function<void()> kapat_;
    QVBoxLayout* duzen_;
};

}  // namespace

Cariler::Cariler(int mod, QWidget* parent) : QWidget(parent), mod_(mod)
{
    setObjectName(QStringLiteral("cariler"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);
    ekraniKur();
    verileriGetir();
}

QCoro::Task<std::optional<EntCari>> Cariler::sec()
{
    const QVariant v = co_await ShowDialogs::instance().showDialogPage(new Cariler(2));
    if (!v.canConvert<EntCari>()) co_return std::nullopt;
    co_return v.value<EntCari>();
}

void Cariler::ekraniKur()
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (!yonetim()) l->addWidget(sayfaAppBar(QStringLiteral("Cari Seç"), this).bar);

    TextBoxAyarlari a;
    a.controller = &arama_;
    a.aramaKutusu = true;
    a.onSubmit = [this](const QString&) { verileriGetir(); };
    a.aramaOnayla = [this] { verileriGetir(); };
    aramaKutusu_ = new TextBoxWidget(std::move(a), this);
    aramaKutusu_->setObjectName(QStringLiteral("arama"));
    auto* ust = new QVBoxLayout;
    ust->setContentsMargins(12, 12, 12, 6);
    ust->addWidget(aramaKutusu_);
    l->addLayout(ust);

    model_ = new CariListeModel(this);
    if (yonetim()) {
        liste_ = new QListView(this);
        delegate_ = new CariKartDelegate(liste_);
        liste_->setItemDelegate(delegate_);
        liste_->setModel(model_);
        liste_->setSelectionMode(QAbstractItemView::SingleSelection);
        liste_->setFrameShape(QFrame::NoFrame);
        liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        liste_->verticalScrollBar()->setSingleStep(24);
        liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste_->setResizeMode(QListView::Adjust);
        liste_->setStyleSheet(QStringLiteral("QListView { background: transparent; } QListView::item { padding: 0; }"
                                             "QListView::item:selected { background: transparent; }"));
        liste_->viewport()->setAutoFillBackground(false);
        connect(liste_, &QListView::clicked, this, [this](const QModelIndex& i) { dokun(i.row()); });
        connect(liste_, &QListView::activated, this, [this](const QModelIndex& i) {
            // Enter opens or closes; a mouse click already did through clicked().
            if (QApplication::mouseButtons() == Qt::NoButton) dokun(i.row());
        });
    } else {
        ListeKartGorunum g;
        g.listeUstBosluk = 6;
        g.listeAltBosluk = 90;
        auto* kartlar = new ListeKartListesi(this, g);
        kartlar->setModel(model_);
        connect(kartlar, &ListeKartListesi::kartTiklandi, this, [this](const QModelIndex& i) { dokun(i.row()); });
        liste_ = kartlar;
    }
    liste_->setObjectName(QStringLiteral("cariListesi"));
    liste_->setUniformItemSizes(!yonetim());
    l->addWidget(liste_, 1);

    if (Yetkiler::yazar(u"cari")) {
        yeni_ = CariOrtak::fab(QStringLiteral("add"), QString(), CorporateTheme::primary, QStringLiteral("yeniCari"), this);
        yeni_->setToolTip(QStringLiteral("Yeni Cari"));
        connect(yeni_, &QPushButton::clicked, this, [this] { _yeniCari(); });
    }
}

void Cariler::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        aramaKutusu_->editor()->setFocus();
    }
}

QCoro::Task<void> Cariler::verileriGetir()
{
    const int nesil = ++nesil_;
    QPointer<Cariler> self(this);
    const QString aranan = arama_.text();  // sent as typed, blanks included
    CariServis servis;
    QList<EntCari> liste = co_await servis.veriListesi(aranan);
    if (!self || nesil != nesil_) co_return;
    model_->setCariler(std::move(liste));
    panelleriKur();
    if (!yonetim()) co_return;
    KasaServis kasa;
    SayiHaritasi bakiyeler = co_await kasa.cariBakiyeler();
    if (!self || nesil != nesil_) co_return;
    model_->setBakiyeler(std::move(bakiyeler));
    for (int r : model_->acikSatirlar())
        if (QWidget* w = liste_->indexWidget(model_->index(r))) w->update();
}

void Cariler::dokun(int row)
{
    if (row < 0 || row >= model_->rowCount()) return;
    if (!yonetim()) {
        yonetimDialog(model_->cari(row));
        return;
    }
    kartAc(row, !model_->acik(row));
}

void Cariler::kartAc(int row, bool ac)
{
    const QModelIndex i = model_->index(row);
    model_->setAcik(row, ac);
    if (ac) liste_->setIndexWidget(i, panel(row));
    else if (QWidget* w = liste_->indexWidget(i)) {
        liste_->setIndexWidget(i, nullptr);
        w->deleteLater();
        liste_->setFocus();
        liste_->setCurrentIndex(i);
    }
    delegate_->boyutDegisti(i);
    if (ac) liste_->scrollTo(i);
}

void Cariler::panelleriKur()
{
    if (!yonetim()) return;
    for (int r : model_->acikSatirlar()) {
        liste_->setIndexWidget(model_->index(r), panel(r));
        delegate_->boyutDegisti(model_->index(r));
    }
}

QWidget* Cariler::panel(int row)
{
    const EntCari cari = model_->cari(row);
    const qint64 id = CariListeModel::idOf(cari);
    QPointer<Cariler> self(this);
    auto* p = new CariKartPaneli(model_, id, [self, id] {
        if (!self) return;
        if (const int r = self->model_->satirBul(id); r >= 0) self->kartAc(r, false);
    }, liste_->viewport());

    auto* ekstre = CariOrtak::cizgiliButon(QStringLiteral("receipt_long"), QStringLiteral("Ekstre"), CorporateTheme::primary,
                                           QStringLiteral("ekstre"), p);
    connect(ekstre, &QPushButton::clicked, this, [this, cari] { _git(new CariEkstre(cari)); });
    QList<QPushButton*> hesap{ekstre};
    const bool cariYazar = Yetkiler::yazar(u"cari");
    if (cariYazar) {
        auto* mahsup = CariOrtak::cizgiliButon(QStringLiteral("compare_arrows"), QStringLiteral("Cari Mahsup"),
                                               CariOrtak::morKoyu, QStringLiteral("cariMahsup"), p);
        connect(mahsup, &QPushButton::clicked, this, [this, cari] { _popup(new CariMahsup(cari, true)); });
        hesap.push_back(mahsup);
    }
    static_cast<CariKartPaneli*>(p)->grup(QStringLiteral("Hesap"), hesap);
    // Collections and payments belong to the cash pages, reached through their entry point.
    if (Yetkiler::yazar(u"kasa") && SayfaBaglantilari::tahsilatOdeme) {
        auto* tahsilat = CariOrtak::cizgiliButon(QStringLiteral("call_received"), QStringLiteral("Tahsilat"),
                                                 CariOrtak::camgobegi, QStringLiteral("tahsilat"), p);
        auto* odeme = CariOrtak::cizgiliButon(QStringLiteral("call_made"), QStringLiteral("Ödeme"), CariOrtak::kirmiziAccent,
                                              QStringLiteral("odeme"), p);
        connect(tahsilat, &QPushButton::clicked, this, [this, cari] { tahsilatOdeme(true, cari); });
        connect(odeme, &QPushButton::clicked, this, [this, cari] { tahsilatOdeme(false, cari); });
        static_cast<CariKartPaneli*>(p)->grup(QStringLiteral("Kasa"), {tahsilat, odeme});
    }
    if (cariYazar) {
        auto* duzenle = new QPushButton(Ikon::icon(QStringLiteral("edit"), CariOrtak::gri700, 18),
                                        QStringLiteral("Cari Bilgilerini Düzenle"), p);
        duzenle->setObjectName(QStringLiteral("duzenle"));
        duzenle->setProperty("rol", QStringLiteral("text"));
        duzenle->setStyleSheet(QStringLiteral("color: #616161;"));
        duzenle->setCursor(Qt::PointingHandCursor);
        connect(duzenle, &QPushButton::clicked, this, [this, cari] { yonetimDialog(cari); });
        static_cast<CariKartPaneli*>(p)->sonButon(duzenle);
    }
    return p;
}

QCoro::Task<void> Cariler::yonetimDialog(std::optional<EntCari> cari)
{
    if (!yonetim()) {
        if (auto* nav = Navigator::current(); nav && cari) nav->closeRoute(this, QVariant::fromValue(*cari));
        co_return;
    }
    QPointer<Cariler> self(this);
    co_await ShowDialogs::instance().showDialogPage(new CariYonetim(cari), false, 6, 3);
    if (!self) co_return;
    co_await verileriGetir();
}

QCoro::Task<void> Cariler::_yeniCari()
{
    if (yonetim()) {
        co_await yonetimDialog(std::nullopt);
        co_return;
    }
    QPointer<Cariler> self(this);
    const QVariant v = co_await ShowDialogs::instance().showDialogPage(new CariYonetim(std::nullopt), false, 6, 3);
    if (!self || !v.canConvert<EntCari>()) co_return;
    if (auto* nav = Navigator::current()) nav->closeRoute(this, v);
}

QCoro::Task<void> Cariler::_git(QWidget* sayfa)
{
    Navigator* nav = Navigator::current();
    if (!nav) {
        delete sayfa;
        co_return;
    }
    QPointer<Cariler> self(this);
    co_await nav->push(sayfa);
    if (!self) co_return;
    co_await verileriGetir();
}

QCoro::Task<void> Cariler::_popup(QWidget* sayfa)
{
    QPointer<Cariler> self(this);
    co_await ShowDialogs::instance().showDialogPage(sayfa);
    if (!self) co_return;
    co_await verileriGetir();
}

QCoro::Task<void> Cariler::tahsilatOdeme(bool tahsilat, EntCari cari)
{
    if (!SayfaBaglantilari::tahsilatOdeme) co_return;
    QPointer<Cariler> self(this);
    co_await SayfaBaglantilari::tahsilatOdeme(tahsilat, std::move(cari));
    if (!self) co_return;
    co_await verileriGetir();
}
