#pragma once

#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/widgets/form.bolum.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>

class DaireselGosterge;
class FormGovde;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The answer of a save: success (with the value the page closes with), or the error of the
// whole form and the errors of single fields, shown in the form under those fields.
struct KayitSonucu {
    bool tamam = false;
    QString hata;
    QHash<QString, QString> alanHatalari;  // field name -> message
    QVariant deger;
    bool kapat = true;  // on success the page closes with `deger`
    QString bildirim;   // on success: a green snack bar (on the page below once the editor closed)

    [[nodiscard]] static KayitSonucu basarili(QVariant deger = {}) { return {true, {}, {}, std::move(deger), true, {}}; }
    [[nodiscard]] static KayitSonucu basarisiz(QString hata, QHash<QString, QString> alanlar = {})
    {
        return {false, std::move(hata), std::move(alanlar), {}, false, {}};
    }
    // Adds the snack bar of a success.
    [[nodiscard]] KayitSonucu bildirimle(QString metin) &&
    {
        bildirim = std::move(metin);
        return std::move(*this);
    }
};

// The write results of the services as KayitSonucu, with the one fallback text. A service that
// failed has usually said why already (the request wrapper's alert); the form still shows
// `hata` (or "Kaydedilemedi.") above its buttons so the user sees the save did not happen.
namespace Kit {

inline const QString kaydedilemedi = QStringLiteral("Kaydedilemedi.");

// true / false.
[[nodiscard]] KayitSonucu kayitSonucu(bool tamam, const QString& hata = {});
// (success, message): the server's message on a refusal, else `hata`.
[[nodiscard]] KayitSonucu kayitSonucu(const std::pair<bool, QString>& c, const QString& hata = {});
// (success, number): the number is the value (an id, a count).
[[nodiscard]] KayitSonucu kayitSonucu(const std::pair<bool, qint64>& c, const QString& hata = {});
// The new id, or nothing on failure.
[[nodiscard]] KayitSonucu kayitSonucu(const std::optional<qint64>& id, const QString& hata = {});
// The saved record, or nothing on failure.
template<typename T>
[[nodiscard]] KayitSonucu kayitSonucu(const std::optional<T>& kayit, const QString& hata = {})
{
    if (!kayit) return KayitSonucu::basarisiz(hata.isEmpty() ? kaydedilemedi : hata);
    return KayitSonucu::basarili(QVariant::fromValue(*kayit));
}

// A service's save awaited and read as above.
//   s->setKaydedici([..] { return Kit::kayit(KasaServis().kasaKaydet(k), "Kasa kaydedilemedi."); });
template<typename R>
QCoro::Task<KayitSonucu> kayit(QCoro::Task<R> is, QString hata = {})
{
    const R r = co_await std::move(is);
    co_return kayitSonucu(r, hata);
}

// The answer of a saver that has nothing to wait for (a dialog over a copy), as its task.
inline QCoro::Task<KayitSonucu> hazirSonuc(KayitSonucu s) { co_return s; }

// A choice of a choice or segment field: its text, its value, an icon for segments, and the
// name of its segment button (by default "<field><i>").
template<typename V>
struct Secenek {
    QString metin;
    V deger;
    QString ikon;
    QString ad;
};

// Where a field's value lives: read when the form is built, written when it saves.
template<typename V>
struct Bag {
    std::function<V()> oku;
    std::function<void(const V&)> yaz;
};

}  // namespace Kit

namespace Kit {

// Options of the bound fields (DuzenlemeSayfasi::metinAlani, tutarAlani).
struct MetinAyari {
    QString yerTutucu;
    QString zorunlu;     // the error when left empty (empty: optional)
    int enFazla = 0;     // most characters (0: no limit)
    QString yardim;      // a note under the field
    bool sayi = false;   // a number kept as typed (a line's quantity, price): the numeric keyboard
    bool sifre = false;  // a password: masked, and taken as typed (no trimming)
    QString ikon;        // an icon inside the box, before the text
};
// Amounts are read with the shared amount reader ("1.500,75", "1500.75", "-20").
struct TutarAyari {
    enum class Bos { Sifir, Yok, Hata };
    Bos bos = Bos::Sifir;        // what an empty box means
    bool isaretli = false;       // a leading "-" allowed
    QString birim = QStringLiteral("₺");
    QString yerTutucu;
    QString yardim;
    QString bosHatasi = QStringLiteral("Tutarı yazın.");
    QString gecersizHatasi = QStringLiteral("Geçersiz tutar.");
};
}  // namespace Kit

// An editor page on FormGovde/FormBolum with one save button ("kaydet"). From the first click
// until the answer arrives the button is disabled, shows a small progress circle
// ("kaydetGostergesi") and further clicks or Enter presses send nothing. Field errors show
// under their fields ("<ad>Hata"), the form's error at the top ("formHatasi"). The first field
// takes the keyboard when the page opens; Tab runs through the fields in the order they were
// made and ends on the save button. An optional leave guard asks before unsaved changes
// are thrown away.
//
//   auto* s = new DuzenlemeSayfasi("Cari Kartı");
//   auto* unvan = new QLineEdit;
//   s->bolumEkle({.baslik = "Cari Bilgileri"}, {s->alan("unvan", unvan)});
//   s->setKaydedici([s, unvan]() { return cariKaydet(unvan->text()); });  // QCoro::Task<KayitSonucu>
//   std::optional<EntCari> yeni = co_await Kit::sayfaAc<EntCari>(s);
//
// Shown as a dialog (Kit::dialogAc, best with a width: {.genislik = 440}) it takes its compact
// form: the title, the fields scrolling only when they are taller than the window, the form's
// error and the closing row "İptal" ("iptal") and the save button. Escape is "İptal"; a tap
// outside, "İptal", the back arrow and the window's close go through the leave guard; while
// saving nothing closes it. Enter in a single-line field saves. It grows with a line shown
// later (a preview, a mode's fields) while the window has room, keeping its top in place.
//
// Fields bound to a value (a record field through KayitFormu<T>, or a local-store key through
// Kit::ayarBagi) are checked before the save, written when it goes, and tell the leave guard
// whether anything changed:
//   s->metinAlani("ad", "Kasa adı", Kit::ayarBagi<QString>("kasa.ad", "Merkez"), {.zorunlu = "Adı yazın."});
class DuzenlemeSayfasi : public SayfaTabani {
    Q_OBJECT
public:
    using MetinAyari = Kit::MetinAyari;
    using TutarAyari = Kit::TutarAyari;

    explicit DuzenlemeSayfasi(const QString& baslik, QWidget* parent = nullptr);

    // --- bound fields. Each returns the field with its caption and error line (for a section or
    // ekle()); the input itself is named `ad` (a segment's buttons "<ad>0", "<ad>1", ...).
    QWidget* metinAlani(const QString& ad, const QString& etiket, Kit::Bag<QString> bag, MetinAyari ayar = {});

    QWidget* tutarAlani(const QString& ad, const QString& etiket, Kit::Bag<std::optional<double>> bag, TutarAyari ayar = {});

    QWidget* anahtarAlani(const QString& ad, const QString& etiket, Kit::Bag<bool> bag, const QString& yardim = {});

    // A drop-down. A value not among the choices shows none and is kept unless one is chosen.
    template<typename V>
    QWidget* secimAlani(const QString& ad, const QString& etiket, Kit::Bag<V> bag, QList<Kit::Secenek<V>> secenekler)
    {
        return secenekAlani(ad, etiket, false, sirayaCevir(std::move(bag), secenekler), metinler(secenekler));
    }
    // Segmented buttons, one of them chosen; `degisti` hears of each choice (a placeholder that
    // follows the type).
    template<typename V>
    QWidget* segmentAlani(const QString& ad, const QString& etiket, Kit::Bag<V> bag, QList<Kit::Secenek<V>> secenekler,
                          std::function<void(const V&)> degisti = {})
    {
        std::function<void(int)> d;
        if (degisti)
            d = [secenekler, degisti](int i) {
                if (i >= 0 && i < secenekler.size()) degisti(secenekler[i].deger);
            };
        return secenekAlani(ad, etiket, true, sirayaCevir(std::move(bag), secenekler), metinler(secenekler), ikonlar(secenekler), d,
                            adlar(secenekler));
    }

    // The tappable outlined field that opens a picker: it shows metin(value) (or `bosMetin`),
    // and a click, Enter or Space awaits sec(value); a picked value replaces it.
    template<typename V>
    QWidget* seciciAlani(const QString& ad, const QString& etiket, Kit::Bag<V> bag, std::function<QString(const V&)> metin,
                         std::function<QCoro::Task<std::optional<V>>(V)> sec, const QString& bosMetin = {},
                         const QString& zorunlu = {})
    {
        auto deger = std::make_shared<V>(bag.oku());
        auto ilk = std::make_shared<V>(*deger);
        SeciciCekirdek c;
        c.metin = [deger, metin] { return metin(*deger); };
        c.sec = [deger, sec]() -> QCoro::Task<bool> {
            std::optional<V> v = co_await sec(*deger);
            if (!v) co_return false;
            *deger = std::move(*v);
            co_return true;
        };
        c.yaz = [deger, yaz = bag.yaz] { yaz(*deger); };
        c.degisti = [deger, ilk] { return !(*deger == *ilk); };
        c.temel = [deger, ilk] { *ilk = *deger; };
        return seciciAlaniKur(ad, etiket, std::move(c), bosMetin, zorunlu);
    }

    // A day, picked in the date picker; shown as "05.03.2024".
    QWidget* tarihAlani(const QString& ad, const QString& etiket, Kit::Bag<QDate> bag, const QString& zorunlu = {});

    // Fields (or any widgets) straight into the form, without a section card: the compact
    // dialog's way.
    void ekle(const QList<QWidget*>& alanlar);
    // The input made for field `ad`.
    [[nodiscard]] QWidget* girdi(const QString& ad) const { return girdiler_.value(ad); }

    // Wraps a field with its inline error line, whose room is kept while it is empty (an error
    // moves nothing below it); put the result into a section. Typing into the field's text inputs
    // marks the form as changed.
    QWidget* alan(const QString& ad, QWidget* alan);
    FormBolum* bolumEkle(FormBolumAyarlari ayarlar, const QList<QWidget*>& alanlar);
    [[nodiscard]] FormGovde* govde() const { return govde_; }

    // Without a saver a form of bound fields writes them and closes with true (a settings form).
    void setKaydedici(std::function<QCoro::Task<KayitSonucu>()> kaydedici) { kaydedici_ = std::move(kaydedici); }
    [[nodiscard]] QPushButton* kaydetButonu() const { return kaydet_; }
    // The save as the page's floating button at the bottom right ("fab", a white icon) over a
    // long body, instead of the row under it. Such a page's boxes take Enter for their own work
    // (a search, a picker): Enter does not save it, and the button is not a default one.
    void setYuzenKaydet(const QString& metin, const QString& ikon);
    // The save button's text, icon (drawn white) and colour, for a page whose save is not a plain
    // "Kaydet" (a debit in red, a credit in green). Can be called again when the colour follows
    // the form.
    void kaydetButonunuKur(const QString& metin, const QString& ikon, const QColor& renk);
    // A white icon on the plain save button (a dialog's check mark).
    void setKaydetIkonu(const QString& ikon);
    // The same in the theme's own look: another text ("Uygula") or an icon beside "Kaydet".
    void kaydetButonunuKur(const QString& metin, const QString& ikon = {});
    [[nodiscard]] bool kaydediyor() const { return kaydediyor_; }
    // Same as a click on the save button.
    void kaydet();
    // A record the user may read but not change: no save button, Enter and the guard save
    // nothing, leaving never asks.
    void setSaltOkunur(bool on);
    [[nodiscard]] bool saltOkunur() const { return saltOkunur_; }

    // Errors shown now (a check made before sending); empty clears them.
    void hatalariGoster(const QString& hata, const QHash<QString, QString>& alanlar);
    [[nodiscard]] QString alanHatasi(const QString& ad) const;

    // The leave guard: with it on, leaving with changes asks "Vazgeç" / "Kaydetmeden Çık" /
    // "Kaydet ve Çık" ("vazgec", "cik", "kaydetVeCik"). On by default once a bound field is made,
    // unless the page turned it off before (a dialog over a copy, whose "İptal" drops it).
    // Off by a page's call only: typing into any text input of the form (bound or not) turns it
    // on by itself, so a form of plain inputs never drops typed text on Escape or "İptal".
    void setAyrilmaKorumasi(bool on)
    {
        koruma_ = on;
        korumaKapatildi_ = !on;
    }
    // Field errors one at a time, the first field's first (a short dialog says what to mend next).
    void setHatalarTekTek(bool on) { tekTek_ = on; }
    // The form's error as a red snack bar over the page instead of the line above the buttons
    // (a short dialog whose errors have always come that way).
    void setHataBildirimle(bool on) { hataBildirimle_ = on; }
    // Enter in a single-line field goes on to the next one along the Tab order; in the last one
    // it saves (a form typed from top to bottom, as a password change).
    void setEnterIlerler(bool on) { enterIlerler_ = on; }
    // A stored record opened to look at or mend: Enter saves it only once something changed
    // (unchanged, a stray Enter would write it again for nothing). The save button still saves.
    void setEnterDegisince(bool on) { enterDegisince_ = on; }
    // The form's error line keeps its room from the start, empty until an error comes: a refusal
    // after a click on the save button moves nothing under the pointer.
    void setHataYeriAyrik(bool on);
    // While saving, the form's inputs are inactive too, not only its buttons; the keyboard
    // goes back where it was after.
    void setKaydederkenKilitli(bool on) { kilitli_ = on; }
    // A tap outside closes the dialog even while it saves, and the save goes on alone to its end
    // (a saver that touches nothing of the page after its request, a free coroutine given its
    // values rather than a lambda's captures: what the server did still follows). Escape and the
    // buttons stay off meanwhile.
    void setKaydederkenKapanir(bool on) { kaydederkenKapanir_ = on; }
    // A request that failed has said why in its own alert: no "Kaydedilemedi." line under the
    // form (the page's own refusals still show).
    void setIstekHatasiSatirsiz(bool on) { istekHatasiSatirsiz_ = on; }
    // The guard's text (by default "Kaydedilmemiş değişiklikler var.").
    void setAyrilmaMetni(const QString& metin) { ayrilmaMetni_ = metin; }
    // A screen that asks on every way out, changed or not: `metin` titled "Uyarı" with "Evet" /
    // "Hayır" ("evet", "hayir"), the keyboard on "Hayır"; only "Evet" leaves. A successful save
    // still closes without asking, and a read-only page never asks.
    void setAyrilmaSorusu(const QString& metin) { ayrilmaSorusu_ = metin; }
    // The leave question is on screen (its answer not yet taken).
    [[nodiscard]] bool ayrilmaSoruluyor() const { return ayriliyor_; }
    // Marks the form as changed (for fields that are not bound); a save clears it.
    void degisti() { degisti_ = true; }
    // A bound field differs from its start, or degisti() was called since the last save.
    [[nodiscard]] bool degisiklikVar() const;
    // true when the page may close now (no guard, no changes, or the user agreed; after
    // "Kaydet ve Çık" only when the save went through).
    QCoro::Task<bool> ayrilabilir();
    // The outcome of the save that the guard's "Kaydet ve Çık" started.
    Kit::Is<bool> kaydetVeSonuc();
    // Leaves through the guard (the "İptal" button, the back arrow).
    void iptalEt();
    [[nodiscard]] QPushButton* iptalButonu() const { return iptal_; }
    [[nodiscard]] bool kompakt() const { return kompakt_; }

    // KapanmaKorumasi
    [[nodiscard]] bool kapanmaEngelli() const override { return kaydediyor_ && !kaydederkenKapanir_; }
    [[nodiscard]] bool sorulmali() const override
    {
        if (saltOkunur_ || kapaniyor_ || cikiliyor_) return false;
        return !ayrilmaSorusu_.isEmpty() || (korumali() && degisiklikVar());
    }
    QCoro::Task<bool> kapanabilir() override { return ayrilabilir(); }
    void dialogIcinHazirla() override;

Q_SIGNALS:
    void kaydedildi(const QVariant& deger);
    // The user chose to leave without saving ("Kaydetmeden Çık", or "Evet" to the page's own
    // question); the page closes next.
    void kaydetmedenCikildi();

protected:
    void geriIstendi() override;
    // The input of the first field given to alan(); a page overrides it for another start.
    QWidget* ilkOdak() const override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // A bound field: its check before the save, its write, whether it changed.
    struct Baglanti {
        QString ad;
        std::function<QString()> dogrula;  // the error, or empty
        std::function<void()> yaz;
        std::function<bool()> degisti;
        std::function<void()> temel;  // after a save: the value now is the start
    };
    void baglantiEkle(Baglanti b);

private:
    struct SeciciCekirdek {
        std::function<QString()> metin;
        std::function<QCoro::Task<bool>()> sec;
        std::function<void()> yaz;
        std::function<bool()> degisti;
        std::function<void()> temel;
    };
    template<typename V>
    static QStringList metinler(const QList<Kit::Secenek<V>>& l)
    {
        QStringList m;
        for (const auto& s : l) m << s.metin;
        return m;
    }
    template<typename V>
    static QStringList ikonlar(const QList<Kit::Secenek<V>>& l)
    {
        QStringList m;
        for (const auto& s : l) m << s.ikon;
        return m;
    }
    template<typename V>
    static QStringList adlar(const QList<Kit::Secenek<V>>& l)
    {
        QStringList m;
        for (const auto& s : l) m << s.ad;
        return m;
    }
    // The value as the index of its choice (-1: none of them; then nothing is written).
    template<typename V>
    static Kit::Bag<int> sirayaCevir(Kit::Bag<V> bag, QList<Kit::Secenek<V>> secenekler)
    {
        return {[oku = bag.oku, secenekler] {
                    const V v = oku();
                    for (int i = 0; i < secenekler.size(); ++i)
                        if (secenekler[i].deger == v) return i;
                    return -1;
                },
                [yaz = bag.yaz, secenekler](const int& i) {
                    if (i >= 0 && i < secenekler.size()) yaz(secenekler[i].deger);
                }};
    }
    QWidget* secenekAlani(const QString& ad, const QString& etiket, bool segment, Kit::Bag<int> bag, const QStringList& metinler,
                          const QStringList& ikonlar = {}, std::function<void(int)> degisti = {}, const QStringList& adlar = {});
    QWidget* seciciAlaniKur(const QString& ad, const QString& etiket, SeciciCekirdek c, const QString& bosMetin,
                            const QString& zorunlu);
    Kit::Gorev seciciAc(QPushButton* b, std::shared_ptr<SeciciCekirdek> c, QString bosMetin);
    QWidget* etiketli(const QString& ad, const QString& etiket, QWidget* girdi, const QString& yardim = {});
    void sonOdagaEkle(QWidget* alan);
    QWidget* sonrakiGirdi(QWidget* f) const;
    void hataYeriniOlc();
    void yaziyiIzle(QWidget* kok);
    // The guard is on: by the page, a bound field, or the user's typing (unless the page turned it off).
    [[nodiscard]] bool korumali() const { return koruma_ || (yazildi_ && !korumaKapatildi_); }
    void girdileriKilitle(bool kilit);

    Kit::Gorev kaydetIs();
    Kit::Gorev ayril();
    void mesgulGoster();

    FormGovde* govde_ = nullptr;
    QWidget* kolon_ = nullptr;
    QLabel* formHatasi_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    DaireselGosterge* gosterge_ = nullptr;
    QIcon ikon_;
    QWidget* ilkAlan_ = nullptr;
    QWidget* sonOdak_ = nullptr;  // the last input of the sections so far: the save button follows it
    QPushButton* iptal_ = nullptr;
    QVBoxLayout* kolonDuzeni_ = nullptr;
    QList<Baglanti> baglantilar_;
    QHash<QString, QWidget*> girdiler_;
    QString ayrilmaMetni_;
    QString ayrilmaSorusu_;
    QHBoxLayout* altDuzen_ = nullptr;
    bool yuzen_ = false;
    bool cikiliyor_ = false;  // the user said yes to the page's own leave question
    bool kompakt_ = false;
    bool ayriliyor_ = false;
    bool kapaniyor_ = false;
    QHash<QString, QLabel*> hataEtiketleri_;
    std::function<QCoro::Task<KayitSonucu>()> kaydedici_;
    bool kaydediyor_ = false;
    bool koruma_ = false;
    bool tekTek_ = false;
    bool hataBildirimle_ = false;
    bool korumaKapatildi_ = false;
    bool yazildi_ = false;  // the user typed into a text input of the form
    bool yaziIzleniyor_ = false;  // shown once: the error room is measured
    bool degisti_ = false;
    bool saltOkunur_ = false;
    bool enterIlerler_ = false;
    bool enterDegisince_ = false;
    bool hataYeriAyrik_ = false;
    bool kilitli_ = false;
    bool kilitte_ = false;
    bool kaydederkenKapanir_ = false;
    bool istekHatasiSatirsiz_ = false;
    QList<QPointer<QWidget>> kilitlenenler_;
    QPointer<QWidget> kilitOdagi_;
};
