/*
 * Builds the modal cards, loading overlay, snack bars and dialog pages on the current Navigator.
 * The methods that ask something share one path: build a card, push it as a dialog route, co_await
 * the route's result and turn the QVariant into a typed answer; a button answers by passing its
 * value to closeRoute. Without a navigator nothing is shown and an empty or false answer comes
 * back at once. The loading overlay is paired with a key filter that replays keys typed during the
 * wait. Snack bars share snackBar_, through which a new bar sends the old one off.
 */
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/showdialogs.yukleme.h"

#include "library/gezinme/const.h"
#include "library/gezinme/dairesel.gosterge.h"
#include "library/gezinme/navigator.h"
#include "library/gezinme/snackbar.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

// One shared object, built on the first call, so a bar raised anywhere replaces the one raised
// elsewhere.
ShowDialogs& ShowDialogs::instance()
{
    static ShowDialogs s;
    return s;
}

namespace {

// Tab and Shift+Tab pressed while the loading overlay is up would end on its barrier, where
// nothing takes the keyboard: a fast typist's key would be lost. They are kept, and once the
// overlay is gone they go in order to the widget that has the keyboard then (the one the page
// below had). Enter is kept too, but goes only back to the widget it was pressed for: when the
// keyboard comes back elsewhere (the saved editor closed, an alert came up) it is dropped, so a
// second Enter never acts on what the first one opened.
class TabSaklayici : public QObject {
public:
    // The route is the parent, so the filter is deleted along with it.
    TabSaklayici(QWidget* route, QWidget* alttaki) : QObject(route), alttaki_(alttaki)
    {
        route->installEventFilter(this);
    }

protected:
    // Keeps keys while the route is up and hands them on at its Hide event. A kept key returns
    // true and goes no further; the rest, the Hide included, passes through.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // Shift and the keypad flag are allowed, the latter because Enter on the number pad
            // carries it. With another modifier, as in Ctrl+Tab, the key is not kept.
            if ((tab || enter) && !(k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
                // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift; both become
                // GeriTab. Shift on an Enter is not remembered, so it comes back as a plain Enter.
                if (enter) tuslar_.append(Tus::Enter);
                else tuslar_.append(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier) ? Tus::GeriTab : Tus::Tab);
                return true;
            }
        } else if (e->type() == QEvent::Hide && !tuslar_.isEmpty()) {
            // On the next turn: the navigator gives the keyboard back to the route below after
            // hiding this one.
            QTimer::singleShot(0, qApp, [tuslar = std::exchange(tuslar_, {}), alttaki = alttaki_] {
                // The lambda holds its own copies and not `this`, because the filter may be
                // deleted before it runs. The exchange left tuslar_ empty, so a second Hide
                // replays nothing.
                for (const Tus t : tuslar) {
                    // Asked again for each key, since a replayed Tab can move the keyboard. With
                    // Tab and then Enter kept, the Tab moves the focus on, and the Enter no longer
                    // finds alttaki and is dropped.
                    QWidget* f = QApplication::focusWidget();
                    if (!f) return;
                    if (t == Tus::Enter) {
                        // Ends the whole replay: keys kept after this Enter are dropped as well. A
                        // deleted widget also ends here, as alttaki is then null while f is not.
                        if (f != alttaki) return;
                        QKeyEvent bas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                        QCoreApplication::sendEvent(f, &bas);
                        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                        QCoreApplication::sendEvent(f, &birak);
                        continue;
                    }
                    const bool geri = t == Tus::GeriTab;
                    // Backtab goes out with Shift set, the form Qt itself gives to Shift+Tab.
                    QKeyEvent bas(QEvent::KeyPress, geri ? Qt::Key_Backtab : Qt::Key_Tab, geri ? Qt::ShiftModifier : Qt::NoModifier);
                    QCoreApplication::sendEvent(f, &bas);
                }
            });
        }
        return false;
    }

private:
    enum class Tus { Tab, GeriTab, Enter };
    QList<Tus> tuslar_;
    QPointer<QWidget> alttaki_;  // had the keyboard when the overlay came up
};

// The match is exact, case included. showSecim uses it to choose the answer the keyboard starts
// on.
bool guvenliAd(const QString& ad)
{
    return ad == QLatin1String("vazgec") || ad == QLatin1String("hayir") || ad == QLatin1String("iptal");
}

// `name` is what guvenliAd compares in showSecim. The "rol" property starts as "text";
// vazgecliYukleme overwrites it for its own button.
QPushButton* metinButonu(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setProperty("rol", QStringLiteral("text"));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The format is fixed to plain text because QLabel would otherwise guess it from the content and
// could read a title as markup.
QLabel* baslikEtiketi(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("baslik"));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Tema::font(Tema::MetinRolu::DialogBasligi, l->font()));
    return l;
}

// Radio rows for the single-choice picker; the row whose code equals the selection is on.
class RadyoDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the row in three steps: the style's item panel, the radio indicator, then the text by
    // hand. The text is taken out of the option and the focus state cleared before the panel is
    // drawn.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        opt.state &= ~QStyle::State_HasFocus;
        const QString text = opt.text;
        opt.text.clear();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, opt.widget);
        QStyleOptionButton radio;
        // A 20 px indicator, 16 px from the left: in a row from 0 to 47 the centre is 23, so it
        // starts at 13. The text begins at 16 + 20 + 16 = 52 and ends 16 before the right edge;
        // together that is the 68 taken off for eliding, which leaves 232 in a 300 px row.
        radio.rect = QRect(opt.rect.left() + 16, opt.rect.center().y() - 10, 20, 20);
        // Reads the check state that showSingleSelectDialog keeps in the model; a row without one
        // counts as off.
        radio.state = QStyle::State_Enabled | (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        radio.palette = opt.palette;
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, p, opt.widget);
        p->setPen(opt.palette.color(QPalette::Text));
        p->drawText(opt.rect.adjusted(16 + 20 + 16, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    opt.fontMetrics.elidedText(text, Qt::ElideRight, opt.rect.width() - 68));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // showSingleSelectDialog works out the list height from the same 48 px per row and fixes
        // the width at 300; change them together.
        return {300, 48};
    }
};

}  // namespace

// mesaj and baslik are references, which the coroutine frame does not copy, so they are read only
// before the co_await. Keep to this in the other dialogs too.
QCoro::Task<std::optional<bool>> ShowDialogs::showAlert(const QString& mesaj, const QString& baslik, bool onay)
{
    auto* nav = Navigator::current();
    if (!nav) co_return std::nullopt;
    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("alert"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(24, 24, 24, 20);
    l->setSpacing(16);
    l->addWidget(baslikEtiketi(baslik, kart));
    auto* icerik = new QLabel(mesaj, kart);
    icerik->setObjectName(QStringLiteral("mesaj"));
    icerik->setTextFormat(Qt::PlainText);
    icerik->setWordWrap(true);
    icerik->setTextInteractionFlags(Qt::TextSelectableByMouse);
    icerik->setForegroundRole(QPalette::WindowText);
    l->addWidget(icerik);
    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    butonlar->addStretch(1);
    l->addLayout(butonlar);

    Navigator::DialogOptions opts;
    opts.barrierDismissible = false;
    QWidget* route = nav->pushDialogRoute(kart, opts);
    QPointer<Navigator> navp(nav);
    // Holds the navigator through a QPointer, since the navigator may be deleted before a button
    // is pressed. The value becomes the route's result, which the co_await below receives.
    auto kapat = [navp, kart](bool v) {
        if (navp) navp->closeRoute(kart, v);
    };
    if (onay) {
        auto* evet = metinButonu(QStringLiteral("Evet"), QStringLiteral("evet"), kart);
        auto* hayir = metinButonu(QStringLiteral("Hayır"), QStringLiteral("hayir"), kart);
        butonlar->addWidget(evet);
        butonlar->addWidget(hayir);
        // A yes/no question acts on "Evet" (deletes, sends, drops typed work): the keyboard
        // starts on "Hayır", so an Enter meant for the page below never answers yes.
        hayir->setDefault(true);
        QObject::connect(evet, &QPushButton::clicked, kart, [kapat] { kapat(true); });
        QObject::connect(hayir, &QPushButton::clicked, kart, [kapat] { kapat(false); });
        hayir->setFocus();
    } else {
        auto* tamam = metinButonu(QStringLiteral("Tamam"), QStringLiteral("tamam"), kart);
        butonlar->addWidget(tamam);
        tamam->setDefault(true);
        QObject::connect(tamam, &QPushButton::clicked, kart, [kapat] { kapat(true); });
        tamam->setFocus();
    }
    // A button yields a bool. When other code closes the route without one, the answer is nullopt,
    // so "Hayır" and "no answer" stay apart.
    const QVariant v = co_await nav->result(route);
    if (v.typeId() == QMetaType::Bool) co_return v.toBool();
    co_return std::nullopt;
}

QPointer<QWidget> ShowDialogs::showLoading()
{
    // With no callback the "Vazgeç" button is not built and the zero delay is not used.
    return vazgecliYukleme({}, {});
}

// Without a navigator an empty pointer comes back and vazgec is never called. The returned
// QPointer also turns null once the route widget is deleted, so callers must expect null.
QPointer<QWidget> vazgecliYukleme(std::function<void()> vazgec, std::chrono::milliseconds gecikme)
{
    auto* nav = Navigator::current();
    if (!nav) return {};
    auto* gosterge = new QWidget;
    gosterge->setObjectName(QStringLiteral("yukleniyor"));
    auto* l = new QVBoxLayout(gosterge);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new DaireselGosterge(gosterge), 0, Qt::AlignCenter);
    if (vazgec) {
        // A wait that goes on may be given up; shown only after a while, so a quick load never
        // flashes a button.
        auto* b = metinButonu(QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), gosterge);
        b->setProperty("rol", QStringLiteral("tonal"));
        b->hide();
        b->setEnabled(false);  // Escape finds it only once it is shown
        l->addSpacing(12);
        l->addWidget(b, 0, Qt::AlignCenter);
        // b is the timer's context: if the overlay is deleted before the delay ends, the button
        // goes with it and the lambda does not run.
        QTimer::singleShot(gecikme, b, [b] {
            b->setEnabled(true);
            b->show();
        });
        // Disabled at once, so a second press cannot call vazgec again. The call waits for the
        // next turn, after the click has been handled, because vazgec may close the route that
        // holds this button; with qApp as context it runs even if the button is gone by then.
        QObject::connect(b, &QPushButton::clicked, b, [b, vazgec] {
            b->setEnabled(false);
            QTimer::singleShot(0, qApp, vazgec);
        });
    }
    Navigator::DialogOptions opts;
    opts.barrierDismissible = false;
    opts.surface = false;
    opts.minWidth = 36;
    // Read before the push, which may take the keyboard from the page below. TabSaklayici needs
    // this widget to decide where a kept Enter may go.
    QPointer<QWidget> alttaki = QApplication::focusWidget();
    QWidget* route = nav->pushDialogRoute(gosterge, opts);
    new TabSaklayici(route, alttaki);
    return route;
}

void ShowDialogs::showSnackBar(const QColor& renk, const QString& mesaj)
{
    // A null source puts the bar on the navigator, even while a dialog is open.
    showSnackBar(renk, mesaj, nullptr);
}

// The returned bar deletes itself after its fade, so a caller that holds on to it needs a
// QPointer.
SnackBar* ShowDialogs::showSnackBar(const QColor& renk, const QString& mesaj, QWidget* kaynak)
{
    auto* nav = Navigator::current();
    if (!nav) return nullptr;
    // The old bar only starts its 150 ms fade here, so for a moment both can be on screen.
    if (snackBar_) snackBar_->ayril();
    QWidget* route = kaynak ? nav->routeOf(kaynak) : nullptr;
    SnackBar* bar = nullptr;
    if (route && Navigator::isDialogRoute(route)) {
        // The dialog is its own host: the bar sits inside it, above its content.
        QWidget* icerik = Navigator::contentOf(route);
        bar = new SnackBar(renk, mesaj, icerik);
        bar->raise();
    } else {
        bar = new SnackBar(renk, mesaj, nav);
        nav->addOverlay(bar);
    }
    // Comes after the bar has its host, because goster places it by the parent's size.
    bar->goster(snackBarSuresiMs);
    snackBar_ = bar;
    return bar;
}

// Only the confirm button gives true; a missing navigator gives false like any refusal, so a
// caller may act on true alone.
QCoro::Task<bool> ShowDialogs::showOnay(const QString& baslik, const QString& mesaj, const QString& onayMetni, bool yikici)
{
    auto* nav = Navigator::current();
    if (!nav) co_return false;
    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("onay"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(24, 24, 24, 20);
    l->setSpacing(16);
    l->addWidget(baslikEtiketi(baslik, kart));
    auto* m = new QLabel(mesaj, kart);
    m->setObjectName(QStringLiteral("mesaj"));
    m->setTextFormat(Qt::PlainText);  // record texts may come from other clients
    m->setWordWrap(true);
    l->addWidget(m);
    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    butonlar->addStretch(1);
    auto* vazgec = metinButonu(QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), kart);
    auto* onayla = new QPushButton(onayMetni, kart);
    onayla->setObjectName(QStringLiteral("onayla"));
    onayla->setCursor(Qt::PointingHandCursor);
    // Never the default: the keyboard starts on "Vazgeç" and Enter answers it, whatever the
    // confirm button does; the confirm button is pressed on purpose (a click, Tab and Enter).
    vazgec->setDefault(true);
    onayla->setProperty("yikici", yikici);
    const QColor renk = yikici ? CorporateTheme::tehlike : CorporateTheme::primary;
    // On focus the padding gives up the 2 px of the border, 2 + 7 = 9 and 2 + 18 = 20, so the
    // button keeps its size. darker(125) divides the brightness by 1.25, giving 80 % of it on
    // hover.
    onayla->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 16px; padding: 9px 20px; }"
                                         "QPushButton:hover { background: %2; }"
                                         "QPushButton:focus { border: 2px solid %3; padding: 7px 18px; }")
                              .arg(renk.name(), renk.darker(125).name(), Tema::Palet::secim.name()));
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
    vazgec->setFocus();
    const QVariant v = co_await nav->result(route);
    // The type is tested first, because another value, such as a non-zero int, would also convert
    // to true.
    co_return v.typeId() == QMetaType::Bool && v.toBool();
}

// Callers must test whether there is a value, not the number itself: the first button answers 0,
// the third 2. An empty list shows a question with no button to answer it.
QCoro::Task<std::optional<int>> ShowDialogs::showSecim(const QString& baslik, const QString& mesaj, QList<SecimButonu> butonlar)
{
    auto* nav = Navigator::current();
    if (!nav) co_return std::nullopt;
    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("secim"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(24, 24, 24, 20);
    l->setSpacing(16);
    auto* b = baslikEtiketi(baslik, kart);
    // A hidden label takes no room in the layout, so the message moves up.
    b->setVisible(!baslik.isEmpty());
    l->addWidget(b);
    auto* m = new QLabel(mesaj, kart);
    m->setObjectName(QStringLiteral("mesaj"));
    m->setTextFormat(Qt::PlainText);
    m->setWordWrap(true);
    l->addWidget(m);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addStretch(1);
    l->addLayout(satir);

    QPointer<Navigator> navp(nav);
    QPushButton* odak = nullptr;
    QPushButton* guvenli = nullptr;  // the answer that does nothing ("Vazgeç", "Hayır", "İptal")
    for (int i = 0; i < butonlar.size(); ++i) {
        const SecimButonu& s = butonlar.at(i);
        QPushButton* d = nullptr;
        if (s.tur == SecimButonu::Tur::Dolu) {
            d = new QPushButton(s.metin, kart);
            d->setObjectName(s.ad);
            d->setCursor(Qt::PointingHandCursor);
            // The focus ring takes its width from the padding: the button keeps its size and its
            // text ("Bugünkü kur", dots and all) its room.
            d->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 16px; padding: 9px 20px; }"
                                            "QPushButton:hover { background: %2; }"
                                            "QPushButton:focus { border: 2px solid %3; padding: 7px 18px; }")
                                 .arg(CorporateTheme::primary.name(), CorporateTheme::primary.darker(125).name(), Tema::Palet::secim.name()));
            // Provisional: a later filled button replaces it, and an answer accepted by guvenliAd
            // wins over it after the loop.
            odak = d;
        } else {
            d = metinButonu(s.metin, s.ad, kart);
            if (s.tur == SecimButonu::Tur::Yikici) d->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(CorporateTheme::tehlike.name()));
        }
        d->setProperty("yikici", s.tur == SecimButonu::Tur::Yikici);
        // The first match wins. With "kaydet" (filled), "hayir" and "vazgec" in this order the
        // keyboard starts on "hayir"; with "kaydet" alone, on that.
        if (!guvenli && guvenliAd(s.ad)) guvenli = d;
        QObject::connect(d, &QPushButton::clicked, kart, [navp, kart, i] {
            if (navp) navp->closeRoute(kart, i);
        });
        satir->addWidget(d);
    }
    Navigator::DialogOptions opts;
    opts.barrierDismissible = true;
    opts.minWidth = 400;
    // The keyboard starts on the answer that does nothing when there is one: the filled button
    // (save and leave, update the prices, convert) is the suggested answer by its look, never
    // the one an Enter meant for the page below gives.
    if (guvenli) odak = guvenli;
    // With neither kind of button odak stays null: no default is set and no button is given the
    // focus.
    if (odak) odak->setDefault(true);
    QWidget* route = nav->pushDialogRoute(kart, opts);
    if (odak) odak->setFocus();
    const QVariant v = co_await nav->result(route);
    // Without the type test an empty result would turn into 0 and look like the first button.
    if (v.typeId() == QMetaType::Int) co_return v.toInt();
    co_return std::nullopt;
}

SnackBar* ShowDialogs::currentSnackBar() const
{
    // After ayril the pointer stays set until the fade ends and the bar is deleted, so ayriliyor
    // has to be asked as well.
    return snackBar_ && !snackBar_->ayriliyor() ? snackBar_.data() : nullptr;
}

// height and width are divisors, not sizes. On a 1200 x 900 desktop, width 3 gives 400 at each
// side and height 6 gives 150 above and below, leaving 400 x 600 for the page. Since both sides
// take the margin, a divisor of 2 would use up the whole length.
QMargins ShowDialogs::dialogPageMargins(const QSize& ekran, bool full, double height, double width)
{
    if (full || !platformDesktopGenislik(ekran.width())) return {};
    const auto bol = [](int boy, double oran) {
        // Written as !(oran > 0) so that NaN is caught along with zero and negatives; infinity
        // fails the second test. Each gives a margin of 0.
        if (!(oran > 0) || !std::isfinite(oran)) return 0;
        return int(std::lround(boy / oran));
    };
    const int yan = bol(ekran.width(), width);
    const int ust = bol(ekran.height(), height);
    return {yan, ust, yan, ust};
}

QCoro::Task<QVariant> ShowDialogs::showDialogPage(QWidget* sayfa, bool full, double height, double width, bool disaridanKapanir)
{
    auto* nav = Navigator::current();
    if (!nav) {
        // The caller hands the page over by calling. With no route to take it, it is deleted here,
        // so the pointer must not be used after an empty result.
        delete sayfa;
        co_return QVariant();
    }
    Navigator::DialogOptions opts;
    opts.barrierDismissible = disaridanKapanir;
    opts.fill = true;
    opts.radius = 20;
    // The divisors are copied and the size comes in as an argument, so the margins can be worked
    // out again for another size.
    opts.margins = [full, height, width](const QSize& s) { return dialogPageMargins(s, full, height, width); };
    QWidget* route = nav->pushDialogRoute(sayfa, opts);
    co_return co_await nav->result(route);
}

QCoro::Task<std::optional<QString>> ShowDialogs::showSingleSelectDialog(const QList<SecenekModel>& secenekler)
{
    auto* nav = Navigator::current();
    if (!nav) co_return std::nullopt;
    const QString seciniz = QStringLiteral("Seçiniz");
    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("tekSecim"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(24, 24, 24, 20);
    l->setSpacing(16);
    l->addWidget(baslikEtiketi(QStringLiteral("Kategori Seç"), kart));

    auto* model = new QStandardItemModel(kart);
    for (const auto& s : secenekler) {
        auto* item = new QStandardItem(s.ad);
        item->setData(s.kod, Qt::UserRole);
        // Matches the start value of secim below. If no entry has this code, no radio is on, yet
        // "Tamam" still answers "Seçiniz".
        item->setData(s.kod == seciniz ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        item->setEditable(false);
        model->appendRow(item);
    }
    auto* liste = new QListView(kart);
    liste->setObjectName(QStringLiteral("secenekler"));
    liste->setModel(model);
    liste->setItemDelegate(new RadyoDelegate(liste));
    liste->setFrameShape(QFrame::NoFrame);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setUniformItemSizes(true);
    liste->setFixedWidth(300);
    // As tall as its rows; the dialog's bounds cut it down (and it scrolls) on a short window.
    const int satirlar = 48 * int(secenekler.size());
    // The minimum is three rows or fewer: 2 rows give 96 for both limits, 10 rows give 144 and
    // 480. An empty list gets no height.
    liste->setMinimumHeight(std::min(satirlar, 48 * 3));
    liste->setMaximumHeight(satirlar);
    liste->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    liste->setProperty("tercihEdilenYukseklik", satirlar);
    l->addWidget(liste, 1);

    // Shared by the two handlers below: a click on a row writes it, "Tamam" reads it.
    auto secim = std::make_shared<QString>(seciniz);
    QObject::connect(liste, &QListView::clicked, kart, [model, secim](const QModelIndex& index) {
        *secim = index.data(Qt::UserRole).toString();
        // Turns the clicked row on and the others off. The row test matters when two entries share
        // a code: only the clicked one lights up.
        for (int r = 0; r < model->rowCount(); ++r) {
            auto* it = model->item(r);
            it->setData(it->data(Qt::UserRole).toString() == *secim && r == index.row() ? Qt::Checked : Qt::Unchecked,
                        Qt::CheckStateRole);
        }
    });

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch(1);
    auto* tamam = metinButonu(QStringLiteral("Tamam"), QStringLiteral("tamam"), kart);
    butonlar->addWidget(tamam);
    l->addLayout(butonlar);

    Navigator::DialogOptions opts;
    opts.barrierDismissible = true;
    QPointer<Navigator> navp(nav);
    QObject::connect(tamam, &QPushButton::clicked, kart, [navp, kart, secim] {
        if (navp) navp->closeRoute(kart, *secim);
    });
    QWidget* route = nav->pushDialogRoute(kart, opts);
    const QVariant v = co_await nav->result(route);
    // An entry with an empty code gives an empty string; nullopt is left for a route closed
    // without a string.
    if (v.typeId() == QMetaType::QString) co_return v.toString();
    co_return std::nullopt;
}
