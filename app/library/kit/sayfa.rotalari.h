#pragma once

// Opening a page: in place, pushed with the shared app bar (Kit::sayfaAc), or as a dialog page of
// a size (Kit::dialogAc). Both wait for the value the page closes with (SayfaTabani::kapat) and
// may reload the page that opened it afterwards (Kit::Yenile). Pop-up cards (Kit::capayaAc) and
// the one route of a session (Kit::tekBasinaAc) are routes of their own kind.
#include "library/kit/sayfa.tabani.h"
#include "library/theme/tema.renk.h"

#include <QPointer>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace Kit {

// Size of a dialog page (ShowDialogs::showDialogPage's): full, or a share of the window.
struct DialogBoyutu {
    bool full = false;
    double height = 6.0;
    double width = 3.0;
    int genislik = 0;  // above 0: a centred dialog of this width at its content's height instead
    // false keeps the dialog open on a tap outside it (typed work is not dropped by a stray
    // click); its own buttons and Escape close it.
    bool disaridanKapanir = true;
    // The shared app bar (back arrow, title, the page's actions) instead of the dialog header, on
    // the page's own background: a page as big as a screen shown over the one that opened it (a
    // document preview, the server settings over the login).
    bool appBar = false;
    // An editor keeps its full form (section cards, its own save button, no "İptal") on the
    // page's background: a long form shown as a big dialog rather than a compact one.
    bool tamForm = false;
};

// The last argument of the openers: the page that opened another loads again once that one
// closed, whenever it closes or only when it closed with a value (a save). Nothing runs on a page
// that is gone by then; without it nothing reloads.
//   co_await Kit::sayfaAc<qint64>(new FaturaOlustur(a), Kit::Yenile::kapaninca(this));
class Yenile {
public:
    Yenile() = default;
    [[nodiscard]] static Yenile kapaninca(SayfaTabani* sayfa) { return Yenile(sayfa, false); }
    [[nodiscard]] static Yenile sonucGelince(SayfaTabani* sayfa) { return Yenile(sayfa, true); }

    // The opened page closed, with a value or without.
    void kapandi(bool degerle) const
    {
        if (sayfa_ && (degerle || !yalnizDegerle_)) sayfa_->yukle();
    }

private:
    Yenile(SayfaTabani* sayfa, bool yalnizDegerle) : sayfa_(sayfa), yalnizDegerle_(yalnizDegerle) {}
    QPointer<SayfaTabani> sayfa_;
    bool yalnizDegerle_ = false;
};

// The caller's type out of a route's value; nothing when the route closed without one or with
// a value of another type.
template<typename T>
[[nodiscard]] std::optional<T> sonucu(const QVariant& v)
{
    if (v.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return v.value<T>();
}

// Pushes the page with the shared app bar and waits for what it closes with.
//   const std::optional<EntCari> cari = co_await Kit::sayfaAc<EntCari>(new CariSecici);
// Without a type the route's value as it came (a null QVariant when it closed with none).
QCoro::Task<QVariant> sayfaAc(SayfaTabani* sayfa, Yenile yenile = {});
template<typename T>
QCoro::Task<std::optional<T>> sayfaAc(SayfaTabani* sayfa, Yenile yenile = {})
{
    const QVariant v = co_await sayfaAc(sayfa);
    std::optional<T> s = sonucu<T>(v);
    yenile.kapandi(s.has_value());
    co_return s;
}

// Shows the page as a dialog page (its own header and snack-bar host) and waits for its value.
//   const std::optional<bool> kaydedildi = co_await Kit::dialogAc<bool>(editor, {.genislik = 440}, Kit::Yenile::sonucGelince(this));
QCoro::Task<QVariant> dialogAc(SayfaTabani* sayfa, DialogBoyutu boyut = {}, Yenile yenile = {});
template<typename T>
QCoro::Task<std::optional<T>> dialogAc(SayfaTabani* sayfa, DialogBoyutu boyut = {}, Yenile yenile = {})
{
    const QVariant v = co_await dialogAc(sayfa, boyut);
    std::optional<T> s = sonucu<T>(v);
    yenile.kapandi(s.has_value());
    co_return s;
}

// A pop-up card (a menu) under `capa`: `asagi` px below its top, right edges aligned, `enAz` to
// `enCok` wide by what it asks, kept `kenar` px inside the window; a clear barrier (a tap outside
// closes it with nothing) and the raised look. The value the card's route closes with.
struct CapaAyari {
    int enAz = 220;
    int enCok = 280;
    int asagi = 48;
    int kenar = Tema::Aralik::s;
};
QCoro::Task<QVariant> capayaAc(QWidget* icerik, QWidget* capa, CapaAyari ayar = {});

// Makes `sayfa` the only route: every route of the navigator gives way to it (signed in, the
// shell; signed out, a fresh login), so nothing of before stays below it.
void tekBasinaAc(QWidget* sayfa);

}  // namespace Kit
