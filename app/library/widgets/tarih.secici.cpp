/*
 * Each dialog is a coroutine: a plain function builds a card of QCalendarWidgets, the coroutine
 * pushes it on the current Navigator as a dialog route and awaits that route's result. The card's
 * buttons pass the choice to closeRoute as a QVariant, a QDate for one day or a two-element list
 * for a range, and the coroutine turns it back into a typed optional, empty when cancelled. The
 * calendars themselves hold the selection; labels, quick ranges and the confirm button read or set
 * it there. The coroutines find the calendar to focus by object name, so the names given by the
 * builders and those in findChild must match.
 */
#include "library/widgets/tarih.secici.h"

#include "library/bicim/islemler.h"
#include "library/gezinme/navigator.h"
#include "library/theme/corporate.theme.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// PlainText keeps a caller's string from being read as markup. The font and palette are changed as
// copies, so each has to be set back on the label to take effect.
QLabel* etiket(const QString& metin, int px, const QColor& renk, QWidget* parent, const QString& ad = {})
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(ad);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(px);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
    return l;
}

QCalendarWidget* takvim(const QDate& secili, const QDate& ilk, const QDate& son, const QString& ad, QWidget* parent)
{
    auto* t = new QCalendarWidget(parent);
    t->setObjectName(ad);
    t->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    t->setFirstDayOfWeek(Qt::Monday);
    t->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    t->setGridVisible(false);
    t->setDateRange(ilk, son);
    t->setSelectedDate(secili);
    // Two calendars of this width plus the 16 px between them need 516 px; the 540 px limit in
    // IkiTakvim has to stay above that sum.
    t->setMinimumSize(250, 210);
    return t;
}

// Appends a right-aligned button row to l and returns (cancel, confirm) unconnected, since the two
// cards report different results.
std::pair<QPushButton*, QPushButton*> butonlar(const QString& iptalMetni, const QString& secMetni, QWidget* parent,
                                               QBoxLayout* l)
{
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    auto* iptal = new QPushButton(iptalMetni, parent);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setProperty("rol", QStringLiteral("text"));
    iptal->setCursor(Qt::PointingHandCursor);
    auto* sec = new QPushButton(secMetni, parent);
    sec->setObjectName(QStringLiteral("sec"));
    sec->setProperty("rol", QStringLiteral("text"));
    sec->setCursor(Qt::PointingHandCursor);
    sec->setDefault(true);
    sec->setAutoDefault(true);
    satir->addWidget(iptal);
    satir->addWidget(sec);
    l->addLayout(satir);
    return {iptal, sec};
}

Navigator::DialogOptions secenekler(int minGenislik, int maxGenislik)
{
    Navigator::DialogOptions o;
    o.barrierDismissible = true;
    o.minWidth = minGenislik;
    o.maxWidth = maxGenislik;
    return o;
}

// Two calendars side by side, one above the other when the dialog is narrow.
class IkiTakvim : public QWidget {
public:
    IkiTakvim(QWidget* sol, QWidget* sag, QWidget* parent) : QWidget(parent)
    {
        duzen_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        duzen_->setContentsMargins(0, 0, 0, 0);
        duzen_->setSpacing(16);
        duzen_->addWidget(sol);
        duzen_->addWidget(sag);
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // Side by side needs at least 2 x 250 + 16 = 516 px, so at 539 px the row still fits when
        // it turns into a column. With a limit under 516 the row's own minimum width could keep
        // the widget from ever getting narrow enough to switch.
        duzen_->setDirection(e->size().width() < 540 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        QWidget::resizeEvent(e);
    }

private:
    QBoxLayout* duzen_;
};

// The dialogs are built by plain functions; the coroutines only push and await them.
QWidget* tarihKarti(const TarihSeciciAyarlari& a, Navigator* nav)
{
    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("tarihSecici"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(24, 20, 24, 16);
    l->setSpacing(12);
    l->addWidget(etiket(a.yardim, 13, CorporateTheme::label, kart, QStringLiteral("yardim")));
    // The label and the calendar start from the same day, so an unset start shows today in both.
    const QDate bas = (a.baslangic.isValid() ? a.baslangic : QDate::currentDate());
    auto* secilen = etiket(Islemler::tarihFormat(bas), 24, CorporateTheme::primary, kart, QStringLiteral("secilen"));
    l->addWidget(secilen);
    QCalendarWidget* t = takvim(bas, a.ilk, a.son, QStringLiteral("takvim"), kart);
    l->addWidget(t);
    const auto butonCifti = butonlar(a.iptalMetni, a.secMetni, kart, l);
    QPushButton* iptal = butonCifti.first;
    QPushButton* sec = butonCifti.second;

    // The dialog may outlive the navigator; the QPointer then reads null and a click does nothing
    // instead of reaching a deleted object.
    QPointer<Navigator> np(nav);
    auto kapat = [np, kart](const QVariant& v) {
        if (np) np->closeRoute(kart, v);
    };
    // Connected after takvim() has set the first day, so this runs for later changes only; the
    // label got its first text when it was made.
    QObject::connect(t, &QCalendarWidget::selectionChanged, secilen,
                     [t, secilen] { secilen->setText(Islemler::tarihFormat(t->selectedDate())); });
    // An empty QVariant is the cancel value: tarihSec turns it into nullopt.
    QObject::connect(iptal, &QPushButton::clicked, kart, [kapat] { kapat({}); });
    QObject::connect(sec, &QPushButton::clicked, kart, [kapat, t] { kapat(t->selectedDate()); });
    // Enter or a double click on a day picks it.
    QObject::connect(t, &QCalendarWidget::activated, kart, [kapat](QDate d) { kapat(d); });
    return kart;
}

QWidget* aralikKarti(const AralikSeciciAyarlari& a, Navigator* nav)
{
    const QDate bugun = QDate::currentDate();
    QDate bas = a.baslangic.isValid() ? a.baslangic : bugun;
    QDate bit = a.bitis.isValid() ? a.bitis : bugun;
    // Swapped ends are put in order before the calendars get them, because the handlers that keep
    // the order are connected later. With only a start of 20 June given and today 1 June, the
    // range opens as 1 to 20 June.
    if (bit < bas) std::swap(bas, bit);

    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("aralikSecici"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(24, 20, 24, 16);
    l->setSpacing(12);
    l->addWidget(etiket(a.yardim, 13, CorporateTheme::label, kart, QStringLiteral("yardim")));
    auto* secilen = etiket(QString(), 20, CorporateTheme::primary, kart, QStringLiteral("secilen"));
    l->addWidget(secilen);

    QCalendarWidget* sol = takvim(bas, a.ilk, a.son, QStringLiteral("baslangicTakvim"), kart);
    QCalendarWidget* sag = takvim(bit, a.ilk, a.son, QStringLiteral("bitisTakvim"), kart);
    // Puts a caption above a calendar. The layout moves the calendar from kart into the column
    // widget, but it stays a descendant of kart, so findChild still reaches it.
    auto sutun = [kart](const QString& baslik, QCalendarWidget* t) {
        auto* w = new QWidget(kart);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        v->addWidget(etiket(baslik, 12, CorporateTheme::label, w));
        v->addWidget(t);
        return w;
    };
    auto guncelle = [sol, sag, secilen] {
        secilen->setText(Islemler::tarihFormat(sol->selectedDate()) + QStringLiteral(" — ") +
                         Islemler::tarihFormat(sag->selectedDate()));
    };
    // The two ends stay in order: moving one past the other drags it along.
    QObject::connect(sol, &QCalendarWidget::selectionChanged, kart, [sol, sag, guncelle] {
        // With 5 and 8 selected, moving the start to 12 sets the end to 12. That fires the other
        // handler, which finds 12 > 12 false and stops there, so the two cannot call each other
        // endlessly. The strict comparison also allows a range of one day.
        if (sag->selectedDate() < sol->selectedDate()) sag->setSelectedDate(sol->selectedDate());
        guncelle();
    });
    QObject::connect(sag, &QCalendarWidget::selectionChanged, kart, [sol, sag, guncelle] {
        if (sol->selectedDate() > sag->selectedDate()) sol->setSelectedDate(sag->selectedDate());
        guncelle();
    });
    // The calendars got their days before the handlers were connected, so the first text has to be
    // written by hand.
    guncelle();

    if (a.hizliAraliklar) {
        auto* cipler = new QHBoxLayout;
        cipler->setSpacing(8);
        for (const HizliAralik::Secenek& s : HizliAralik::secenekler()) {
            if (s.kod == QLatin1String("tum")) continue;  // an open range has no days to show
            auto* b = new QPushButton(s.etiket, kart);
            b->setObjectName(QStringLiteral("hizli_") + s.kod);
            b->setProperty("rol", QStringLiteral("outlined"));
            b->setCursor(Qt::PointingHandCursor);
            // The code is copied into the lambda because s is only a loop reference and the click
            // comes later. Today is read at the click, so a dialog left open past midnight uses
            // the new day.
            QObject::connect(b, &QPushButton::clicked, kart, [sol, sag, kod = s.kod] {
                const auto ilk = HizliAralik::baslangicGunu(kod, QDate::currentDate());
                // A code without a first day leaves both calendars as they are.
                if (!ilk) return;
                // The range ends today. If the start was later, this drags it back to today
                // through the handler above; the next line then moves it to the range's first day.
                sag->setSelectedDate(QDate::currentDate());
                sol->setSelectedDate(*ilk);
            });
            cipler->addWidget(b);
        }
        cipler->addStretch(1);
        l->addLayout(cipler);
    }
    // Stretch 1 gives spare height to the calendars rather than to the labels or buttons.
    l->addWidget(new IkiTakvim(sutun(QStringLiteral("Başlangıç"), sol), sutun(QStringLiteral("Bitiş"), sag), kart), 1);
    const auto butonCifti = butonlar(a.iptalMetni, a.secMetni, kart, l);
    QPushButton* iptal = butonCifti.first;
    QPushButton* sec = butonCifti.second;

    QPointer<Navigator> np(nav);
    // Closes without a range; aralikSec takes anything but a two-element list as a cancel.
    QObject::connect(iptal, &QPushButton::clicked, kart, [np, kart] {
        if (np) np->closeRoute(kart);
    });
    QObject::connect(sec, &QPushButton::clicked, kart, [np, kart, sol, sag] {
        // Start first, then end: aralikSec reads the list by position.
        if (np) np->closeRoute(kart, QVariantList{sol->selectedDate(), sag->selectedDate()});
    });

    return kart;
}

}  // namespace

QCoro::Task<std::optional<QDate>> tarihSec(TarihSeciciAyarlari a)
{
    Navigator* nav = Navigator::current();
    // Without a current navigator there is nowhere to show the dialog, so the caller gets the same
    // answer as for a cancel.
    if (!nav) co_return std::nullopt;
    QWidget* kart = tarihKarti(a, nav);
    QWidget* route = nav->pushDialogRoute(kart, secenekler(300, 360));
    // With the focus on the calendar the arrow keys move the day at once.
    if (auto* t = kart->findChild<QCalendarWidget*>(QStringLiteral("takvim"))) t->setFocus();
    const QVariant v = co_await nav->result(route);
    // The second test also turns away a value that holds no usable date, so a returned day is
    // always valid.
    if (!v.isValid() || !v.toDate().isValid()) co_return std::nullopt;
    co_return v.toDate();
}

QCoro::Task<std::optional<std::pair<QDate, QDate>>> aralikSec(AralikSeciciAyarlari a)
{
    Navigator* nav = Navigator::current();
    if (!nav) co_return std::nullopt;
    QWidget* kart = aralikKarti(a, nav);
    // At 620 px the card's two 24 px margins leave 572, enough for the calendars side by side; at
    // 320 they leave 272, so they stack.
    QWidget* route = nav->pushDialogRoute(kart, secenekler(320, 620));
    if (auto* t = kart->findChild<QCalendarWidget*>(QStringLiteral("baslangicTakvim"))) t->setFocus();
    const QVariant v = co_await nav->result(route);
    const QVariantList l = v.toList();
    if (l.size() != 2) co_return std::nullopt;
    co_return std::make_pair(l[0].toDate(), l[1].toDate());
}
