#pragma once

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QCoro/QCoroTask>

#include "library/gezinme/navigator.h"
#include "library/kit/gorev.h"

#include <functional>
#include <optional>
#include <utility>

class DaireselGosterge;
class QAbstractButton;
class QHBoxLayout;
class SayfaCercevesi;
class SnackBar;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The base of every page. The page gives its content, its load and its actions; the base keeps
// the loading / empty / failed / content states, the latest-load-wins rule, the refresh action
// and F5, the keyboard across loads, the typed close and the leave guard. How the page is shown
// is the host's choice, never the page's:
//   - body of the home shell: as made (the actions row sits where the page put it), or in the
//     shell's app bar or the kit's title row;
//   - pushed with the shared app bar: Kit::sayfaAc<T>(page);
//   - dialog page: Kit::dialogAc<T>(page, size); snack bars the page raises show on the dialog.
//     With {.appBar = true} it carries the app bar instead of the dialog header.
// The page gives what a host draws (setBaslik, setIkon, setAltBaslik, eylemEkle); the host's
// chrome (SayfaCercevesi, sayfa.cercevesi.h) draws it and follows its changes. The openers are in
// sayfa.rotalari.h, which comes with this header.
//
// States carry objectNames: "yukleniyor" (its indicator "yukleniyorGostergesi"), "bos" (text
// "bosMetni"), "hata" (text "hataMetni", button "tekrarDene") and the page's own content.
// A confirmed action: the question, the call, a snack bar and a reload (SayfaTabani::onaylaVeYap).
struct OnayliIslem {
    QString baslik;
    QString mesaj;
    QString onayMetni = QStringLiteral("Sil");
    bool yikici = true;                          // the confirm button in red
    std::function<QCoro::Task<bool>()> islem;    // true when it was done
    QString basariMetni;                         // green snack bar after it (empty: none)
    bool yenile = true;                          // the page loads again after it
};

class SayfaTabani : public QWidget, public KapanmaKorumasi, public F5Hedefi {
    Q_OBJECT
public:
    enum class Durum { Yukleniyor, Bos, Hata, Icerik };

    explicit SayfaTabani(const QString& baslik, QWidget* parent = nullptr);
    ~SayfaTabani() override;

    [[nodiscard]] QString baslik() const { return baslik_; }
    // A new title, also in a header already drawn (baslikDegisti).
    void setBaslik(const QString& baslik);
    [[nodiscard]] Durum durum() const { return durum_; }
    [[nodiscard]] bool yukleniyor() const { return durum_ == Durum::Yukleniyor; }
    // How many loads have run to their end (applied); a dropped load does not count.
    [[nodiscard]] int tamamlananYukleme() const { return tamamlanan_; }
    // Loads still waiting for their answer, dropped ones included.
    [[nodiscard]] int calisanYukleme() const { return calisan_; }
    // Counts every load started: a step that belongs to one load (its follow-up) applies only
    // while this is still the number it started under.
    [[nodiscard]] int yuklemeNesli() const { return nesil_; }

    // The refresh action and F5: loads again. A page that refreshes more than its load (a
    // clock, a header) overrides it and calls yukle() itself.
    virtual void yenile() { yukle(); }
    // F5 and the refresh action work even without a load (a page whose yenile() does the work).
    void setYenilenebilir(bool on) { yenilenebilir_ = on; }
    // The page keeps its content on screen while it loads and shows the progress itself.
    void setIcerikteYukle(bool on) { icerikteYukle_ = on; }
    // The page's own refresh control replaces the actions row's refresh button.
    void setKendiYenileButonu(QAbstractButton* buton);

    // Runs the page's load (set with yukleyici). An earlier load still waiting is dropped when
    // its answer comes: only the latest load applies. Nothing is applied once the page is gone.
    QCoro::Task<void> yukle();
    // A reload that keeps the content on screen, as after a dialog: the keyboard goes back to
    // the row it came from. Other loads (F5, a search) still show the progress.
    QCoro::Task<void> yerindeYukle();

    // The page's load in two steps: `getir()` returns a QCoro::Task<T> (a service call, read at
    // the start of each load), `uygula(T)` shows the answer and returns the state to show.
    //   yukleyici([this] { return CariServis().listele(arama()); },
    //             [this](QList<EntCari> l) { model_->setKayitlar(l); return l.isEmpty() ? Durum::Bos : Durum::Icerik; });
    template<typename G, typename U>
    void yukleyici(G getir, U uygula)
    {
        yukleyici_ = [getir = std::move(getir), uygula = std::move(uygula)]() mutable {
            return getirVeSar(getir(), uygula);
        };
        yukleyiciKuruldu();
    }

    // The widget shown in the content state.
    void setIcerik(QWidget* icerik);
    [[nodiscard]] QWidget* icerik() const { return icerik_; }
    // Widgets above the states (a header, a search box): stay visible in every state.
    [[nodiscard]] QVBoxLayout* ustDuzen() const { return ust_; }
    void setBosGorunum(const QString& metin, const QString& ikon = QStringLiteral("inbox"));
    // A button under the empty state's text ("bosEylemi": "Yeni Kasa" on an empty list); an
    // empty text takes it away.
    void setBosEylemi(const QString& metin, std::function<void()> eylem);
    // That button, for a page that names or dresses it (its own object name, an icon).
    [[nodiscard]] QPushButton* bosEylemiButonu() const { return bosEylemi_; }
    // A row under the states, shown in every state (a counter and its save button); the page
    // owns its content. Replaces an earlier one.
    void setAltAlan(QWidget* alan);
    [[nodiscard]] QWidget* altAlan() const { return alt_; }
    // What a host's title row shows beside the title: an icon glyph and a line under the title
    // (baslikDegisti).
    void setIkon(const QString& ikon);
    void setAltBaslik(const QString& metin);
    [[nodiscard]] QString ikon() const { return ikon_; }
    [[nodiscard]] QString altBaslik() const { return altBaslik_; }
    // A part of the page that a load of the page's own hides until it is done (a report's table
    // under its progress): a Tab that leads to it meanwhile waits, as for the content while the
    // page's load runs, and goes on once the page says it is shown again (false).
    void bolumYukleniyor(QWidget* bolum, bool yukleniyor);
    // Shows a state at once (a page without a load, or one that decides on its own).
    void durumGoster(Durum d, const QString& hataMetni = {});
    // The text of the failed state a load's answer is about to show (its uygula calls this and
    // returns Durum::Hata); without it the state says "Liste alınamadı.".
    void setHataMetni(const QString& metin) { bekleyenHata_ = metin; }

    // The actions row: the refresh button ("yenile", shown once a load is set) and the page's
    // own buttons. In the body of the shell it stays where the page put it (by default at the
    // top right); an app bar or a dialog header takes it over.
    [[nodiscard]] QWidget* eylemSatiri() const { return eylemler_; }
    QToolButton* eylemEkle(const QString& ikon, const QString& ipucu, const QString& ad);
    [[nodiscard]] QToolButton* yenileButonu() const { return yenile_; }

    // Closes the page's route with a typed value; Kit::sayfaAc/dialogAc hand it to the caller.
    template<typename T>
    void kapat(const T& sonuc)
    {
        rotayiKapat(QVariant::fromValue(sonuc));
    }
    void kapat() { rotayiKapat({}); }
    // Whether the page is a route of its own (pushed or a dialog), which kapat() closes; false
    // while it stands in the shell's body, where there is nothing to close.
    [[nodiscard]] bool kendiRotasi() const;
    // Whether the route the page stands in (its own, or the shell's) is the top one: no dialog or
    // page came over it, so moving the keyboard into the page does not reach under another.
    [[nodiscard]] bool rotasiUstte() const;

    // A snack bar raised by this page: on the page's dialog when it is a dialog page.
    SnackBar* bildir(const QColor& renk, const QString& mesaj);

    // Question, call, snack bar, reload, one at a time: a second call while one runs is dropped
    // (false at once). true when the action was confirmed and done.
    //   onaylaVeYap({.baslik = "'Merkez' silinsin mi?", .mesaj = "...", .islem = [id] { return KasaServis().kasaSil(id); },
    //                .basariMetni = "Kasa silindi."});
    Kit::Is<bool> onaylaVeYap(OnayliIslem islem);
    [[nodiscard]] bool onayliIslemde() const { return onayliIslemde_; }

    // The host is about to show the page as a dialog (Kit::dialogAc); an editor takes its
    // compact form then.
    virtual void dialogIcinHazirla() {}

    // F5Hedefi: F5 anywhere in the page's window reaches the page on top (the navigator sends it
    // when nothing inside the page had the keyboard).
    [[nodiscard]] bool f5Alir() const override { return (yukleyici_ || yenilenebilir_) && isVisible(); }
    void f5Yenile() override { yenile(); }

    // KapanmaKorumasi: a plain page has nothing to lose.
    [[nodiscard]] bool sorulmali() const override { return false; }
    QCoro::Task<bool> kapanabilir() override;

Q_SIGNALS:
    void durumDegisti(SayfaTabani::Durum durum);
    // The title, the icon or the subtitle changed: a drawn header follows.
    void baslikDegisti();

protected:
    // After a load's answer was applied (the latest load only).
    virtual void yuklemeUygulandi() {}
    // The widget that takes the keyboard when the page opens (the first input); default: the page.
    virtual QWidget* ilkOdak() const { return nullptr; }
    // The app bar's back arrow; an editor with a leave guard asks first.
    virtual void geriIstendi() { kapat(); }
    // The page put the action row into a row of its own layout (the list page's search row): the
    // first show leaves it there instead of giving it a row at the top.
    void eylemSatiriYerinde() { eylemYerlesti_ = true; }
    // The page took the actions row out of its own layout again: its host's bar gets it.
    void eylemSatiriniBaraBirak();
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class SayfaCercevesi;
    using Uygulayici = std::function<Durum()>;

    template<typename T, typename U>
    static QCoro::Task<Uygulayici> getirVeSar(QCoro::Task<T> gorev, U uygula)
    {
        T deger = co_await std::move(gorev);
        co_return Uygulayici([uygula = std::move(uygula), deger = std::move(deger)]() mutable {
            return uygula(std::move(deger));
        });
    }
    void rotayiKapat(const QVariant& v);
    void yukleyiciKuruldu();
    [[nodiscard]] static bool tabGizliyeGider(QWidget* kaynak, QWidget* gizli);
    void tutulanTablariVer();
    // Whether the actions row has anything to show (the refresh of a load, or a button of the page).
    [[nodiscard]] bool eylemiVar() const;
    // The actions' colour on what they stand on: white on a bar, the brand's elsewhere.
    void eylemRenginiKur(const QColor& renk);

    QString baslik_;
    Durum durum_ = Durum::Icerik;
    int nesil_ = 0;
    int tamamlanan_ = 0;
    bool ilkGosterim_ = true;
    bool eylemYerlesti_ = false;
    bool yenilenebilir_ = false;
    bool icerikteYukle_ = false;
    bool onayliIslemde_ = false;
    int calisan_ = 0;
    // Tabs pressed while the content was hidden by a load, and where: they go on once it shows.
    QPointer<QWidget> tabKaynagi_;
    int tutulanTab_ = 0;
    QPointer<QWidget> yuklenenBolum_;
    std::function<QCoro::Task<Uygulayici>()> yukleyici_;
    QString bekleyenHata_;

    QVBoxLayout* duzen_ = nullptr;
    QVBoxLayout* ust_ = nullptr;
    QStackedWidget* durumlar_ = nullptr;
    QWidget* yukleniyorSayfasi_ = nullptr;
    QWidget* bos_ = nullptr;
    QLabel* bosIkon_ = nullptr;
    QLabel* bosMetni_ = nullptr;
    QWidget* hata_ = nullptr;
    QLabel* hataMetni_ = nullptr;
    QWidget* icerik_ = nullptr;
    QPointer<QWidget> eylemler_;  // in the shell's app bar while the page stands in its body
    QHBoxLayout* eylemDuzeni_ = nullptr;
    QToolButton* yenile_ = nullptr;
    QList<QPair<QToolButton*, QString>> ikonlar_;
    QPushButton* bosEylemi_ = nullptr;
    std::function<void()> bosEylem_;
    QWidget* alt_ = nullptr;
    QColor eylemRengi_;
    QString ikon_;
    QString altBaslik_;
    SayfaCercevesi* cerceve_ = nullptr;  // the chrome a host drew, if any (a child of the page)
    // The keyboard across a load: the control inside the page that had it (or should get it,
    // the first control, hidden while the page loads), and where Qt put it meanwhile.
    QPointer<QWidget> odakOncesi_;
    QPointer<QWidget> odakAra_;
    void odagiGeriVer();
};

// Pages open pages: the openers come with the base.
#include "library/kit/sayfa.rotalari.h"
