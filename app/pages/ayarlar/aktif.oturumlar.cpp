/*
 * Lists open sessions as cards, the user's own or those of the whole company, and ends them on
 * request. The loader set in the constructor asks the service with herkes_ and gives the answer to
 * _uygula, which stores it and lets satirlariKur derive the rows, the heading and the buttons from
 * oturumlar_, tamYetkili_ and herkes_. A press on a row's close button, by mouse or key, arrives
 * at satirTiklandi and goes on to a coroutine. The closing coroutines share one path: ask, call
 * the service, announce the result, load again.
 */
#include "pages/ayarlar/aktif.oturumlar.h"

#include "library/gezinme/showdialogs.h"
#include "library/kit/satir.tusu.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/segmentli.secim.h"
#include "pages/ayarlar/aktif.oturumlar.sayfa.h"
#include "pages/ayarlar/oturum.satir.model.h"

#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kAyirac = QStringLiteral("  ·  ");

// The light blue box behind the header, painted in the palette's info colours.
class BilgiKutusu : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Tema::Palet::bilgiKenar, 1));
        p.setBrush(Tema::Palet::bilgiKutusu);
        // Moved in by half a pixel so the one-pixel border falls on whole pixels and is not cut at
        // the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Tema::Yaricap::kart, Tema::Yaricap::kart);
    }
};

}  // namespace

// The page comes without a parent; until it is put under one it belongs to the caller.
SayfaTabani* aktifOturumlarOlustur()
{
    return new AktifOturumlar;
}

AktifOturumlar::AktifOturumlar(QWidget* parent) : SayfaTabani(QStringLiteral("Aktif Oturumlar"), parent)
{
    setObjectName(QStringLiteral("aktifOturumlar"));
    // A child widget does not fill its own background by default, so the colour set on the palette
    // below shows only with this.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Tema::Palet::zemin);
    setPalette(pal);

    auto* icerik = new QVBoxLayout;
    icerik->setContentsMargins(16, 16, 16, 8);
    // Must come before satirlariKur at the end, which writes to the heading, the view choice and
    // the button made in here.
    icerik->addWidget(_ustBilgi());
    ustDuzen()->addLayout(icerik);

    // The shared card list (transparent over the page, scrolled by pixel) with the rows of
    // this page: session cards and user group headers.
    liste_ = new ListeKartListesi(this);
    liste_->setObjectName(QStringLiteral("oturumListesi"));
    model_ = new OturumSatirModel(this);
    delegate_ = new OturumSatirDelegate(liste_);
    liste_->setModel(model_);
    liste_->setItemDelegate(delegate_);
    // An item view receives its mouse events on the viewport, so the delegate's filter is
    // installed there and not on the list.
    liste_->viewport()->installEventFilter(delegate_);
    connect(delegate_, &OturumSatirDelegate::kapatTiklandi, this, &AktifOturumlar::satirTiklandi);
    // From the keyboard: Enter or Delete presses the current row's close button.
    Kit::satirTusu(liste_, Kit::enterTusu() << QKeySequence(Qt::Key_Delete), [this](const QModelIndex& i) { satirTiklandi(i.row()); });
    setIcerik(liste_);
    setBosGorunum(QStringLiteral("Açık oturum yok"), QStringLiteral("devices"));

    // herkes_ is read when the loader runs, not when it is registered, so a load after gorunumSec
    // asks for the view just chosen.
    yukleyici([this] { return OturumServis().listele(herkes_); }, [this](OturumListesi l) { return _uygula(std::move(l)); });
    // Run once on the empty list, so the heading has its text and the view choice and the sign-out
    // button are hidden before the first answer comes.
    satirlariKur();
}

// Builds the header box and sets baslik_, secim_ and digerleri_. Their changing texts and
// visibility are left to satirlariKur.
QWidget* AktifOturumlar::_ustBilgi()
{
    auto* kutu = new BilgiKutusu(this);
    kutu->setObjectName(QStringLiteral("ustBilgi"));
    auto* l = new QVBoxLayout(kutu);
    l->setContentsMargins(16, 12, 12, 14);
    l->setSpacing(8);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    auto* ikon = new QLabel(kutu);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("devices"), Tema::Palet::birincil, 24, devicePixelRatioF()));
    ust->addWidget(ikon);
    baslik_ = new QLabel(kutu);
    baslik_->setObjectName(QStringLiteral("baslik"));
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setMinimumHeight(40);  // as tall as the refresh button, wherever that button sits
    Tema::uygula(baslik_, Tema::MetinRolu::KartBasligi);
    ust->addWidget(baslik_, 1);
    // In the shell's body the refresh button sits here; an app bar takes it over.
    ust->addWidget(eylemSatiri());
    l->addLayout(ust);

    auto* not_ = new QLabel(QStringLiteral("Tanımadığınız bir cihaz görürseniz oturumu kapatın ve şifrenizi değiştirin. "
                                           "Kapatılan cihaz en geç 1 dakika içinde çıkış yapar. "
                                           "Son etkinlik saatte bir güncellenir."),
                            kutu);
    not_->setObjectName(QStringLiteral("not"));
    not_->setWordWrap(true);
    Tema::uygula(not_, Tema::MetinRolu::Aciklama);
    l->addWidget(not_);

    auto* alt = new QHBoxLayout;
    alt->setSpacing(12);
    // Segment 1 is every user's sessions.
    secim_ = new SegmentliSecim({}, kutu);
    secim_->setObjectName(QStringLiteral("gorunumSecimi"));
    // The order counts: 0 is the user's own sessions and 1 is everybody's, both in the secildi
    // handler below and in the setSecili call of satirlariKur.
    secim_->setAdlar({QStringLiteral("benimOturumlarim"), QStringLiteral("tumKullanicilar")});
    secim_->setSecenekler({QStringLiteral("Benim oturumlarım"), QStringLiteral("Tüm kullanıcılar")}, {QStringLiteral("person"), QStringLiteral("group")});
    for (int i = 0; i < 2; ++i) secim_->segment(i)->setIconSize(QSize(18, 18));
    connect(secim_, &SegmentliSecim::secildi, this, [this](int i) { gorunumSec(i == 1); });
    alt->addWidget(secim_);

    // Made without a label, as its text carries a count that satirlariKur fills in.
    digerleri_ = new QPushButton(kutu);
    digerleri_->setObjectName(QStringLiteral("digerleri"));
    digerleri_->setIcon(Ikon::icon(QStringLiteral("logout"), Tema::Palet::birincil, 18));
    digerleri_->setIconSize(QSize(18, 18));
    digerleri_->setCursor(Qt::PointingHandCursor);
    Tema::rolVer(digerleri_, QStringLiteral("tonal"));
    connect(digerleri_, &QPushButton::clicked, this, [this] { _digerleri(); });
    alt->addWidget(digerleri_);
    alt->addStretch(1);
    l->addLayout(alt);
    return kutu;
}

// Takes the loader's answer. Both fields are stored before the rows are built, because
// satirlariKur reads them; the returned state tells the base page whether there is anything to
// list.
SayfaTabani::Durum AktifOturumlar::_uygula(OturumListesi l)
{
    oturumlar_ = std::move(l.oturumlar);
    tamYetkili_ = l.tamYetkili;
    satirlariKur();
    return oturumlar_.isEmpty() ? Durum::Bos : Durum::Icerik;
}

// Brings the rows and the header in line with the fields. It changes none of them, so it can be
// called again after any change to oturumlar_, tamYetkili_ or herkes_.
void AktifOturumlar::satirlariKur()
{
    // One moment for the whole pass, so the relative times of two rows agree with each other.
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
    secim_->setSecili(herkes_ ? 1 : 0);
    // Counts the user's sessions on other devices: three sessions with this device among them give
    // "(2)". The company view counts as 0, which hides the button there, since it ends the user's
    // own sessions.
    const auto n = herkes_ ? 0 : std::count_if(oturumlar_.begin(), oturumlar_.end(), [](const EntOturum& o) { return !o.buCihaz; });
    digerleri_->setText(QStringLiteral("Diğer cihazlardan çık (%1)").arg(n));
    digerleri_->setVisible(n > 0);
}

void AktifOturumlar::gorunumSec(bool herkes)
{
    // Choosing the view already shown starts no new load.
    if (herkes == herkes_) return;
    herkes_ = herkes;
    // The sessions at hand are laid out for the new view at once, and the answer to yukle() then
    // replaces them. herkes_ is set first because both calls depend on it.
    satirlariKur();
    yukle();
}

// The common end of the mouse and keyboard paths. A row the model does not know gives null and is
// passed over.
void AktifOturumlar::satirTiklandi(int row)
{
    const OturumSatiri* s = model_->satir(row);
    if (!s) return;
    if (s->tur == OturumSatiri::Tur::Grup) {
        // Checked here as well as shown in the row, because the key shortcut comes straight here
        // for whichever row is current.
        if (s->kapatilabilir) _kullaniciKapat(s->kullaniciId, s->ad);
    } else {
        _kapat(s->oturum);
    }
}

// The session is taken by value: a reload while the question is open can replace the model's rows,
// and a reference into them would then point to nothing.
Kit::Gorev AktifOturumlar::_kapat(EntOturum o)
{
    if (o.buCihaz) co_return;  // never this device's own session
    const QString metin = (herkes_ ? o.kisi() + QStringLiteral(" kullanıcısının ") : QString()) + QStringLiteral("'") + o.cihaz
        + QStringLiteral("' cihazındaki oturum kapatılsın mı?\n\nO cihaz en geç 1 dakika içinde giriş ekranına döner.");
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Çıkış yaptır"), metin, QStringLiteral("Çıkış yaptır"), true);
    if (!evet) co_return;
    const bool tamam = co_await OturumServis().kapat(o.id);
    // A failed call ends here, with no success message and no reload, so the list stays as it was.
    if (!tamam) co_return;
    bildir(Tema::Palet::basariZemin, QStringLiteral("Oturum kapatıldı."));
    yukle();
}

// Ends the sessions of one user, from a group row. The name is a copy for the same reason as the
// session in _kapat.
Kit::Gorev AktifOturumlar::_kullaniciKapat(qint64 kullaniciId, QString ad)
{
    const bool evet = co_await ShowDialogs::instance().showOnay(
        QStringLiteral("Tüm oturumlarını kapat"), ad + QStringLiteral(" kullanıcısının bütün cihazlardaki oturumları kapatılsın mı?"),
        QStringLiteral("Hepsini kapat"), true);
    if (!evet) co_return;
    const std::optional<qint64> n = co_await OturumServis().kullaniciKapat(kullaniciId);
    // No value means the call gave no result. A count of 0 is a result and is announced like any
    // other.
    if (!n) co_return;
    bildir(Tema::Palet::basariZemin, QString::number(*n) + QStringLiteral(" oturum kapatıldı."));
    yukle();
}

Kit::Gorev AktifOturumlar::_digerleri()
{
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Diğer cihazlardan çık"),
                                                                QStringLiteral("Bu cihaz dışındaki bütün oturumlarınız kapatılsın mı?"),
                                                                QStringLiteral("Hepsinden çık"), true);
    if (!evet) co_return;
    const std::optional<qint64> n = co_await OturumServis().digerleriniKapat();
    if (!n) co_return;
    // Zero gets its own sentence, as the other sessions may have ended since the list was loaded.
    bildir(Tema::Palet::basariZemin, *n != 0 ? QString::number(*n) + QStringLiteral(" oturum kapatıldı.") : QStringLiteral("Kapatılacak başka oturum yoktu."));
    yukle();
}

QString AktifOturumlar::_tarih(const Tarih& t)
{
    // The C locale keeps the digits and separators the same on every system, while toLocalTime
    // turns the moment to this device's zone: 06:30 UTC reads 09:30 at UTC+3.
    return QLocale::c().toString(t.zaman.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Goes from the finest unit to the coarsest, each cut to whole units. 90 minutes are 5400000 ms:
// 90 is not below 60, so the hours decide, and 5400000 / 3600000 gives "1 saat önce".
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
    // Days are spans of 24 hours, not calendar days. Six of them still read "6 gün önce"; from
    // 604800000 ms, seven days, the date itself is shown.
    if (gun > 6) return _tarih(*t);
    return QString::number(gun) + QStringLiteral(" gün önce");
}

QString AktifOturumlar::_ikon(const QString& cihaz)
{
    // QString::toLower does not follow the locale, so "IPHONE" is found on a Turkish system as
    // well.
    const QString c = cihaz.toLower();
    // The first match decides, so the order of these tests matters: a text with both "android" and
    // "uygulama" gets the phone. A text that matches nothing, an empty one included, ends at
    // "language".
    if (c.contains(QLatin1String("android"))) return QStringLiteral("phone_android");
    if (c.contains(QLatin1String("iphone")) || c.contains(QLatin1String("ios"))) return QStringLiteral("phone_iphone");
    if (c.contains(QLatin1String("ipad"))) return QStringLiteral("tablet");
    if (c.contains(QLatin1String("uygulama"))) return QStringLiteral("desktop_windows");
    return QStringLiteral("language");
}

QString AktifOturumlar::altYazi(const EntOturum& o, const QDateTime& simdi)
{
    QStringList parcalar;
    // A session with no recorded activity is shown by its login time; with neither, _once gives
    // "-". The login and IP parts below are left out when there is nothing to show.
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
    // User id to position in gruplar. Positions stay right while the list grows and moves in
    // memory, which pointers would not; the sort below ends their use.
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
        // A group is created with its first session in it, so first() is there to read. Users with
        // equal names keep the order in which they first appeared.
        return QString::compare(a.oturumlar.first().kisi(), b.oturumlar.first().kisi(), Qt::CaseSensitive) < 0;
    });
    QList<OturumSatiri> satirlar;
    for (const Grup& g : gruplar) {
        OturumSatiri baslik;
        baslik.tur = OturumSatiri::Tur::Grup;
        baslik.kullaniciId = g.kullaniciId;
        baslik.ad = g.oturumlar.first().kisi();
        baslik.adet = int(g.oturumlar.size());
        // A group that holds this device's session cannot be closed as a whole. Three sessions
        // with this device among them give adet 3 and no close for the group.
        baslik.kapatilabilir = std::none_of(g.oturumlar.begin(), g.oturumlar.end(), [](const EntOturum& o) { return o.buCihaz; });
        satirlar.append(baslik);
        // Within a user the sessions keep the order in which they came.
        for (const EntOturum& o : g.oturumlar) {
            OturumSatiri s;
            s.oturum = o;
            s.altYazi = altYazi(o, simdi);
            satirlar.append(std::move(s));
        }
    }
    return satirlar;
}
