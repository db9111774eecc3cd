/*
 * Builds the form for a manual entry, keeps it in step with the chosen account and type, and posts
 * it through KasaServis. The state is cari_, tur_, tarih_ and three text controllers that the
 * boxes write to and the save reads from. Whether the form is in dollars is not stored but asked
 * of cari_ through dolar(), so a change of account must be followed by cariYansit. Choosing an
 * account or a date, fetching the rate and saving are coroutines that resume after their answer.
 */
#include "pages/cariler/cari.mahsup.h"

#include "library/bicim/bakiye.gosterimi.h"
#include "library/bicim/islemler.h"
#include "library/json/json.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/bicim/tutar.okuma.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/alan.cercevesi.h"
#include "library/widgets/segmentli.secim.h"
#include "library/widgets/tarih.secici.h"
#include "library/widgets/textbox.widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An outlined field that opens something on a tap or Space, painted as the theme's text
// fields are. Not a button: labels inside a button take the button's text colour.
class DokunmaAlani : public QWidget {
public:
    explicit DokunmaAlani(QWidget* parent) : QWidget(parent)
    {
        // Hover makes Qt repaint the field when the pointer enters or leaves, which the
        // underMouse() test in paintEvent depends on.
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::StrongFocus);
    }
    // Set by the owner after construction; while it is empty, a tap or Space does nothing.
    std::function<void()> basildi;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Acts on release and only inside the field, so a press can be called off by dragging away
        // before letting go.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && basildi) basildi();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Auto-repeat is left out so that holding Space opens the picker once. Other keys go to
        // the base class, which passes them on to the parent.
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && basildi) basildi();
        else QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        update();
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        update();
        QWidget::focusOutEvent(e);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AlanKenari kenar{.radius = 8, .renk = Tema::Palet::soluk};
        // Drawn one pixel inside the widget's edge; the pointer over the field counts the same as
        // focus.
        alanCercevesiCiz(p, QRectF(rect()).adjusted(1, 1, -1, -1), kenar, hasFocus() || underMouse(), isEnabled());
    }
};

// Icon, a small label above the value, and an optional trailing icon.
DokunmaAlani* mahsupDokunmaAlani(const QString& ad, const QString& etiket, const QString& ikon, const QString& sonIkon,
                                 QLabel** deger, QWidget* parent)
{
    // The value label starts empty and is handed back through deger, so the page can change its
    // text later without searching for it.
    auto* b = new DokunmaAlani(parent);
    b->setObjectName(ad);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(56);
    auto* l = new QHBoxLayout(b);
    l->setContentsMargins(12, 6, 12, 6);
    l->setSpacing(12);
    auto* on = new QLabel(b);
    on->setPixmap(Ikon::pixmap(ikon, Tema::Palet::ikincil, 22, b->devicePixelRatioF()));
    l->addWidget(on);
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(0);
    sutun->addWidget(Tema::etiket(etiket, 12, Tema::Palet::ikincil, b));
    *deger = Tema::etiket(QString(), 15, Tema::Palet::metin, b, ad + QStringLiteral("Metni"));
    sutun->addWidget(*deger);
    // The stretch gives the text column all spare width and pushes a trailing icon to the right
    // edge.
    l->addLayout(sutun, 1);
    if (!sonIkon.isEmpty()) {
        auto* son = new QLabel(b);
        son->setPixmap(Ikon::pixmap(sonIkon, Tema::Palet::ikincil, 22, b->devicePixelRatioF()));
        l->addWidget(son);
    }
    // Presses on the icon or the texts then land on the field itself. It has to come after the
    // last label is made, since findChildren sees only those that exist.
    for (QLabel* c : b->findChildren<QLabel*>()) c->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

// The rate of the entry, 0 when there is none (the server then refuses a dollar entry with its
// own message): Kit::sahipli's nothing is then only the dialog gone.
QCoro::Task<double> kayitKuruYaDaSifir(std::optional<double> formdaki)
{
    const std::optional<double> kur = co_await KurServis::kayitKuru(formdaki);
    co_return kur.value_or(0.0);
}

}  // namespace

// The type's explanation on a light wash of its colour.
class MahsupAciklamaKutusu : public QLabel {
public:
    using QLabel::QLabel;
    // The text colour goes through the palette, but the wash is painted by hand, so it is kept in
    // zemin_ and a repaint is asked for.
    void setRenk(const QColor& renk)
    {
        Tema::renkVer(this, renk);
        zemin_ = Tema::alfa(renk, 0.07);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // The inner block ends this painter before QLabel opens its own on the same widget;
            // two active painters on one widget are not allowed. The wash comes first so that the
            // text lies on top.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath yol;
            yol.addRoundedRect(QRectF(rect()), 8, 8);
            p.fillPath(yol, zemin_);
        }
        QLabel::paintEvent(e);
    }

private:
    QColor zemin_;
};

// ekraniKur must run first, because the calls after it use the widgets it creates. Without an
// account the page starts with an empty EntCari, which has no id, and kaydetIstegi refuses that
// until one is chosen.
CariMahsup::CariMahsup(std::optional<EntCari> cari, bool popup, QWidget* parent)
    : DuzenlemeSayfasi(QStringLiteral("Cari Mahsup"), parent), cari_(cari.value_or(EntCari{})), popup_(popup)
{
    setObjectName(QStringLiteral("cariMahsup"));
    // Without this a child widget does not fill its background, and the Window colour set below
    // would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Tema::Palet::zemin);
    setPalette(pal);
    ekraniKur();
    connect(&tutar_, &TextController::textChanged, this, [this] { yansit(); });
    connect(&kur_, &TextController::textChanged, this, [this] { yansit(); });
    // Every save of the base page runs through this, including the one started by _kaydet().
    setKaydedici([this] { return kaydetIstegi(); });
    cariYansit();
    turGoster();
    // For a dollar account the rate box fills when the answer comes; for a lira account the call
    // ends at once.
    _kurGetir();
}

QString CariMahsup::kurMetni(double kur) { return Tutar::yaz(kur); }

// Both numbers must be above zero before a conversion is shown: 100 dollars at a rate of 42 gives
// 4200 lira. With either one missing the line asks for the amount in dollars instead.
QString CariMahsup::dolarSatiri(const QString& tutarMetni, const QString& kurMetni)
{
    const double tutar = Tutar::okuSifir(tutarMetni);
    const double kur = Tutar::okuSifir(kurMetni);
    if (tutar > 0 && kur > 0)
        return QStringLiteral("Dolar carisi: ") + Islemler::fiyatFormat(tutar) + QStringLiteral(" $ = ") +
               Islemler::fiyatFormat(tutar * kur) + QStringLiteral(" ₺ (kur ") + Islemler::fiyatFormat(kur) + QLatin1Char(')');
    return QStringLiteral("Dolar carisi: tutarı Dolar olarak girin.");
}

// Type 1 is the debit and takes red; the credit takes green.
QColor CariMahsup::renk() const { return tur_ == 1 ? BakiyeGosterimi::kirmizi : BakiyeGosterimi::yesil; }

void CariMahsup::ekraniKur()
{
    cariAlani_ = mahsupDokunmaAlani(QStringLiteral("cariAlani"), QStringLiteral("Cari"), QStringLiteral("person"),
                                    QStringLiteral("search"), &cariMetni_, this);
    // The member is a plain QWidget because DokunmaAlani is known only in this source; the cast
    // holds since the field was made just above.
    static_cast<DokunmaAlani*>(cariAlani_)->basildi = [this] { _cariSec(); };

    // Segment i is type i + 1.
    segmentler_ = new SegmentliSecim({}, this);
    segmentler_->setAdlar({QStringLiteral("borcKaydi"), QStringLiteral("alacakKaydi")});
    segmentler_->setSecenekler({QStringLiteral("Borç Kaydı"), QStringLiteral("Alacak Kaydı")},
                               {QStringLiteral("arrow_upward"), QStringLiteral("arrow_downward")});
    connect(segmentler_, &SegmentliSecim::secildi, this, [this](int i) {
        // Segment 0 gives type 1, the debit, and segment 1 gives type 2, the credit; turGoster
        // does the reverse with tur_ - 1.
        tur_ = i + 1;
        turGoster();
    });

    aciklamaKutusu_ = new MahsupAciklamaKutusu(this);
    aciklamaKutusu_->setObjectName(QStringLiteral("turAciklamasi"));
    aciklamaKutusu_->setTextFormat(Qt::PlainText);
    aciklamaKutusu_->setFont(Tema::yazi(aciklamaKutusu_->font(), 12.5, aciklamaKutusu_->font().weight()));
    aciklamaKutusu_->setWordWrap(true);
    aciklamaKutusu_->setMargin(10);

    tutarYeri_ = new QWidget(this);
    // The layout must be there before tutarKutusunuKur runs, since that adds the amount boxes
    // through tutarYeri_->layout().
    auto* ty = new QVBoxLayout(tutarYeri_);
    ty->setContentsMargins(0, 0, 0, 0);
    // Built here, before the boxes below it, so that it is the first input of the page.
    tutarKutusunuKur();

    dolarAlani_ = new QWidget(this);
    auto* dl = new QVBoxLayout(dolarAlani_);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(8);
    auto* yenile = new QToolButton;
    yenile->setObjectName(QStringLiteral("kurYenile"));
    yenile->setIcon(Ikon::icon(QStringLiteral("refresh"), Tema::Palet::birincil, 22));
    yenile->setToolTip(QStringLiteral("Güncel TCMB kuru"));
    yenile->setAutoRaise(true);
    yenile->setCursor(Qt::PointingHandCursor);
    connect(yenile, &QToolButton::clicked, this, [this] { _kurGetir(); });
    TextBoxAyarlari ka;
    ka.labelText = QStringLiteral("Dolar Kuru (TL karşılığı için)");
    // The box and the page share kur_, so a rate written by _kurGetir appears in the box, and a
    // typed one is read by yansit and by the save.
    ka.controller = &kur_;
    ka.prefixIcon = Ikon::icon(QStringLiteral("currency_exchange"), Tema::Palet::ikincil, 22);
    ka.suffixIcon = yenile;
    auto* kurKutusu = new TextBoxWidget(std::move(ka), dolarAlani_);
    kurKutusu->setObjectName(QStringLiteral("kur"));
    dl->addWidget(kurKutusu);
    dolarSatiri_ = Tema::etiket(QString(), 12.5, Tema::Palet::basariKoyu, dolarAlani_, QStringLiteral("dolarSatiri"));
    dolarSatiri_->setWordWrap(true);
    dl->addWidget(dolarSatiri_);

    TextBoxAyarlari aa;
    aa.labelText = QStringLiteral("Açıklama");
    aa.controller = &aciklama_;
    aa.prefixIcon = Ikon::icon(QStringLiteral("notes"), Tema::Palet::ikincil, 22);
    auto* aciklama = new TextBoxWidget(std::move(aa), this);
    aciklama->setObjectName(QStringLiteral("aciklama"));

    auto* tarihAlani = mahsupDokunmaAlani(QStringLiteral("tarihAlani"), QStringLiteral("Tarih"), QStringLiteral("calendar_today"),
                                          QString(), &tarihMetni_, this);
    tarihAlani->basildi = [this] { _tarihSec(); };
    tarihMetni_->setText(Islemler::tarihFormat(tarih_));

    auto* not_ = Tema::etiket(QStringLiteral("Kasayı etkilemez. Para kasaya girdi/çıktıysa Tahsilat veya Ödeme kullanın."), 11.5,
                                   Tema::Palet::ikincil, this, QStringLiteral("not"));
    not_->setWordWrap(true);

    // The amount and the dollar boxes share one slot of the section: with the dollar part hidden
    // no empty gap stays behind.
    auto* tutarVeKur = new QWidget(this);
    auto* tk = new QVBoxLayout(tutarVeKur);
    tk->setContentsMargins(0, 0, 0, 0);
    tk->setSpacing(14);
    // The name given to alan() is the key under which kaydetIstegi reports an error for the field;
    // "tutar" here and "cariId" below must stay the same in both places.
    tk->addWidget(alan(QStringLiteral("tutar"), tutarYeri_));
    tk->addWidget(dolarAlani_);

    bolumEkle({.baslik = QStringLiteral("Cari Mahsup"), .ikon = Ikon::icon(QStringLiteral("compare_arrows"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("cariId"), cariAlani_), segmentler_, aciklamaKutusu_, tutarVeKur, aciklama, tarihAlani, not_});
}

// Brings everything that depends on the account up to date: its name, the amount box of its
// currency, the dollar part and the conversion line. It reads cari_, so that has to be set before
// the call.
void CariMahsup::cariYansit()
{
    const QString unvan = cari_.unvan.value_or(QString());
    cariMetni_->setText(unvan.isEmpty() ? QStringLiteral("Cari seçmek için dokunun") : unvan);
    // The prompt is shown in the faint colour so that it does not pass for an account's name.
    Tema::renkVer(cariMetni_, unvan.isEmpty() ? Tema::Palet::soluk : Tema::Palet::metin);
    tutarKutusunuKur();
    dolarAlani_->setVisible(dolar());
    yansit();
}

// Two amount boxes on one text holder, one shown: the label and icon follow the account's
// currency, the typed text stays, and the Tab order never changes.
void CariMahsup::tutarKutusunuKur()
{
    auto kur = [this](bool d) {
        TextBoxAyarlari ta;
        ta.labelText = QStringLiteral("Tutar (") + (d ? QStringLiteral("$") : QStringLiteral("₺")) + QLatin1Char(')');
        // Both boxes hold the same controller, which is why a typed amount is still there after a
        // change of currency.
        ta.controller = &tutar_;
        ta.prefixIcon = Ikon::icon(d ? QStringLiteral("attach_money") : QStringLiteral("payments"), Tema::Palet::ikincil, 22);
        auto* k = new TextBoxWidget(std::move(ta), tutarYeri_);
        tutarYeri_->layout()->addWidget(k);
        return k;
    };
    // Only the first call, from ekraniKur, creates the boxes; later calls just swap which one is
    // visible.
    if (!liraKutusu_) {
        liraKutusu_ = kur(false);
        dolarKutusu_ = kur(true);
    }
    const bool d = dolar();
    TextBoxWidget* gizli = d ? liraKutusu_ : dolarKutusu_;
    // Asked before the boxes are swapped, because hiding a widget takes its focus away. The box
    // that appears then gets it, and the user can go on typing.
    const bool odakta = gizli->lineEdit()->hasFocus();
    // The shown box is the one called "tutar".
    liraKutusu_->setObjectName(d ? QStringLiteral("tutarTL") : QStringLiteral("tutar"));
    dolarKutusu_->setObjectName(d ? QStringLiteral("tutar") : QStringLiteral("tutarDolar"));
    liraKutusu_->setVisible(!d);
    dolarKutusu_->setVisible(d);
    if (odakta) tutarKutusu()->lineEdit()->setFocus();
}

TextBoxWidget* CariMahsup::tutarKutusu() const
{
    return dolar() ? dolarKutusu_ : liraKutusu_;
}

// The type's colour: the explanation box and the save button follow it.
void CariMahsup::turGoster()
{
    // Runs once at the start and again on each choice of a segment, so the selected segment, the
    // explanation and the button all come from tur_.
    const QColor r = renk();
    segmentler_->setSecili(tur_ - 1);
    aciklamaKutusu_->setText(tur_ == 1 ? QStringLiteral("Cari BORÇLANDIRILIR → bakiyesi artar (bize borçlanır).\n"
                                                        "Örn: hizmet bedeli, kur farkı, açılış borcu.")
                                       : QStringLiteral("Cari ALACAKLANDIRILIR → bakiyesi azalır.\n"
                                                        "Örn: indirim / iskonto, iade, açılış alacağı, borç mahsubu."));
    aciklamaKutusu_->setRenk(r);
    kaydetButonunuKur(QStringLiteral("Mahsup Kaydet"), QStringLiteral("save"), r);
}

void CariMahsup::yansit()
{
    // Also runs for a lira account, where the line is updated inside the hidden dolarAlani_.
    dolarSatiri_->setText(dolarSatiri(tutar_.text(), kur_.text()));
}

QWidget* CariMahsup::ilkOdak() const
{
    // Null as long as the amount boxes have not been built, so a call that early gets no widget
    // instead of a crash.
    return liraKutusu_ ? tutarKutusu()->lineEdit() : nullptr;
}

Kit::Gorev CariMahsup::_kurGetir()
{
    if (!dolar()) co_return;
    const UsdKur k = co_await KurServis::usd();
    // Without a rate above zero the box keeps what it had; otherwise the fetched rate replaces its
    // text, a typed one included.
    if (k.kur && *k.kur > 0) kur_.setText(kurMetni(*k.kur));
}

Kit::Gorev CariMahsup::_cariSec()
{
    if (!SayfaBaglantilari::cariSec) co_return;  // the account list is not registered
    const std::optional<EntCari> c = co_await SayfaBaglantilari::cariSec();
    if (!c) co_return;
    // Comes before the calls below, since both cariYansit and _kurGetir take the currency from it.
    // A cancelled choice has already returned and leaves the form as it was.
    cari_ = *c;
    hatalariGoster({}, {});  // "Cari seçiniz." no longer holds
    cariYansit();
    _kurGetir();
}

Kit::Gorev CariMahsup::_tarihSec()
{
    TarihSeciciAyarlari a;
    a.baslangic = tarih_.date();
    const std::optional<QDate> d = co_await tarihSec(std::move(a));
    if (!d) co_return;
    // A chosen day is stored as its midnight, while an untouched date keeps the time at which the
    // page was created.
    tarih_ = QDateTime(*d, QTime(0, 0));
    tarihMetni_->setText(Islemler::tarihFormat(tarih_));
}

// Money is never posted twice: the editor page keeps the button off and drops further presses
// and Enter keys from the first press until the answer.
QCoro::Task<KayitSonucu> CariMahsup::kaydetIstegi()
{
    // A missing id counts as 0 and stops here, because the request below dereferences cari_.id.
    // The message goes out twice: as a notice and, through the map, on the account field.
    if (cari_.id.value_or(0) <= 0) {
        const QString m = QStringLiteral("Cari seçiniz.");
        bildir(Tema::Palet::tehlikeZemin, m);
        QHash<QString, QString> alanlar;
        alanlar.insert(QStringLiteral("cariId"), m);
        co_return KayitSonucu::basarisiz({}, alanlar);
    }
    const double tutar = Tutar::okuSifir(tutar_.text());
    // Written as a negation so that NaN is refused along with zero and negative amounts; every
    // comparison with NaN is false.
    if (!(tutar > 0)) {
        const QString m = QStringLiteral("Geçerli bir tutar girin.");
        bildir(Tema::Palet::tehlikeZemin, m);
        QHash<QString, QString> alanlar;
        alanlar.insert(QStringLiteral("tutar"), m);
        co_return KayitSonucu::basarisiz({}, alanlar);
    }
    QString aciklama = aciklama_.text().trimmed();
    // The entry does not go out without a description: an empty or blank one is replaced by a text
    // naming the type.
    if (aciklama.isEmpty()) aciklama = tur_ == 1 ? QStringLiteral("Cari mahsup (borç)") : QStringLiteral("Cari mahsup (alacak)");
    // A rate only for a dollar account, and only a readable one; one still loading is waited
    // for (the server refuses a dollar entry without it).
    std::optional<double> kur;
    if (dolar()) {
        const double k = Tutar::okuSifir(kur_.text());
        // With "42,00" in the box the rate 42 is passed on; with nothing readable k is 0 and
        // kayitKuru gets no value, so it has to come up with the rate itself.
        const std::optional<double> okunan = co_await Kit::sahipli(this, kayitKuruYaDaSifir(k > 0 ? std::optional<double>(k) : std::nullopt));
        // Nothing here means the page has gone during the wait, so the coroutine ends without
        // touching its widgets.
        if (!okunan) co_return KayitSonucu::basarisiz({});
        if (*okunan > 0) kur = *okunan;
        // A rate that did not come from the box is written into it, so the user sees which one the
        // entry used. A typed rate is left as typed.
        if (kur && !(k > 0)) kur_.setText(kurMetni(*kur));
    }
    // Currency and type are copied before the request, because the members can change while it is
    // under way and the message at the end must describe what was posted.
    const bool dolarMi = dolar();
    const int tur = tur_;
    // Lives in the coroutine's frame, so it is still there while the request is awaited.
    KasaServis servis;
    auto istek = servis.manuelHareket(*cari_.id, tur, tutar, aciklama, tarih_, kur);
    const auto cevap = co_await Kit::sahipli(this, std::move(istek));
    if (!cevap) co_return KayitSonucu::basarisiz({});
    const auto& [tamam, mesaj] = *cevap;
    if (!tamam) {
        // The server's own message comes first and the general text only fills in for an empty
        // one. The form keeps its contents for another try.
        bildir(Tema::Palet::tehlikeZemin, mesaj.isEmpty() ? QStringLiteral("Kaydedilemedi.") : mesaj);
        co_return KayitSonucu::basarisiz({});
    }
    const QString metin = QStringLiteral("Mahsup kaydedildi: ") + (tur == 1 ? QStringLiteral("Borç") : QStringLiteral("Alacak")) +
                          QLatin1Char(' ') + Islemler::fiyatFormat(tutar) + QLatin1Char(' ') +
                          (dolarMi ? QStringLiteral("$") : QStringLiteral("₺"));
    // A dialog page or a pushed page closes (its opener reloads); the menu page inside the home
    // shell stays for the next entry.
    if (kendiRotasi()) {
        // Shown through ShowDialogs and not through the page's own bildir, since the page is about
        // to close.
        ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, metin);
        co_return KayitSonucu::basarili(true);
    }
    bildir(Tema::Palet::basariZemin, metin);
    // Account, type, date and rate stay for the next entry. Clearing the amount also triggers
    // yansit, which puts the dollar line back to its prompt.
    tutar_.clear();
    aciklama_.clear();
    KayitSonucu kaldi = KayitSonucu::basarili();
    // A successful save closes the page unless this is turned off.
    kaldi.kapat = false;
    co_return kaldi;
}
