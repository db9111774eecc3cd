#include "library/kit/duzenleme.sayfasi.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/istek/httpislemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/bicim/islemler.h"
#include "library/bicim/tutar.okuma.h"
#include "library/kit/sag.alt.h"
#include "library/kit/tek.islem.h"
#include "library/widgets/anahtar.dugmesi.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/tarih.secici.h"
#include "library/widgets/textbox.widget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <cmath>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A scroll area as tall as its content: a dialog grows with its fields and scrolls only once
// the window is too short for them.
class IcerikKaydirma : public QScrollArea {
public:
    explicit IcerikKaydirma(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        viewport()->setAutoFillBackground(false);
        // No Tab stop of its own: it shows no focus and scrolls to the field that takes the keyboard.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        QWidget* w = widget();
        if (!w) return QScrollArea::sizeHint();
        const QSize h = w->sizeHint();
        const int gen = std::max(viewport()->width(), h.width());
        const int yuk = w->hasHeightForWidth() ? w->heightForWidth(gen) : h.height();
        return {h.width(), std::max(yuk, w->minimumSizeHint().height())};
    }
    QSize minimumSizeHint() const override { return {QScrollArea::minimumSizeHint().width(), 48}; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        const int once = e->oldSize().width();
        QScrollArea::resizeEvent(e);
        if (once != width()) updateGeometry();  // wrapped notes change their height with the width
    }
    // A line the form shows later (a preview, an error, a mode's fields) grows the dialog while
    // the window has room, rather than scrolling the fields.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
};

// The input with the keyboard in `w`'s window: the application's focus, or the window's own
// while another window is active (a key sent to it all the same).
QWidget* odaktaki(const QWidget* w)
{
    if (QWidget* f = QApplication::focusWidget()) return f;
    return w->window()->focusWidget();
}

bool tekSatirGirdisi(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// An amount box read: its value (none for an empty box that means none), or unreadable text.
struct OkunanTutar {
    bool okundu = false;
    std::optional<double> deger;
};

QString tutarMetni(std::optional<double> v, DuzenlemeSayfasi::TutarAyari::Bos bos)
{
    if (!v || (*v == 0.0 && bos == DuzenlemeSayfasi::TutarAyari::Bos::Sifir)) return {};
    return Tutar::yaz(*v);
}

}  // namespace

DuzenlemeSayfasi::DuzenlemeSayfasi(const QString& baslik, QWidget* parent) : SayfaTabani(baslik, parent)
{
    kolon_ = new QWidget;
    kolon_->installEventFilter(this);
    auto* kl = new QVBoxLayout(kolon_);
    kolonDuzeni_ = kl;
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(0);
    formHatasi_ = new QLabel(kolon_);
    formHatasi_->setObjectName(QStringLiteral("formHatasi"));
    formHatasi_->setTextFormat(Qt::PlainText);  // server texts
    formHatasi_->setWordWrap(true);
    formHatasi_->setStyleSheet(QStringLiteral("color: %1; padding: 0 4px 12px 4px;").arg(CorporateTheme::tehlike.name()));
    formHatasi_->hide();
    kl->addWidget(formHatasi_);

    auto* sarmal = new QWidget(this);
    auto* sl = new QVBoxLayout(sarmal);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    FormGovdeAyarlari ga;
    ga.bosluk = QMargins(16, 16, 16, 16);
    govde_ = new FormGovde(kolon_, ga, sarmal);
    sl->addWidget(govde_, 1);

    auto* alt = new QHBoxLayout;
    altDuzen_ = alt;
    alt->setContentsMargins(16, 8, 16, 16);
    alt->addStretch(1);
    iptal_ = new QPushButton(QStringLiteral("İptal"), sarmal);
    iptal_->setObjectName(QStringLiteral("iptal"));
    iptal_->setProperty("rol", QStringLiteral("text"));
    iptal_->setCursor(Qt::PointingHandCursor);
    iptal_->hide();  // the compact dialog's
    connect(iptal_, &QPushButton::clicked, this, &DuzenlemeSayfasi::iptalEt);
    alt->addWidget(iptal_);
    kaydet_ = new QPushButton(QStringLiteral("Kaydet"), sarmal);
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    kaydet_->setDefault(true);
    kaydet_->setCursor(Qt::PointingHandCursor);
    connect(kaydet_, &QPushButton::clicked, this, &DuzenlemeSayfasi::kaydet);
    gosterge_ = new DaireselGosterge(kaydet_, 18);
    gosterge_->setObjectName(QStringLiteral("kaydetGostergesi"));
    gosterge_->resize(18, 18);  // in the theme's primary: the disabled plain button is light grey
    gosterge_->hide();
    alt->addWidget(kaydet_);
    sl->addLayout(alt);
    setIcerik(sarmal);
}

QWidget* DuzenlemeSayfasi::alan(const QString& ad, QWidget* alan)
{
    // Made inside the page, so that the field keeps its place in the Tab order: a field moved in
    // from another window would go to the end of it.
    auto* w = new QWidget(this);
    w->setObjectName(ad + QStringLiteral("Alani"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(alan);
    if (!ilkAlan_) ilkAlan_ = alan;
    auto* hata = new QLabel(w);
    hata->setObjectName(ad + QStringLiteral("Hata"));
    hata->setTextFormat(Qt::PlainText);
    hata->setWordWrap(true);
    hata->setStyleSheet(Tema::stil(Tema::MetinRolu::Hata) + QStringLiteral(" padding-left: 4px;"));
    // The line keeps its room while empty: a refusal moves no field under the pointer.
    QSizePolicy yer = hata->sizePolicy();
    yer.setRetainSizeWhenHidden(true);
    hata->setSizePolicy(yer);
    hata->ensurePolished();
    hata->setMinimumHeight(hata->fontMetrics().height());
    hata->hide();
    l->addWidget(hata);
    hataEtiketleri_.insert(ad, hata);
    yaziyiIzle(alan);
    return w;
}

FormBolum* DuzenlemeSayfasi::bolumEkle(FormBolumAyarlari ayarlar, const QList<QWidget*>& alanlar)
{
    auto* b = new FormBolum(std::move(ayarlar), alanlar, kolon_);
    kolonDuzeni_->addWidget(b);
    yaziyiIzle(b);
    // Tab ends on the save button (made before the fields): after the last input of the form.
    for (QWidget* a : alanlar) sonOdagaEkle(a);
    if (sonOdak_) QWidget::setTabOrder(sonOdak_, kompakt_ ? iptal_ : kaydet_);
    if (kompakt_) QWidget::setTabOrder(iptal_, kaydet_);
    return b;
}

void DuzenlemeSayfasi::setSaltOkunur(bool on)
{
    saltOkunur_ = on;
    kaydet_->setVisible(!on);
}

void DuzenlemeSayfasi::kaydet()
{
    if (saltOkunur_ || kaydediyor_ || (!kaydedici_ && baglantilar_.isEmpty())) return;
    kaydetIs();
}

Kit::Gorev DuzenlemeSayfasi::kaydetIs()
{
    co_await kaydetVeSonuc();
}

Kit::Is<bool> DuzenlemeSayfasi::kaydetVeSonuc()
{
    if (saltOkunur_ || kaydediyor_ || kapaniyor_) co_return false;
    // Bound fields first: their errors show at once and nothing is sent.
    QHash<QString, QString> hatalar;
    QWidget* ilkHata = nullptr;
    for (const Baglanti& b : std::as_const(baglantilar_)) {
        if (!b.dogrula) continue;
        const QString h = b.dogrula();
        if (h.isEmpty()) continue;
        hatalar.insert(b.ad, h);
        if (!ilkHata) ilkHata = girdiler_.value(b.ad);
        if (tekTek_) break;
    }
    if (!hatalar.isEmpty()) {
        hatalariGoster({}, hatalar);
        if (ilkHata) ilkHata->setFocus(Qt::OtherFocusReason);
        co_return false;
    }
    if (!kaydedici_ && baglantilar_.isEmpty()) co_return false;
    for (const Baglanti& b : std::as_const(baglantilar_))
        if (b.yaz) b.yaz();
    kaydediyor_ = true;
    mesgulGoster();
    hatalariGoster({}, {});
    // No co_await inside ?: (g++ 12 miscompiles the temporaries of its branches).
    KayitSonucu s = KayitSonucu::basarili(true);
    const quint64 istekler = HttpIslemler::baslayanIstekSayisi();
    if (kaydedici_) s = co_await kaydedici_();
    kaydediyor_ = false;
    mesgulGoster();
    if (!s.tamam) {
        // A saver that refused before sending anything (its own check, with its alert) failed
        // nothing on the server: no "Kaydedilemedi." line, which would push the form down.
        const bool gonderildi = HttpIslemler::baslayanIstekSayisi() != istekler;
        const bool yalin = (s.hata.isEmpty() || s.hata == Kit::kaydedilemedi) && s.alanHatalari.isEmpty();
        const QString hata = yalin ? (gonderildi && !istekHatasiSatirsiz_ ? Kit::kaydedilemedi : QString()) : s.hata;
        if (hataBildirimle_ && !hata.isEmpty()) {
            hatalariGoster({}, s.alanHatalari);
            bildir(Tema::Palet::tehlikeZemin, hata);
        } else {
            hatalariGoster(hata, s.alanHatalari);
        }
        co_return false;
    }
    degisti_ = false;
    for (const Baglanti& b : std::as_const(baglantilar_))
        if (b.temel) b.temel();
    Q_EMIT kaydedildi(s.deger);
    if (!s.bildirim.isEmpty()) ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, s.bildirim);
    if (s.kapat) {
        kapaniyor_ = true;  // one save: a second Enter on its way finds the page closing
        kapat(s.deger);
    }
    co_return true;
}

void DuzenlemeSayfasi::hatalariGoster(const QString& hata, const QHash<QString, QString>& alanlar)
{
    formHatasi_->setText(hata);
    formHatasi_->setVisible(!hata.isEmpty());
    for (auto it = hataEtiketleri_.cbegin(); it != hataEtiketleri_.cend(); ++it) {
        const QString m = alanlar.value(it.key());
        it.value()->setText(m);
        it.value()->setVisible(!m.isEmpty());
    }
}

QString DuzenlemeSayfasi::alanHatasi(const QString& ad) const
{
    QLabel* l = hataEtiketleri_.value(ad);
    return l && !l->isHidden() ? l->text() : QString();
}

bool DuzenlemeSayfasi::degisiklikVar() const
{
    if (degisti_) return true;
    for (const Baglanti& b : baglantilar_)
        if (b.degisti && b.degisti()) return true;
    return false;
}

QCoro::Task<bool> DuzenlemeSayfasi::ayrilabilir()
{
    if (kaydediyor_) co_return false;
    if (saltOkunur_ || kapaniyor_ || cikiliyor_) co_return true;
    const bool herZaman = !ayrilmaSorusu_.isEmpty();
    if (!herZaman && (!korumali() || !degisiklikVar())) co_return true;
    if (ayriliyor_) co_return false;  // its question is open already
    QPointer<DuzenlemeSayfasi> self(this);
    ayriliyor_ = true;
    if (herZaman) {
        const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(ayrilmaSorusu_, QStringLiteral("Uyarı"), true);
        if (!self) co_return true;
        ayriliyor_ = false;
        if (evet != true) co_return false;
        // Leaving now: the window's close, the back arrow or Escape that follows asks no more.
        cikiliyor_ = true;
        Q_EMIT kaydetmedenCikildi();
        co_return true;
    }
    QList<SecimButonu> butonlar{{QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), SecimButonu::Tur::Metin},
                                {QStringLiteral("Kaydetmeden Çık"), QStringLiteral("cik"), SecimButonu::Tur::Yikici},
                                {QStringLiteral("Kaydet ve Çık"), QStringLiteral("kaydetVeCik"), SecimButonu::Tur::Dolu}};
    const QString metin = ayrilmaMetni_.isEmpty() ? QStringLiteral("Kaydedilmemiş değişiklikler var.") : ayrilmaMetni_;
    const std::optional<int> cevap =
        co_await ShowDialogs::instance().showSecim(QStringLiteral("Kaydedilmemiş değişiklik"), metin, std::move(butonlar));
    if (!self) co_return true;
    ayriliyor_ = false;
    if (cevap == 1) {
        Q_EMIT kaydetmedenCikildi();
        co_return true;
    }
    if (cevap != 2) co_return false;
    // Leaves only when the save went through (it closes the page itself).
    const std::optional<bool> kaydedildi = co_await Kit::bekle(kaydetVeSonuc());
    co_return kaydedildi.value_or(true);
}

void DuzenlemeSayfasi::geriIstendi()
{
    ayril();
}

void DuzenlemeSayfasi::iptalEt()
{
    ayril();
}

Kit::Gorev DuzenlemeSayfasi::ayril()
{
    const bool tamam = co_await ayrilabilir();
    if (tamam && !kapaniyor_) kapat();
}

void DuzenlemeSayfasi::keyPressEvent(QKeyEvent* event)
{
    // Enter in a single-line field saves (a line edit lets Enter through to its parents).
    const bool yalin = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (yalin && !yuzen_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        QWidget* f = odaktaki(this);
        if (f && isAncestorOf(f) && tekSatirGirdisi(f)) {
            event->accept();
            if (QWidget* sonraki = enterIlerler_ ? sonrakiGirdi(f) : nullptr) sonraki->setFocus(Qt::TabFocusReason);
            else if (!enterDegisince_ || degisiklikVar()) kaydet();
            return;
        }
    }
    SayfaTabani::keyPressEvent(event);
}

// The next single-line input along the Tab order, before the closing buttons.
QWidget* DuzenlemeSayfasi::sonrakiGirdi(QWidget* f) const
{
    QWidget* w = f->nextInFocusChain();
    for (int adim = 0; w && w != f && adim < 10000; ++adim, w = w->nextInFocusChain()) {
        // The form's end: its buttons, or the chain leaving the page (it would come round to the top).
        if (w == iptal_ || w == kaydet_ || !isAncestorOf(w)) break;
        if (tekSatirGirdisi(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this))
            return w;
    }
    return nullptr;
}

void DuzenlemeSayfasi::setHataYeriAyrik(bool on)
{
    hataYeriAyrik_ = on;
    QSizePolicy p = formHatasi_->sizePolicy();
    p.setRetainSizeWhenHidden(on);
    formHatasi_->setSizePolicy(p);
    if (!on) formHatasi_->setMinimumHeight(0);
    hataYeriniOlc();
}

// The room of one line of error, in the line's own look (measured once the style applies).
void DuzenlemeSayfasi::hataYeriniOlc()
{
    if (!hataYeriAyrik_) return;
    formHatasi_->ensurePolished();
    const QString metin = formHatasi_->text();
    formHatasi_->setText(QStringLiteral("X"));
    const int yukseklik = formHatasi_->sizeHint().height();
    formHatasi_->setText(metin);
    formHatasi_->setMinimumHeight(yukseklik);
}

void DuzenlemeSayfasi::girdileriKilitle(bool kilit)
{
    if (kilit) {
        for (QWidget* w : kolon_->findChildren<QWidget*>()) {
            const bool girdi = w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w);
            if (girdi && w->isEnabled() && w->window() == window()) kilitlenenler_ << w;
        }
        // Off the inputs first: a disabled focused input would hand the keyboard down the chain.
        QWidget* f = odaktaki(this);
        if (f && kolon_->isAncestorOf(f)) {
            kilitOdagi_ = f;
            f->clearFocus();
        }
        for (const QPointer<QWidget>& w : std::as_const(kilitlenenler_)) w->setEnabled(false);
        return;
    }
    for (const QPointer<QWidget>& w : std::exchange(kilitlenenler_, {}))
        if (w) w->setEnabled(true);
    if (QPointer<QWidget> f = std::exchange(kilitOdagi_, nullptr); f && f->isEnabled() && f->isVisible()) f->setFocus(Qt::OtherFocusReason);
}

void DuzenlemeSayfasi::dialogIcinHazirla()
{
    if (kompakt_) return;
    kompakt_ = true;
    auto* sarmal = new QWidget(this);
    sarmal->setObjectName(QStringLiteral("kompaktForm"));
    auto* sl = new QVBoxLayout(sarmal);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    auto* kaydirma = new IcerikKaydirma(sarmal);
    kaydirma->setObjectName(QStringLiteral("formKaydirma"));
    kolonDuzeni_->setContentsMargins(Tema::Aralik::xl, Tema::Aralik::s, Tema::Aralik::xl, Tema::Aralik::s);
    kolonDuzeni_->setSpacing(Tema::Aralik::m);
    // The form's error goes above the buttons, where it covers nothing.
    kolonDuzeni_->removeWidget(formHatasi_);
    kolon_->setParent(nullptr);
    kaydirma->setWidget(kolon_);
    // On the dialog's white surface, as its title and buttons: a scroll area fills its widget
    // with the page's grey, over the surface's round corners when no title is above it.
    kolon_->setAutoFillBackground(false);
    sl->addWidget(kaydirma, 1);
    formHatasi_->setParent(sarmal);
    formHatasi_->setContentsMargins(Tema::Aralik::xl, 0, Tema::Aralik::xl, 0);
    sl->addWidget(formHatasi_);
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(Tema::Aralik::xl, Tema::Aralik::m, Tema::Aralik::xl, Tema::Aralik::l);
    alt->setSpacing(Tema::Aralik::s);
    alt->addStretch(1);
    // A button the page hid (no right to save) stays hidden in the dialog too.
    const auto gizlendi = [](QWidget* w) { return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden(); };
    const bool kaydetGizli = gizlendi(kaydet_);
    iptal_->setParent(sarmal);
    kaydet_->setParent(sarmal);
    alt->addWidget(iptal_);
    alt->addWidget(kaydet_);
    iptal_->show();
    kaydet_->setVisible(!kaydetGizli);
    sl->addLayout(alt);
    QWidget* eski = icerik();
    setIcerik(sarmal);
    if (eski) eski->hide();
    govde_ = nullptr;  // it goes with the old body
    if (sonOdak_) QWidget::setTabOrder(sonOdak_, iptal_);
    QWidget::setTabOrder(iptal_, kaydet_);
}

// --- bound fields

void DuzenlemeSayfasi::baglantiEkle(Baglanti b)
{
    // A form that can tell its changes asks before dropping them, unless the page said otherwise.
    if (!korumaKapatildi_) koruma_ = true;
    baglantilar_ << std::move(b);
}

QWidget* DuzenlemeSayfasi::etiketli(const QString& ad, const QString& etiket, QWidget* girdi, const QString& yardim)
{
    // A maker that registered the field's own input (an amount's line edit, not its box) keeps it.
    if (!girdiler_.contains(ad)) girdiler_.insert(ad, girdi);
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(Tema::Aralik::xs);
    if (!etiket.isEmpty()) {
        auto* e = new QLabel(etiket, w);
        e->setObjectName(ad + QStringLiteral("Etiketi"));
        e->setTextFormat(Qt::PlainText);
        e->setProperty("rol", QStringLiteral("alanEtiketi"));
        e->setBuddy(girdi);
        l->addWidget(e);
    }
    l->addWidget(girdi);
    if (!yardim.isEmpty()) {
        auto* y = new QLabel(yardim, w);
        y->setObjectName(ad + QStringLiteral("Yardim"));
        y->setTextFormat(Qt::PlainText);
        y->setWordWrap(true);
        y->setProperty("rol", QStringLiteral("aciklama"));
        l->addWidget(y);
    }
    return alan(ad, w);
}

QWidget* DuzenlemeSayfasi::metinAlani(const QString& ad, const QString& etiket, Kit::Bag<QString> bag, MetinAyari ayar)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(ad);
    if (ayar.enFazla > 0) e->setMaxLength(ayar.enFazla);
    e->setText(bag.oku());
    e->setPlaceholderText(ayar.yerTutucu);
    if (ayar.sayi) e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (ayar.sifre) {
        e->setEchoMode(QLineEdit::Password);
        e->setInputMethodHints(e->inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    }
    if (!ayar.ikon.isEmpty()) e->addAction(Ikon::icon(ayar.ikon, Tema::Palet::ikincil, 24), QLineEdit::LeadingPosition);
    auto ilk = std::make_shared<QString>(e->text());
    // A password counts as typed: its blanks are part of it.
    const auto metin = [e, sifre = ayar.sifre] { return sifre ? e->text() : e->text().trimmed(); };
    baglantiEkle({ad,
                  [metin, z = ayar.zorunlu] { return !z.isEmpty() && metin().isEmpty() ? z : QString(); },
                  [metin, yaz = bag.yaz] { yaz(metin()); },
                  [e, ilk] { return e->text() != *ilk; },
                  [e, ilk] { *ilk = e->text(); }});
    return etiketli(ad, etiket, e, ayar.yardim);
}

QWidget* DuzenlemeSayfasi::tutarAlani(const QString& ad, const QString& etiket, Kit::Bag<std::optional<double>> bag,
                                      TutarAyari ayar)
{
    auto* kutu = new QWidget(this);
    auto* hl = new QHBoxLayout(kutu);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(Tema::Aralik::s);
    auto* e = new QLineEdit(kutu);
    e->setObjectName(ad);
    e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(ayar.isaretli ? QStringLiteral("^-?[0-9.,]*$") : QStringLiteral("^[0-9.,]*$")), e));
    e->setText(tutarMetni(bag.oku(), ayar.bos));
    e->setPlaceholderText(ayar.yerTutucu);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hl->addWidget(e, 1);
    if (!ayar.birim.isEmpty()) {
        auto* b = new QLabel(ayar.birim, kutu);
        b->setObjectName(ad + QStringLiteral("Birimi"));
        b->setProperty("rol", QStringLiteral("etiket"));
        hl->addWidget(b);
    }
    kutu->setFocusProxy(e);
    auto ilk = std::make_shared<QString>(e->text());
    auto oku = [e, bos = ayar.bos]() -> OkunanTutar {
        const QString t = e->text().trimmed();
        if (t.isEmpty()) return {true, bos == TutarAyari::Bos::Sifir ? std::optional<double>(0.0) : std::nullopt};
        const std::optional<double> v = Tutar::oku(t);
        return {v.has_value(), v};
    };
    baglantiEkle({ad,
                  [e, oku, ayar]() -> QString {
                      const QString t = e->text().trimmed();
                      if (t.isEmpty()) return ayar.bos == TutarAyari::Bos::Hata ? ayar.bosHatasi : QString();
                      const OkunanTutar v = oku();
                      if (!v.okundu || !v.deger || (!ayar.isaretli && *v.deger < 0)) return ayar.gecersizHatasi;
                      return {};
                  },
                  [oku, yaz = bag.yaz] {
                      if (const OkunanTutar v = oku(); v.okundu) yaz(v.deger);
                  },
                  [e, ilk] { return e->text() != *ilk; },
                  [e, ilk] { *ilk = e->text(); }});
    girdiler_.insert(ad, e);
    return etiketli(ad, etiket, kutu, ayar.yardim);
}

QWidget* DuzenlemeSayfasi::anahtarAlani(const QString& ad, const QString& etiket, Kit::Bag<bool> bag, const QString& yardim)
{
    auto* a = new AnahtarDugmesi(etiket, this);
    a->setObjectName(ad);
    a->setChecked(bag.oku());
    auto ilk = std::make_shared<bool>(a->isChecked());
    baglantiEkle({ad, {}, [a, yaz = bag.yaz] { yaz(a->isChecked()); }, [a, ilk] { return a->isChecked() != *ilk; },
                  [a, ilk] { *ilk = a->isChecked(); }});
    return etiketli(ad, {}, a, yardim);
}

QWidget* DuzenlemeSayfasi::secenekAlani(const QString& ad, const QString& etiket, bool segment, Kit::Bag<int> bag,
                                        const QStringList& metinler, const QStringList& ikonlar, std::function<void(int)> degisti,
                                        const QStringList& adlar)
{
    const int ilkSira = bag.oku();
    auto secili = std::make_shared<int>(ilkSira);
    auto ilk = std::make_shared<int>(ilkSira);
    QWidget* girdi = nullptr;
    if (segment) {
        auto* kutu = new QWidget(this);
        kutu->setObjectName(ad);
        auto* hl = new QHBoxLayout(kutu);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->setSpacing(0);
        auto* grup = new QButtonGroup(kutu);
        grup->setExclusive(true);
        for (int i = 0; i < metinler.size(); ++i) {
            auto* b = new QPushButton(metinler[i], kutu);
            b->setObjectName(adlar.value(i).isEmpty() ? ad + QString::number(i) : adlar.value(i));
            b->setCheckable(true);
            b->setChecked(i == ilkSira);
            b->setCursor(Qt::PointingHandCursor);
            b->setProperty("rol", QStringLiteral("segment"));
            b->setProperty("konum", metinler.size() == 1 ? QStringLiteral("tek")
                                    : i == 0               ? QStringLiteral("ilk")
                                    : i == metinler.size() - 1 ? QStringLiteral("son")
                                                               : QStringLiteral("orta"));
            if (i < ikonlar.size() && !ikonlar[i].isEmpty()) b->setIcon(Ikon::icon(ikonlar[i], Tema::Palet::birincil, 18));
            grup->addButton(b, i);
            hl->addWidget(b, 1);
        }
        connect(grup, &QButtonGroup::idClicked, this, [secili, degisti](int i) {
            *secili = i;
            if (degisti) degisti(i);
        });
        // The keyboard comes to the chosen segment (the first when none is).
        if (auto* ilkDugme = grup->button(std::max(0, ilkSira))) {
            kutu->setFocusPolicy(Qt::TabFocus);
            kutu->setFocusProxy(ilkDugme);
        }
        girdi = kutu;
    } else {
        auto* c = new QComboBox(this);
        c->setObjectName(ad);
        c->addItems(metinler);
        c->setCurrentIndex(ilkSira);
        connect(c, &QComboBox::currentIndexChanged, this, [secili, degisti](int i) {
            *secili = i;
            if (degisti) degisti(i);
        });
        girdi = c;
    }
    baglantiEkle({ad, {}, [secili, yaz = bag.yaz] { yaz(*secili); }, [secili, ilk] { return *secili != *ilk; },
                  [secili, ilk] { *ilk = *secili; }});
    return etiketli(ad, etiket, girdi);
}

QWidget* DuzenlemeSayfasi::seciciAlaniKur(const QString& ad, const QString& etiket, SeciciCekirdek c, const QString& bosMetin,
                                          const QString& zorunlu)
{
    auto cekirdek = std::make_shared<SeciciCekirdek>(std::move(c));
    auto* b = new QPushButton(this);
    b->setObjectName(ad);
    b->setProperty("rol", QStringLiteral("secici"));
    b->setAutoDefault(true);  // Enter on it opens the picker, not the save
    b->setCursor(Qt::PointingHandCursor);
    auto yenile = [b, cekirdek, bosMetin] {
        const QString m = cekirdek->metin();
        b->setText(m.isEmpty() ? bosMetin : m);
        Tema::rolVer(b, "bos", m.isEmpty());
    };
    yenile();
    connect(b, &QPushButton::clicked, this, [this, b, cekirdek, bosMetin] { seciciAc(b, cekirdek, bosMetin); });
    baglantiEkle({ad, [cekirdek, zorunlu] { return !zorunlu.isEmpty() && cekirdek->metin().isEmpty() ? zorunlu : QString(); },
                  [cekirdek] { cekirdek->yaz(); }, [cekirdek] { return cekirdek->degisti(); },
                  [cekirdek] { if (cekirdek->temel) cekirdek->temel(); }});
    return etiketli(ad, etiket, b);
}

Kit::Gorev DuzenlemeSayfasi::seciciAc(QPushButton* b, std::shared_ptr<SeciciCekirdek> c, QString bosMetin)
{
    if (kaydediyor_) co_return;
    const bool secildi = co_await c->sec();
    if (!secildi) co_return;
    const QString m = c->metin();
    b->setText(m.isEmpty() ? bosMetin : m);
    Tema::rolVer(b, "bos", m.isEmpty());
    hatalariGoster({}, {});
    b->setFocus(Qt::OtherFocusReason);
}

QWidget* DuzenlemeSayfasi::tarihAlani(const QString& ad, const QString& etiket, Kit::Bag<QDate> bag, const QString& zorunlu)
{
    return seciciAlani<QDate>(
        ad, etiket, std::move(bag), [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); },
        [](QDate d) -> QCoro::Task<std::optional<QDate>> {
            TarihSeciciAyarlari a;
            a.baslangic = d;
            co_return co_await tarihSec(a);
        },
        QStringLiteral("Tarih seçin"), zorunlu);
}

void DuzenlemeSayfasi::ekle(const QList<QWidget*>& alanlar)
{
    for (QWidget* a : alanlar) {
        kolonDuzeni_->addWidget(a);
        sonOdagaEkle(a);
        yaziyiIzle(a);
    }
    if (sonOdak_) QWidget::setTabOrder(sonOdak_, kompakt_ ? iptal_ : kaydet_);
    if (kompakt_) QWidget::setTabOrder(iptal_, kaydet_);
}

void DuzenlemeSayfasi::sonOdagaEkle(QWidget* a)
{
    QList<QWidget*> adaylar{a};
    adaylar += a->findChildren<QWidget*>();
    // A drop-down's popup list is a window of its own: not part of the form's chain.
    for (QWidget* w : adaylar)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == window()) sonOdak_ = w;
}

void DuzenlemeSayfasi::kaydetButonunuKur(const QString& metin, const QString& ikon, const QColor& renk)
{
    kaydet_->setText(metin);
    kaydet_->setIconSize(QSize(20, 20));
    ikon_ = Ikon::icon(ikon, Qt::white, 20);
    gosterge_->setRenk(Qt::white);
    // Disabled it keeps its colour, a little faded: the circle on it tells that it works.
    kaydet_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 16px;"
                                          " padding: 12px 20px; font-weight: 600; }"
                                          "QPushButton:hover { background: %2; }"
                                          "QPushButton:focus { border: 2px solid %3; }"
                                          "QPushButton:disabled { background: %4; color: white; }")
                               .arg(renk.name(), renk.darker(115).name(), renk.darker(160).name(), Tema::rgba(renk, 0.75)));
    mesgulGoster();
}

void DuzenlemeSayfasi::setYuzenKaydet(const QString& metin, const QString& ikon)
{
    yuzen_ = true;
    kaydet_->setParent(this);
    kaydet_->setText(metin);
    kaydet_->setDefault(false);
    kaydet_->setProperty("rol", QStringLiteral("fab"));
    kaydet_->setIconSize(QSize(22, 22));
    ikon_ = Ikon::icon(ikon, Qt::white, 22);
    gosterge_->setRenk(Qt::white);
    // The row under the body held only the button: it takes no room now.
    altDuzen_->setContentsMargins(0, 0, 0, 0);
    Kit::sagAltta(kaydet_, this);
    kaydet_->setVisible(!saltOkunur_);
    mesgulGoster();
}

void DuzenlemeSayfasi::setKaydetIkonu(const QString& ikon)
{
    kaydet_->setIconSize(QSize(18, 18));
    ikon_ = Ikon::icon(ikon, Qt::white, 18);
    mesgulGoster();
}

void DuzenlemeSayfasi::kaydetButonunuKur(const QString& metin, const QString& ikon)
{
    kaydet_->setText(metin);
    if (!ikon.isEmpty()) kaydet_->setIconSize(QSize(18, 18));
    ikon_ = ikon.isEmpty() ? QIcon() : Ikon::icon(ikon, Qt::white, 18);
    mesgulGoster();
}

// While saving the icon gives way to the progress circle, in the icon's place.
void DuzenlemeSayfasi::mesgulGoster()
{
    // The inputs before the buttons: a button going off hands the keyboard to the next input.
    if (kilitli_ && kaydediyor_ != kilitte_) {
        kilitte_ = kaydediyor_;
        girdileriKilitle(kilitte_);
    }
    kaydet_->setEnabled(!kaydediyor_);
    iptal_->setEnabled(!kaydediyor_);
    if (kaydediyor_) {
        if (kaydet_->iconSize().width() < 18) kaydet_->setIconSize(QSize(18, 18));
        QPixmap bos(kaydet_->iconSize() * kaydet_->devicePixelRatioF());
        bos.fill(Qt::transparent);
        kaydet_->setIcon(QIcon(bos));
    } else {
        kaydet_->setIcon(ikon_);
    }
    gosterge_->setVisible(kaydediyor_);
    if (!kaydediyor_) return;
    const int ikonW = kaydet_->iconSize().width();
    const int metinW = kaydet_->fontMetrics().horizontalAdvance(kaydet_->text());
    const int x = std::max(4, (kaydet_->width() - ikonW - 4 - metinW) / 2 + (ikonW - gosterge_->width()) / 2);
    gosterge_->move(x, (kaydet_->height() - gosterge_->height()) / 2);
    gosterge_->raise();
}

void DuzenlemeSayfasi::showEvent(QShowEvent* event)
{
    SayfaTabani::showEvent(event);
    // Inputs the page put next to the fields (not given to alan()) are watched from the first show.
    yaziyiIzle(this);
    if (std::exchange(yaziIzleniyor_, true)) return;
    hataYeriniOlc();
}

bool DuzenlemeSayfasi::eventFilter(QObject* o, QEvent* e)
{
    // A field's input made after the field was given (a box swapped for another) is watched too.
    if (e->type() == QEvent::LayoutRequest && o == kolon_) yaziyiIzle(kolon_);
    return SayfaTabani::eventFilter(o, e);
}

// The user's typing in a text input marks the form as changed, and so arms the leave guard, also
// for inputs no field binds (a value the page reads itself when it saves). Only typing counts: a
// text the page sets while it loads changes nothing. Bound fields tell their changes themselves
// (and a text typed back to its start is none); a search box finds, it changes nothing.
void DuzenlemeSayfasi::yaziyiIzle(QWidget* kok)
{
    static const char* izleniyor = "duzenlemeYaziIzleniyor";
    const auto disarida = [this](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (auto* t = qobject_cast<const TextBoxWidget*>(p); t && t->ayarlar().aramaKutusu) return true;
        for (const QWidget* g : std::as_const(girdiler_))
            if (g && (g == w || g->isAncestorOf(w))) return true;
        return false;
    };
    QList<QWidget*> adaylar{kok};
    adaylar += kok->findChildren<QWidget*>();
    for (QWidget* w : adaylar) {
        if (w->property(izleniyor).toBool()) continue;
        auto* le = qobject_cast<QLineEdit*>(w);
        auto* pe = qobject_cast<QPlainTextEdit*>(w);
        auto* te = qobject_cast<QTextEdit*>(w);
        if ((!le && !pe && !te) || disarida(w)) continue;
        w->setProperty(izleniyor, true);
        const auto yazildi = [this] {
            yazildi_ = true;
            degisti_ = true;
        };
        if (le) connect(le, &QLineEdit::textEdited, this, yazildi);
        // These tell no typing apart from the page's own setPlainText: the keyboard's place does.
        const auto odaktaysa = [w, yazildi] {
            if (w->hasFocus()) yazildi();
        };
        if (pe) connect(pe, &QPlainTextEdit::textChanged, this, odaktaysa);
        if (te) connect(te, &QTextEdit::textChanged, this, odaktaysa);
    }
}

void DuzenlemeSayfasi::resizeEvent(QResizeEvent* event)
{
    SayfaTabani::resizeEvent(event);
    if (kaydediyor_) mesgulGoster();
}

QWidget* DuzenlemeSayfasi::ilkOdak() const
{
    if (!ilkAlan_) return nullptr;
    // The field itself, or the first input inside it that takes Tab focus.
    QList<QWidget*> adaylar{ilkAlan_};
    adaylar += ilkAlan_->findChildren<QWidget*>();
    for (QWidget* w : adaylar) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) return w->focusProxy() ? w->focusProxy() : w;
    }
    return nullptr;
}

// --- write results

KayitSonucu Kit::kayitSonucu(bool tamam, const QString& hata)
{
    return tamam ? KayitSonucu::basarili(true) : KayitSonucu::basarisiz(hata.isEmpty() ? kaydedilemedi : hata);
}

KayitSonucu Kit::kayitSonucu(const std::pair<bool, QString>& c, const QString& hata)
{
    if (c.first) return KayitSonucu::basarili(true);
    const QString m = c.second.trimmed();
    return KayitSonucu::basarisiz(!m.isEmpty() ? m : hata.isEmpty() ? kaydedilemedi : hata);
}

KayitSonucu Kit::kayitSonucu(const std::pair<bool, qint64>& c, const QString& hata)
{
    return c.first ? KayitSonucu::basarili(QVariant::fromValue(c.second))
                   : KayitSonucu::basarisiz(hata.isEmpty() ? kaydedilemedi : hata);
}

KayitSonucu Kit::kayitSonucu(const std::optional<qint64>& id, const QString& hata)
{
    return id ? KayitSonucu::basarili(QVariant::fromValue(*id)) : KayitSonucu::basarisiz(hata.isEmpty() ? kaydedilemedi : hata);
}
