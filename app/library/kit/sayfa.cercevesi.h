#pragma once

#include <QObject>
#include <QPointer>

class QBoxLayout;
class QLabel;
class SayfaTabani;

// The chrome a host draws around a page: the shared app bar of a pushed page (or of a dialog page
// with {.appBar = true}), a dialog page's header, the kit's title row in the shell's body, or the
// shell's own app bar. The page gives what is shown (SayfaTabani::setBaslik, setIkon,
// setAltBaslik, eylemEkle); its chrome draws it, takes the page's actions row and follows later
// changes (baslikDegisti). Hosts call it (Kit::sayfaAc, Kit::dialogAc, the home shell's body),
// pages never do. A page has one chrome, made on first use and gone with the page, and carries
// one bar at most: a second call leaves the first bar.
class SayfaCercevesi : public QObject {
    Q_OBJECT
public:
    // The page's chrome, made now if it had none.
    static SayfaCercevesi* of(SayfaTabani* sayfa);
    // Its chrome if a host made one.
    static const SayfaCercevesi* bul(const SayfaTabani* sayfa);

    // The shared app bar (back arrow, title, subtitle, the actions) on top of the page; its back
    // arrow and Escape ask the page (an editor's leave guard).
    void appBarKur();
    // The dialog page's header: title and actions (Kit::dialogAc).
    void dialogBasligiKur();
    // The title row of a page in the shell's body: icon tile, title, subtitle and the actions row
    // ("sayfaBasligi", "sayfaIkonu", "sayfaBasligiMetni", "sayfaAltBasligi").
    void govdeBasligiKur();
    // The shell's app bar, for a page of its body that left its actions row to its host: the row
    // goes into `duzen` at `sira` in the bar's white and `baslik` shows the page's title. A page
    // that put its actions into a row of its own keeps them there, one without actions leaves the
    // bar alone; false then.
    bool kabukBarinaKur(QBoxLayout* duzen, int sira, QLabel* baslik);

    // A bar was drawn: the actions row is in it.
    [[nodiscard]] bool barVar() const { return barli_; }
    // It is the shared app bar with its back arrow: Escape on the page is that arrow.
    [[nodiscard]] bool appBarVar() const { return appBarli_; }

private:
    explicit SayfaCercevesi(SayfaTabani* sayfa);
    // The bar takes the page's actions row; false when a bar was drawn already.
    bool barAl(bool appBar);
    // Shows what the page gives now.
    void guncelle();

    SayfaTabani* sayfa_;
    QPointer<QLabel> baslik_;  // the shell's own title label, or one of the bars drawn here
    QPointer<QLabel> altBaslik_;
    QPointer<QLabel> ikon_;
    bool barli_ = false;
    bool appBarli_ = false;
};
