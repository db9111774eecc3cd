#include "pages/ayarlar/aktif.oturumlar.h"

#include "library/classes/dairesel.gosterge.h"
#include "library/classes/navigator.h"
#include "library/classes/showdialogs.h"
#include "library/servisler/oturum/servis.oturum.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/sayfa.app.bar.h"
#include "pages/ayarlar/aktif.oturumlar.sayfa.h"
#include "pages/ayarlar/oturum.satir.model.h"

#include <QButtonGroup>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kAyirac = QStringLiteral("  ·  ");
const QColor kOnayKirmizi{0xC6, 0x28, 0x28};

QToolButton* yenileButonu(const QColor& renk, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("yenile"));
    b->setIcon(Ikon::icon(QStringLiteral("refresh"), renk, 24));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(40, 40);
    b->setAutoRaise(true);
    b->setToolTip(QStringLiteral("Yenile"));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; background: transparent; }"
                                    "QToolButton:hover, QToolButton:focus { background: rgba(%1,%2,%3,0.12); }")
                         .arg(renk.red())
                         .arg(renk.green())
                         .arg(renk.blue()));
    return b;
}

QPushButton* segmentParcasi(const QString& metin, const QString& ikon, const QString& ad, QWidget* parent)
{
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(ad);
    b->setCheckable(true);
    b->setIcon(Ikon::icon(ikon, CorporateTheme::primary, 18));
    b->setIconSize(QSize(18, 18));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

QWidget* aktifOturumlarOlustur(bool ayriSayfa)
{
    return new AktifOturumlar(ayriSayfa);
}

AktifOturumlar::AktifOturumlar(bool ayriSayfa, QWidget* parent) : QWidget(parent), ayriSayfa_(ayriSayfa)
{
    setObjectName(QStringLiteral("aktifOturumlar"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);
    ekraniKur();
    satirlariKur();

    // The desktop form of pull-to-refresh, beside the refresh button.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { _yukle(); });
    QTimer::singleShot(0, this, [this] { _yukle(); });
}

void AktifOturumlar::ekraniKur()
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    if (ayriSayfa_) {
        const SayfaAppBar ab = sayfaAppBar(QStringLiteral("Aktif Oturumlar"), this);
        QWidget* bar = ab.bar;
        QHBoxLayout* bl = ab.duzen;
        auto* yenile = yenileButonu(Qt::white, bar);
        connect(yenile, &QToolButton::clicked, this, [this] { _yukle(); });
        bl->addWidget(yenile);
        l->addWidget(bar);
    }

    auto* icerik = new QVBoxLayout;
    icerik->setContentsMargins(16, 16, 16, 8);
    icerik->setSpacing(8);
    icerik->addWidget(_ustBilgi());
    l->addLayout(icerik);

    govde_ = new QStackedWidget(this);
    auto* bekle = new QWidget(govde_);
    auto* bkl = new QVBoxLayout(bekle);
    gosterge_ = new DaireselGosterge(bekle);
    gosterge_->setObjectName(QStringLiteral("yukleniyorGostergesi"));
    bkl->addWidget(gosterge_, 0, Qt::AlignCenter);
    govde_->addWidget(bekle);

    bos_ = new QWidget(govde_);
    bos_->setObjectName(QStringLiteral("bos"));
    auto* bosl = new QVBoxLayout(bos_);
    bosl->addStretch(1);
    auto* bosIkon = new QLabel(bos_);
    bosIkon->setPixmap(Ikon::pixmap(QStringLiteral("devices"), CorporateTheme::grey, 64, devicePixelRatioF()));
    bosIkon->setAlignment(Qt::AlignCenter);
    bosl->addWidget(bosIkon);
    auto* bosMetin = new QLabel(QStringLiteral("Açık oturum yok"), bos_);
    bosMetin->setObjectName(QStringLiteral("bosMetni"));
    bosMetin->setAlignment(Qt::AlignCenter);
    bosMetin->setStyleSheet(QStringLiteral("color: #757575; font-size: 15px;"));
    bosl->addWidget(bosMetin);
    bosl->addStretch(2);
    govde_->addWidget(bos_);

    liste_ = new QListView(govde_);
    liste_->setObjectName(QStringLiteral("oturumListesi"));
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setResizeMode(QListView::Adjust);
    liste_->setMouseTracking(true);
    liste_->setStyleSheet(QStringLiteral("QListView { background: transparent; } QListView::item { padding: 0; }"));
    liste_->viewport()->setAutoFillBackground(false);
    model_ = new OturumSatirModel(this);
    delegate_ = new OturumSatirDelegate(liste_);
    liste_->setModel(model_);
    liste_->setItemDelegate(delegate_);
    liste_->viewport()->installEventFilter(delegate_);
    connect(delegate_, &OturumSatirDelegate::kapatTiklandi, this, &AktifOturumlar::satirTiklandi);
    govde_->addWidget(liste_);
    l->addWidget(govde_, 1);
}

QWidget* AktifOturumlar::_ustBilgi()
{
    auto* kutu = new QFrame(this);
    kutu->setObjectName(QStringLiteral("ustBilgi"));
    kutu->setStyleSheet(QStringLiteral("QFrame#ustBilgi { background: #E3F2FD; border: 1px solid #BBDEFB; border-radius: 12px; }"));
    auto* l = new QVBoxLayout(kutu);
    l->setContentsMargins(16, 12, 12, 14);
    l->setSpacing(8);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    auto* ikon = new QLabel(kutu);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("devices"), CorporateTheme::primary, 24, devicePixelRatioF()));
    ust->addWidget(ikon);
    baslik_ = new QLabel(kutu);
    baslik_->setObjectName(QStringLiteral("baslik"));
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setStyleSheet(QStringLiteral("color: #1A237E; font-size: 15px; font-weight: 600;"));
    ust->addWidget(baslik_, 1);
    if (!ayriSayfa_) {
        auto* yenile = yenileButonu(CorporateTheme::primary, kutu);
        connect(yenile, &QToolButton::clicked, this, [this] { _yukle(); });
        ust->addWidget(yenile);
    } else {
        ust->addSpacing(40);  // keeps the title row as tall as with the button
    }
    l->addLayout(ust);

    auto* not_ = new QLabel(QStringLiteral("Tanımadığınız bir cihaz görürseniz oturumu kapatın ve şifrenizi değiştirin. "
                                           "Kapatılan cihaz en geç 1 dakika içinde çıkış yapar. "
                                           "Son etkinlik saatte bir güncellenir."),
                            kutu);
    not_->setObjectName(QStringLiteral("not"));
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: #455A64; font-size: 13px;"));
    l->addWidget(not_);

    auto* alt = new QHBoxLayout;
    alt->setSpacing(12);
    secim_ = new QWidget(kutu);
    secim_->setObjectName(QStringLiteral("gorunumSecimi"));
    secim_->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: #1A237E; border: 1px solid #79747E; padding: 8px 14px; font-weight: 500; }"
        "QPushButton:hover { background: rgba(26,35,126,0.06); }"
        "QPushButton:checked { background: #C5CAE9; }"
        "QPushButton#benimOturumlarim { border-top-left-radius: 16px; border-bottom-left-radius: 16px;"
        " border-top-right-radius: 0; border-bottom-right-radius: 0; }"
        "QPushButton#tumKullanicilar { border-top-right-radius: 16px; border-bottom-right-radius: 16px;"
        " border-top-left-radius: 0; border-bottom-left-radius: 0; border-left: none; }"));
    auto* sl = new QHBoxLayout(secim_);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    auto* benim = segmentParcasi(QStringLiteral("Benim oturumlarım"), QStringLiteral("person"), QStringLiteral("benimOturumlarim"), secim_);
    auto* tum = segmentParcasi(QStringLiteral("Tüm kullanıcılar"), QStringLiteral("group"), QStringLiteral("tumKullanicilar"), secim_);
    secimGrubu_ = new QButtonGroup(secim_);
    secimGrubu_->setExclusive(true);
    secimGrubu_->addButton(benim, 0);
    secimGrubu_->addButton(tum, 1);
    sl->addWidget(benim);
    sl->addWidget(tum);
    connect(secimGrubu_, &QButtonGroup::idClicked, this, [this](int id) { gorunumSec(id == 1); });
    alt->addWidget(secim_);

    digerleri_ = new QPushButton(kutu);
    digerleri_->setObjectName(QStringLiteral("digerleri"));
    digerleri_->setIcon(Ikon::icon(QStringLiteral("logout"), CorporateTheme::primary, 18));
    digerleri_->setIconSize(QSize(18, 18));
    digerleri_->setCursor(Qt::PointingHandCursor);
    digerleri_->setStyleSheet(QStringLiteral("QPushButton { background: #C5CAE9; color: #1A237E; border-radius: 16px; padding: 8px 16px; }"
                                             "QPushButton:hover { background: #B3BAE3; }"));
    connect(digerleri_, &QPushButton::clicked, this, [this] { _digerleri(); });
    alt->addWidget(digerleri_);
    alt->addStretch(1);
    l->addLayout(alt);
    return kutu;
}

void AktifOturumlar::satirlariKur()
{
    const QDateTime simdi = QDateTime::currentDateTime();
    QList<OturumSatiri> satirlar;
    if (herkes_) {
        satirlar = _kullaniciGruplari(oturumlar_, simdi);
    } else {
        for (const EntOturum& o : oturumlar_) {
            OturumSatiri s;
            s.oturum = o;
            s.altYazi = altYazi(o, simdi);
            satirlar.append(std::move(s));
        }
    }
    model_->setSatirlar(std::move(satirlar));

    baslik_->setText(herkes_ ? QStringLiteral("Firmadaki tüm açık oturumlar") : QStringLiteral("Hesabınızın açık olduğu cihazlar"));
    secim_->setVisible(tamYetkili_);
    secimGrubu_->button(herkes_ ? 1 : 0)->setChecked(true);
    const auto n = herkes_ ? 0 : std::count_if(oturumlar_.begin(), oturumlar_.end(), [](const EntOturum& o) { return !o.buCihaz; });
    digerleri_->setText(QStringLiteral("Diğer cihazlardan çık (%1)").arg(n));
    digerleri_->setVisible(n > 0);
    govde_->setCurrentIndex(yukleniyor_ ? 0 : oturumlar_.isEmpty() ? 1 : 2);
}

QCoro::Task<void> AktifOturumlar::_yukle()
{
    const int benim = ++nesil_;
    yukleniyor_ = true;
    satirlariKur();
    QPointer<AktifOturumlar> self(this);
    const OturumListesi l = co_await OturumServis().listele(herkes_);
    if (!self || benim != nesil_) co_return;
    oturumlar_ = l.oturumlar;
    tamYetkili_ = l.tamYetkili;
    yukleniyor_ = false;
    satirlariKur();
}

void AktifOturumlar::gorunumSec(bool herkes)
{
    if (herkes == herkes_) return;
    herkes_ = herkes;
    _yukle();
}

void AktifOturumlar::satirTiklandi(int row)
{
    const OturumSatiri* s = model_->satir(row);
    if (!s) return;
    if (s->tur == OturumSatiri::Tur::Grup) {
        if (s->kapatilabilir) _kullaniciKapat(s->kullaniciId, s->ad);
    } else {
        _kapat(s->oturum);
    }
}

QCoro::Task<void> AktifOturumlar::_kapat(EntOturum o)
{
    if (o.buCihaz) co_return;  // never this device's own session
    const QString metin = (herkes_ ? o.kisi() + QStringLiteral(" kullanıcısının ") : QString()) + QStringLiteral("'") + o.cihaz
        + QStringLiteral("' cihazındaki oturum kapatılsın mı?\n\nO cihaz en geç 1 dakika içinde giriş ekranına döner.");
    QPointer<AktifOturumlar> self(this);
    const bool evet = co_await _onay(QStringLiteral("Çıkış yaptır"), metin, QStringLiteral("Çıkış yaptır"));
    if (!self || !evet) co_return;
    const bool tamam = co_await OturumServis().kapat(o.id);
    if (!self || !tamam) co_return;
    _bildir(QStringLiteral("Oturum kapatıldı."));
    _yukle();
}

QCoro::Task<void> AktifOturumlar::_kullaniciKapat(qint64 kullaniciId, QString ad)
{
    QPointer<AktifOturumlar> self(this);
    const bool evet = co_await _onay(QStringLiteral("Tüm oturumlarını kapat"),
                                     ad + QStringLiteral(" kullanıcısının bütün cihazlardaki oturumları kapatılsın mı?"),
                                     QStringLiteral("Hepsini kapat"));
    if (!self || !evet) co_return;
    const std::optional<qint64> n = co_await OturumServis().kullaniciKapat(kullaniciId);
    if (!self || !n) co_return;
    _bildir(QString::number(*n) + QStringLiteral(" oturum kapatıldı."));
    _yukle();
}

QCoro::Task<void> AktifOturumlar::_digerleri()
{
    QPointer<AktifOturumlar> self(this);
    const bool evet = co_await _onay(QStringLiteral("Diğer cihazlardan çık"),
                                     QStringLiteral("Bu cihaz dışındaki bütün oturumlarınız kapatılsın mı?"),
                                     QStringLiteral("Hepsinden çık"));
    if (!self || !evet) co_return;
    const std::optional<qint64> n = co_await OturumServis().digerleriniKapat();
    if (!self || !n) co_return;
    _bildir(*n != 0 ? QString::number(*n) + QStringLiteral(" oturum kapatıldı.") : QStringLiteral("Kapatılacak başka oturum yoktu."));
    _yukle();
}

QCoro::Task<bool> AktifOturumlar::_onay(QString baslik, QString metin, QString onayMetni)
{
    auto* nav = Navigator::current();
    if (!nav) co_return false;
    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("onay"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(24, 24, 24, 20);
    l->setSpacing(16);
    auto* b = new QLabel(baslik, kart);
    b->setObjectName(QStringLiteral("baslik"));
    b->setTextFormat(Qt::PlainText);
    b->setWordWrap(true);
    QFont bf = b->font();
    bf.setPixelSize(22);
    b->setFont(bf);
    l->addWidget(b);
    auto* m = new QLabel(metin, kart);
    m->setObjectName(QStringLiteral("mesaj"));
    m->setTextFormat(Qt::PlainText);  // device texts come from other clients
    m->setWordWrap(true);
    l->addWidget(m);
    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    butonlar->addStretch(1);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), kart);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    vazgec->setProperty("rol", QStringLiteral("text"));
    vazgec->setCursor(Qt::PointingHandCursor);
    auto* onayla = new QPushButton(onayMetni, kart);
    onayla->setObjectName(QStringLiteral("onayla"));
    onayla->setDefault(true);
    onayla->setCursor(Qt::PointingHandCursor);
    onayla->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 16px; padding: 9px 20px; }"
                                         "QPushButton:hover { background: #B71C1C; }")
                              .arg(kOnayKirmizi.name()));
    butonlar->addWidget(vazgec);
    butonlar->addWidget(onayla);
    l->addLayout(butonlar);

    Navigator::DialogOptions opts;
    opts.barrierDismissible = true;
    opts.minWidth = 400;
    QWidget* route = nav->pushDialogRoute(kart, opts);
    QPointer<Navigator> navp(nav);
    QObject::connect(vazgec, &QPushButton::clicked, kart, [navp, kart] {
        if (navp) navp->closeRoute(kart, false);
    });
    QObject::connect(onayla, &QPushButton::clicked, kart, [navp, kart] {
        if (navp) navp->closeRoute(kart, true);
    });
    onayla->setFocus();
    const QVariant v = co_await nav->result(route);
    co_return v.typeId() == QMetaType::Bool && v.toBool();
}

void AktifOturumlar::_bildir(const QString& metin)
{
    ShowDialogs::instance().showSnackBar(ShowDialogs::yesil, metin);
}

QString AktifOturumlar::_tarih(const Tarih& t)
{
    return QLocale::c().toString(t.zaman.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString AktifOturumlar::_once(const std::optional<Tarih>& t, const QDateTime& simdi)
{
    if (!t || !t->isValid()) return QStringLiteral("-");
    const qint64 ms = t->zaman.msecsTo(simdi);
    const qint64 dakika = ms / 60000;  // cut toward zero: a time in the future counts as now
    if (dakika < 1) return QStringLiteral("az önce");
    if (dakika < 60) return QString::number(dakika) + QStringLiteral(" dk önce");
    const qint64 saat = ms / 3600000;
    if (saat < 24) return QString::number(saat) + QStringLiteral(" saat önce");
    const qint64 gun = ms / 86400000;
    if (gun > 6) return _tarih(*t);
    return QString::number(gun) + QStringLiteral(" gün önce");
}

QString AktifOturumlar::_ikon(const QString& cihaz)
{
    const QString c = cihaz.toLower();
    if (c.contains(QLatin1String("android"))) return QStringLiteral("phone_android");
    if (c.contains(QLatin1String("iphone")) || c.contains(QLatin1String("ios"))) return QStringLiteral("phone_iphone");
    if (c.contains(QLatin1String("ipad"))) return QStringLiteral("tablet");
    if (c.contains(QLatin1String("uygulama"))) return QStringLiteral("desktop_windows");
    return QStringLiteral("language");
}

QString AktifOturumlar::altYazi(const EntOturum& o, const QDateTime& simdi)
{
    QStringList parcalar;
    parcalar << QStringLiteral("Son etkinlik: ") + _once(o.sonEtkinlik ? o.sonEtkinlik : o.girisTarihi, simdi);
    if (o.girisTarihi && o.girisTarihi->isValid()) parcalar << QStringLiteral("Giriş: ") + _tarih(*o.girisTarihi);
    if (o.ip && !o.ip->isEmpty()) parcalar << QStringLiteral("IP: ") + *o.ip;
    return parcalar.join(kAyirac);
}

QList<OturumSatiri> AktifOturumlar::_kullaniciGruplari(const QList<EntOturum>& oturumlar, const QDateTime& simdi)
{
    struct Grup {
        qint64 kullaniciId;
        QList<EntOturum> oturumlar;
    };
    QList<Grup> gruplar;
    QHash<qint64, qsizetype> sira;
    for (const EntOturum& o : oturumlar) {
        auto it = sira.constFind(o.kullaniciId);
        if (it == sira.constEnd()) {
            sira.insert(o.kullaniciId, gruplar.size());
            gruplar.append(Grup{o.kullaniciId, {o}});
        } else {
            gruplar[*it].oturumlar.append(o);
        }
    }
    // Plain character codes: letter case counts and no locale rules apply.
    std::stable_sort(gruplar.begin(), gruplar.end(), [](const Grup& a, const Grup& b) {
        return QString::compare(a.oturumlar.first().kisi(), b.oturumlar.first().kisi(), Qt::CaseSensitive) < 0;
    });
    QList<OturumSatiri> satirlar;
    for (const Grup& g : gruplar) {
        OturumSatiri baslik;
        baslik.tur = OturumSatiri::Tur::Grup;
        baslik.kullaniciId = g.kullaniciId;
        baslik.ad = g.oturumlar.first().kisi();
        baslik.adet = int(g.oturumlar.size());
        baslik.kapatilabilir = std::none_of(g.oturumlar.begin(), g.oturumlar.end(), [](const EntOturum& o) { return o.buCihaz; });
        satirlar.append(baslik);
        for (const EntOturum& o : g.oturumlar) {
            OturumSatiri s;
            s.oturum = o;
            s.altYazi = altYazi(o, simdi);
            satirlar.append(std::move(s));
        }
    }
    return satirlar;
}
