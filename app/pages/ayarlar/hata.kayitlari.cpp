/*
 * Shows error records as a searchable list of cards that open to their details, under a row of
 * filters and three summary figures. The constructor wires it together: a filter handler stores
 * its choice in gun_ or tumFirmalar_, redraws the top through ustuYansit and calls yukle. The
 * loader lambda reads those two fields for the request and hands the answer to uygula, which keeps
 * the records, fills the model and redraws the top again. A filter field must therefore be set
 * before yukle, and kayitlar_ and destek_ before ustuYansit.
 */
#include "pages/ayarlar/hata.kayitlari.h"

#include "library/gezinme/showdialogs.h"
#include "library/rapor/rapor.kit.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.renk.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/grafik/akis.duzeni.h"
#include "library/widgets/segmentli.secim.h"
#include "pages/ayarlar/hata.kayitlari.kurallari.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace K = HataKayitlariKurallari;

namespace {

// The day ranges of the segments, in order.
constexpr int kHataGunleri[] = {1, 7, 30};

// A labelled line of an open card: the label in a fixed column, the value selectable.
QWidget* _bilgi(const QString& etiket, const QString& deger, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    QLabel* e = Tema::duzYazi(etiket, Tema::MetinRolu::Ikincil, w);
    e->setFixedWidth(60);
    // Top alignment keeps the label beside the first line when the value has several.
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->addWidget(e);
    QLabel* d = Tema::duzYazi(deger, Tema::MetinRolu::Govde, w);
    d->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    l->addWidget(d, 1);
    return w;
}

// The technical details: light text on a dark ground, painted here since a palette's ground does
// not reach a label inside a scroll area under the app style sheet.
class AyrintiMetni : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // The inner block ends this painter before QLabel::paintEvent opens its own; Qt allows
            // only one active painter on a widget at a time.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Tema::Palet::koyuMetin);
            p.drawRoundedRect(rect(), Tema::Aralik::s, Tema::Aralik::s);
        }
        // The text is drawn last, so it lies over the ground.
        QLabel::paintEvent(e);
    }
};

}  // namespace

HataKayitlari::HataKayitlari(QWidget* parent)
    : ListeSayfasi<HataSatiri>(QStringLiteral("Hata Kayıtları"), [](const HataSatiri& s) { return s.sira; }, parent)
{
    setObjectName(QStringLiteral("hataKayitlari"));

    auto* ust = new QWidget(this);
    auto* ul = new QVBoxLayout(ust);
    ul->setContentsMargins(16, 12, 16, 4);
    ul->setSpacing(12);
    auto* baslik = new RaporBaslik({.baslik = QStringLiteral("Hata Kayıtları"),
                                    .altBaslik = QStringLiteral("Kullanıcılara \"…bu kodu iletin: H-XXXXXX\" olarak gösterilen hatalar"),
                                    .ikon = QStringLiteral("bug_report"),
                                    .renk = RaporRenk::maviGri},
                                   ust);
    setKendiYenileButonu(baslik->yenileButonu());
    ul->addWidget(baslik);

    // The filters: the day range, every company (support users), the search.
    auto* filtre = new QWidget(ust);
    filtre->setObjectName(QStringLiteral("filtreler"));
    auto* akis = new AkisDuzeni(12, 8, filtre);
    gunler_ = new SegmentliSecim({}, filtre);
    gunler_->setObjectName(QStringLiteral("gunAraligi"));
    gunler_->setAdlar({QStringLiteral("gun1"), QStringLiteral("gun7"), QStringLiteral("gun30")});
    // The order must match kHataGunleri, since secildi passes an index: pressing "7 gün" gives 1,
    // which becomes gunSec(7).
    gunler_->setSecenekler({QStringLiteral("Bugün"), QStringLiteral("7 gün"), QStringLiteral("30 gün")});
    connect(gunler_, &SegmentliSecim::secildi, this, [this](int i) { gunSec(kHataGunleri[i]); });
    akis->addWidget(gunler_);
    tumFirmalarCipi_ = new QPushButton(Ikon::icon(QStringLiteral("domain"), Tema::Palet::birincil, 16), QStringLiteral("Tüm firmalar"), filtre);
    tumFirmalarCipi_->setObjectName(QStringLiteral("tumFirmalar"));
    tumFirmalarCipi_->setCheckable(true);
    Tema::rolVer(tumFirmalarCipi_, QStringLiteral("cip"));
    tumFirmalarCipi_->setCursor(Qt::PointingHandCursor);
    // Unlike toggled, clicked is not emitted by setChecked, so ustuYansit can set the chip without
    // starting another load.
    connect(tumFirmalarCipi_, &QPushButton::clicked, this, [this](bool on) { tumFirmalarDegis(on); });
    akis->addWidget(tumFirmalarCipi_);
    // The list's own search box, in the filter row: typing only filters what is loaded.
    QLineEdit* arama = aramaKutusu();
    arama->setPlaceholderText(QStringLiteral("Kod (H-…), mesaj, kullanıcı ara"));
    arama->setFixedWidth(320);
    akis->addWidget(arama);
    // The list made its search box before the title and the chips: Tab takes it after them, as shown.
    QWidget::setTabOrder(tumFirmalarCipi_, arama);
    eylemSatiri()->hide();
    ul->addWidget(filtre);

    ozet_ = new RaporOzet({}, ust);
    ul->addWidget(ozet_);
    not_ = new RaporNot(QString(), false, ust);
    ul->addWidget(not_);
    ustDuzen()->insertWidget(0, ust);

    // The grey line shows the company while every company is listed.
    kartlar([this](const HataSatiri& s) {
        // Static, so the icon is made for the first card and shared by the later ones.
        static const QIcon ikon = Ikon::icon(QStringLiteral("error_outline"), Tema::Palet::tehlike, 20);
        const EntHataKaydi& k = s.kayit;
        KartGorunumu g{.ikon = ikon, .baslik = K::_islem(k.islem), .altYazi = k.ozet + QLatin1Char('\n') + K::altSatir(k, tumFirmalar_)};
        g.ikonRengi = Tema::Palet::tehlike;
        // The code at the right: a press copies it.
        g.sagOgeler = QList<ListeKartSagOge>{{.ikon = {}, .metin = k.kod, .renk = Tema::Palet::notr,
                                              .ipucu = QStringLiteral("Kodu kopyala"), .eylem = QStringLiteral("kod")}};
        return g;
    });
    // The search runs over this joined text: code, summary, operation, user and company. A missing
    // user name adds an empty piece, and the technical details are not searched.
    setAramaMetni([](const HataSatiri& s) {
        const EntHataKaydi& k = s.kayit;
        return QStringList{k.kod, k.ozet, k.islem, k.kullaniciAdi.value_or(QString()), k.firma}.join(QLatin1Char(' '));
    });
    eylemde = [this](const HataSatiri& s, const QString& eylem) {
        // The name must equal the eylem given to the card's code item above; other names do
        // nothing.
        if (eylem == QLatin1String("kod")) _kopyala(s.kayit.kod, QStringLiteral("Kod kopyalandı: ") + s.kayit.kod);
    };
    acilirKartlar([this](const HataSatiri& s, QWidget* parent) { return _kart(s.kayit, parent); });
    setBosGorunum(QStringLiteral("Bu dönemde hata yok"), QStringLiteral("check_circle"));
    setAramaBosMetni(QStringLiteral("Aramaya uyan kayıt yok"));
    SayfaTabani::yukleyici([this] { return RaporDetayServis().hataKayitlari(gun_, tumFirmalar_); },
                           [this](std::optional<HataKaydiCevabi> c) { return uygula(std::move(c)); });
    // Puts the starting range and chip state on the controls before an answer has come.
    ustuYansit();
}

QWidget* HataKayitlari::ilkOdak() const
{
    // Focus starts in the search box although Tab order places it after the chips, so a reported
    // code can be typed straight away.
    return aramaKutusu();
}

SayfaTabani::Durum HataKayitlari::uygula(std::optional<HataKaydiCevabi> cevap)
{
    // With no answer both the records and the support flag are reset, so nothing of an earlier
    // answer stays on the page.
    kayitlar_ = cevap ? cevap->kayitlar : QList<EntHataKaydi>();
    destek_ = cevap && cevap->destek;
    QList<HataSatiri> satirlar;
    qint64 sira = 0;
    // Numbering restarts at 1 with each answer, so sira tells rows apart within one load only and
    // must not be kept as a lasting id of a record.
    for (const EntHataKaydi& k : kayitlar_) satirlar.append(HataSatiri{++sira, k});
    // The model gets its own rows, while kayitlar_ keeps the full answer for the summary.
    model()->setKayitlar(std::move(satirlar));
    ustuYansit();
    return kayitlar_.isEmpty() ? Durum::Bos : Durum::Icerik;
}

void HataKayitlari::ustuYansit()
{
    // Turns the day count back into a segment index: 7 is found at position 1. gun_ must be one of
    // the values in kHataGunleri, as another number would give 3, one past the last segment.
    gunler_->setSecili(int(std::find(std::begin(kHataGunleri), std::end(kHataGunleri), gun_) - std::begin(kHataGunleri)));
    // Shown for support users, and while it is on, so that it can always be turned off.
    tumFirmalarCipi_->setVisible(destek_ || tumFirmalar_);
    tumFirmalarCipi_->setChecked(tumFirmalar_);
    // Counted from the whole loaded answer, so typing in the search box does not change the
    // figures.
    const K::Ozet o = K::ozet(kayitlar_, QDate::currentDate());
    ozet_->setKartlar({
        {QStringLiteral("Toplam hata"), QString::number(o.toplam), QStringLiteral("son %1 gün").arg(gun_), QStringLiteral("bug_report"),
         o.toplam == 0 ? RaporRenk::olumlu : RaporRenk::olumsuz},
        {QStringLiteral("Bugün"), QString::number(o.bugun), QStringLiteral("bugün oluşan"), QStringLiteral("today"),
         o.bugun > 0 ? RaporRenk::uyari : RaporRenk::olumlu},
        {QStringLiteral("Etkilenen kullanıcı"), QString::number(o.kullanici), QStringLiteral("farklı kişi"), QStringLiteral("people"),
         RaporRenk::lacivert},
    });
    not_->setNot(destek_ ? QStringLiteral("Destek yetkiniz var: hata ayrıntıları (yığın izi) gösteriliyor.")
                         : QStringLiteral("Kullanıcı bir hata kodu iletirse buradan arayın. Teknik ayrıntılar güvenlik için yalnız "
                                          "destek ekibine gösterilir."),
                 false);
}

void HataKayitlari::gunSec(int gun)
{
    // Pressing the segment already chosen sends no new request. The check would also stop a loop
    // if setSecili in ustuYansit reported its change back here.
    if (gun == gun_) return;
    gun_ = gun;
    // The segment and the "son %1 gün" text follow at once; the figures are counted anew when
    // uygula has the new records.
    ustuYansit();
    yukle();
}

void HataKayitlari::tumFirmalarDegis(bool on)
{
    // No same-value check is needed as in gunSec, because a press has just flipped the chip.
    tumFirmalar_ = on;
    ustuYansit();
    yukle();
}

void HataKayitlari::_kopyala(const QString& metin, const QString& mesaj)
{
    QApplication::clipboard()->setText(metin);
    bildir(Tema::Palet::basariZemin, mesaj);
}

QWidget* HataKayitlari::_kart(const EntHataKaydi& k, QWidget* parent)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QStringLiteral("hataAyrinti"));
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(68, 4, 16, 8);
    l->setSpacing(8);
    l->addWidget(_bilgi(QStringLiteral("Hata"), k.ozet, p));
    l->addWidget(_bilgi(QStringLiteral("İşlem"), K::islemSatiri(k), p));
    // A record without details gets just the two lines above and the copy button.
    if (k.ayrinti && !k.ayrinti->isEmpty()) {
        // Light monospace text on a dark ground; a long trace scrolls inside, at most 320 high.
        auto* metin = new AyrintiMetni(*k.ayrinti);
        metin->setObjectName(QStringLiteral("ayrinti"));
        // QLabel guesses the format by default, so a trace holding something like "<b>" could be
        // laid out as rich text and lose characters.
        metin->setTextFormat(Qt::PlainText);
        metin->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        metin->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        metin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The ground is painted over the whole label, so these margins leave a dark edge around
        // the text.
        metin->setContentsMargins(Tema::Aralik::s, Tema::Aralik::s, Tema::Aralik::s, Tema::Aralik::s);
        auto* kutu = new QScrollArea(p);
        kutu->setObjectName(QStringLiteral("ayrintiKutusu"));
        kutu->setFrameShape(QFrame::NoFrame);
        // Lets the label grow to the full width of the box, so a trace of short lines still has
        // the dark ground behind all of it.
        kutu->setWidgetResizable(true);
        // Light text; a selectable label draws with the Text role.
        QPalette koyu = metin->palette();
        koyu.setColor(QPalette::WindowText, Tema::Palet::zemin);
        koyu.setColor(QPalette::Text, Tema::Palet::zemin);
        metin->setPalette(koyu);
        // The scroll area takes ownership of the label, which was made without a parent.
        kutu->setWidget(metin);
        // Three line breaks make four lines. The label does not wrap, so the count holds for long
        // lines too; those scroll sideways.
        const int satir = int(k.ayrinti->count(QLatin1Char('\n'))) + 1;
        // Measured after setFont, so the line height is that of the fixed font. At a spacing of
        // 16, four lines need 64 plus the margins and 4, while thirty lines would need over 480
        // and are held to 320.
        kutu->setFixedHeight(std::min(320, satir * metin->fontMetrics().lineSpacing() + 2 * Tema::Aralik::s + 4));
        l->addWidget(kutu);
    }
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    auto* kopyala = new QPushButton(Ikon::icon(QStringLiteral("content_copy"), Tema::Palet::birincil, 18), QStringLiteral("Tümünü kopyala"), p);
    kopyala->setObjectName(QStringLiteral("tumunuKopyala"));
    kopyala->setProperty("rol", QStringLiteral("text"));
    kopyala->setCursor(Qt::PointingHandCursor);
    // The lambda keeps its own copy of the record, since k is a reference that may no longer be
    // valid when the button is pressed, for example after a reload has replaced the rows.
    connect(kopyala, &QPushButton::clicked, this, [this, k] { _kopyala(K::_kopyaMetni(k), QStringLiteral("Hata bilgisi kopyalandı")); });
    satir->addWidget(kopyala);
    l->addLayout(satir);
    return p;
}
