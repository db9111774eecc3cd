/*
 * Puts a page or card on the current navigator's stack and, for all but the sole-route opener,
 * suspends the caller until that route closes. Page chrome is drawn before the push, and the
 * route's value comes back as a QVariant, null when there is none. Where an opener finds no
 * navigator it deletes the widget it was given, so callers must not use that pointer afterwards.
 */
#include "library/kit/sayfa.rotalari.h"

#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"
#include "library/kit/sayfa.cercevesi.h"
#include "library/theme/tema.kabuk.h"

#include <QGraphicsDropShadowEffect>

#include <algorithm>

QCoro::Task<QVariant> Kit::sayfaAc(SayfaTabani* sayfa, Yenile yenile)
{
    auto* nav = Navigator::current();
    if (!nav || !sayfa) {
        delete sayfa;
        co_return QVariant();
    }
    SayfaCercevesi::of(sayfa)->appBarKur();
    const QVariant v = co_await nav->push(sayfa);
    // The reload is started but not awaited, so the caller may resume while it still runs. The
    // typed overload passes no yenile here and runs its own after converting the value, so a value
    // of the wrong type counts as none.
    yenile.kapandi(v.isValid());
    co_return v;
}

QCoro::Task<QVariant> Kit::dialogAc(SayfaTabani* sayfa, DialogBoyutu boyut, Yenile yenile)
{
    // On the dialog's white surface, unless the page wears the app bar as a page does.
    if (!boyut.appBar && !boyut.tamForm) sayfa->setAutoFillBackground(false);
    // Runs before the title is read below, so a title the page changes in this hook decides
    // whether a header is drawn.
    if (!boyut.tamForm) sayfa->dialogIcinHazirla();
    if (boyut.appBar) SayfaCercevesi::of(sayfa)->appBarKur();
    else if (!sayfa->baslik().isEmpty()) SayfaCercevesi::of(sayfa)->dialogBasligiKur();
    QVariant v;
    if (boyut.genislik > 0) {
        auto* nav = Navigator::current();
        if (!nav) {
            delete sayfa;
            co_return QVariant();
        }
        Navigator::DialogOptions opts;
        opts.barrierDismissible = boyut.disaridanKapanir;
        opts.radius = 20;
        opts.minWidth = boyut.genislik;
        opts.maxWidth = boyut.genislik;
        QWidget* route = nav->pushDialogRoute(sayfa, opts);
        v = co_await nav->result(route);
    } else {
        v = co_await ShowDialogs::instance().showDialogPage(sayfa, boyut.full, boyut.height, boyut.width, boyut.disaridanKapanir);
    }
    yenile.kapandi(v.isValid());
    co_return v;
}

QCoro::Task<QVariant> Kit::capayaAc(QWidget* icerik, QWidget* capa, CapaAyari ayar)
{
    Navigator* nav = Navigator::of(capa);
    if (!nav || !capa) {
        delete icerik;
        co_return QVariant();
    }
    Navigator::DialogOptions o;
    o.fill = true;
    o.radius = 4;
    o.barrier = Qt::transparent;
    // Guarded pointers, because the margins may be asked for after a widget has gone; plain edge
    // margins are the fallback then.
    o.margins = [c = QPointer<QWidget>(capa), i = QPointer<QWidget>(icerik), n = QPointer<Navigator>(nav),
                 ayar](const QSize& s) {
        const int k = ayar.kenar;
        if (!c || !i || !n) return QMargins(k, k, k, k);
        const QSize hint = i->sizeHint();
        const int w = std::clamp(hint.width(), ayar.enAz, std::max(ayar.enAz, std::min(ayar.enCok, s.width() - 2 * k)));
        const int h = std::min(hint.height(), std::max(0, s.height() - 2 * k));
        const QPoint ust = c->mapTo(n.data(), QPoint(0, 0));
        // The inner max keeps clamp's upper bound from falling below its lower one in a narrow
        // window. With k 10, a 1000 px window, an anchor from 900 to 980 and w 250, sag is 980,
        // giving margins of 730 left and 20 right.
        const int sag = std::clamp(ust.x() + c->width(), w + k, std::max(w + k, s.width() - k));
        const int y = std::clamp(ust.y() + ayar.asagi, k, std::max(k, s.height() - k - h));
        return QMargins(sag - w, y, s.width() - sag, s.height() - y - h);
    };
    QWidget* route = nav->pushDialogRoute(icerik, std::move(o));
    // It floats over white pages too: the card gets the raised look.
    if (QWidget* kart = icerik->parentWidget()) {
        auto* golge = new QGraphicsDropShadowEffect(kart);
        golge->setBlurRadius(24);
        golge->setOffset(0, 4);
        golge->setColor(Tema::Kabuk::menuGolgesi);
        kart->setGraphicsEffect(golge);
    }
    co_return co_await nav->result(route);
}

void Kit::tekBasinaAc(QWidget* sayfa)
{
    auto* nav = Navigator::current();
    if (!nav) {
        delete sayfa;
        return;
    }
    nav->pushAndRemoveAll(sayfa);
}
