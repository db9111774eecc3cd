/*
 * Builds the form for one stock card, with stok_ as its only working copy. Text boxes, the VAT
 * dropdown and the currency buttons write into stok_ as the user acts, so saving needs no
 * collecting step: the saver sends a copy of stok_ to the service. The pickers and the proposed
 * code set stok_ and the matching box together. Whatever depends on the currency is redrawn from
 * stok_.dovizId by dovizGoster. The constructor has to fill stok_ before making the inputs,
 * because they take their starting values from it.
 */
#include "pages/stoklar/stok.yonetim.h"

#include "library/bicim/islemler.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/bicim/tutar.okuma.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/textbox.widget.h"
#include "pages/stoklar/birimler.h"
#include "library/kit/ipucu.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Written the moment a currency or rate is picked, not at save, and read only for a new card.
const QString kSonDoviz = QStringLiteral("sonStokDoviz");
const QString kSonKdv = QStringLiteral("sonStokKdv");

// A missing key and text that is not a whole number both give nullopt, so callers have one
// fallback to handle: " 2 " gives 2, "abc" gives nothing.
std::optional<qint64> sakli(const QString& anahtar)
{
    const std::optional<QString> s = LocalStorage::instance().getString(anahtar);
    if (!s) return std::nullopt;
    bool ok = false;
    const qint64 v = s->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// An empty optional never equals 2, so a card without a currency gets the lira icon too.
QIcon dovizIkonu(std::optional<qint64> dovizId)
{
    return Ikon::icon(dovizId == 2 ? QStringLiteral("attach_money") : QStringLiteral("currency_lira"), Tema::Palet::ikincil, 22);
}

// Checkable but in no exclusive group, so Qt toggles each button by itself on a click; dovizGoster
// then sets both from stok_.
QPushButton* segment(const QString& metin, const QString& ikon, const QString& ad, const QString& konum, QWidget* parent)
{
    auto* b = new QPushButton(Ikon::icon(ikon, Tema::Palet::birincil, 18), metin, parent);
    b->setObjectName(ad);
    b->setProperty("rol", QStringLiteral("segment"));
    b->setProperty("konum", konum);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

double StokYonetim::fiyatOku(const QString& metin)
{
    return Tutar::okuSifir(metin);
}

StokYonetim::StokYonetim(std::optional<EntStok> stok, QWidget* parent)
    : DuzenlemeSayfasi(stok ? stok->stokAdi.value_or(QString()) : QStringLiteral("Yeni"), parent)
{
    setObjectName(QStringLiteral("stokYonetim"));
    const bool yeni = !stok.has_value();
    if (stok) {
        stok_ = *stok;
    } else {
        // Only a new card gets defaults: currency 1 (TL) and 20 % when nothing usable is stored.
        // An existing card without a currency stays without one.
        stok_.dovizId = sakli(kSonDoviz).value_or(1);
        stok_.kdvOrani = sakli(kSonKdv).value_or(20);
    }

    // Kept in a member because koduSor fills the box later, when the server has answered.
    kod_ = kutu(QStringLiteral("stokKodu"), QStringLiteral("Stok Kodu (boş bırakılırsa otomatik)"), QStringLiteral("tag"), &stok_.stokKodu);
    bolumEkle({.baslik = QStringLiteral("Ürün Bilgileri"), .ikon = Ikon::icon(QStringLiteral("inventory_2"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("stokKodu"), kod_),
               alan(QStringLiteral("stokAdi"), kutu(QStringLiteral("stokAdi"), QStringLiteral("Stok Adı"), QStringLiteral("label"), &stok_.stokAdi)),
               alan(QStringLiteral("stokMarka"), kutu(QStringLiteral("stokMarka"), QStringLiteral("Marka"), QStringLiteral("sell"), &stok_.stokMarka))});

    kategori_ = kutu(QStringLiteral("kategoriAdi"), QStringLiteral("Kategori"), QStringLiteral("category"), &stok_.kategoriAdi);
    QWidget* kategoriSat = seciciSatiri(kategori_, QStringLiteral("kategoriSec"), QStringLiteral("Kategorilerden seç"), [this] { kategoriSec(); });

    // A stored rate outside the options shows no selection and is kept until the user picks one.
    QList<SecenekModel> oranlar;
    for (const int o : {0, 1, 10, 20}) oranlar.push_back({QString::number(o), QStringLiteral("%") + QString::number(o)});
    // The 20 is for display only, the same fallback the list's subtitle uses; stok_ gets a rate
    // from the dropdown's callback.
    const QString kdvKod = QString::number(stok_.kdvOrani.value_or(20));
    NewDropdownAyarlari da;
    da.label = QStringLiteral("KDV Oranı");
    kdv_ = new NewDropdownWidget({kdvKod, QStringLiteral("%") + kdvKod}, oranlar, [this](const SecenekModel& s) {
        stok_.kdvOrani = s.kod.toLongLong();
        LocalStorage::instance().setString(kSonKdv, s.kod);
    }, da, this);
    kdv_->setObjectName(QStringLiteral("kdvOrani"));
    auto* kdvKutusu = new QWidget(this);
    auto* kk = new QVBoxLayout(kdvKutusu);
    kk->setContentsMargins(0, 0, 0, 0);
    kk->addWidget(kdv_);
    auto* kdvIpucu = new QLabel(QStringLiteral("Faturaya / teklife eklenince kalemin KDV'si buradan gelir."), kdvKutusu);
    Tema::uygula(kdvIpucu, Tema::MetinRolu::Ikincil);
    kk->addWidget(kdvIpucu);

    // Made after the VAT box: Tab follows the order of making, which is the order on screen.
    birim_ = kutu(QStringLiteral("birimAdi"), QStringLiteral("Birim"), QStringLiteral("straighten"), &stok_.birimAdi);
    QWidget* birimSat = seciciSatiri(birim_, QStringLiteral("birimSec"), QStringLiteral("Birimlerden seç"), [this] { birimSec(); });

    auto* fiyatKutusu = new QWidget(this);
    auto* fk = new QVBoxLayout(fiyatKutusu);
    fk->setContentsMargins(0, 0, 0, 0);
    fiyatEtiketi_ = new QLabel(fiyatKutusu);
    fiyatEtiketi_->setObjectName(QStringLiteral("fiyatEtiketi"));
    Tema::uygula(fiyatEtiketi_, Tema::MetinRolu::Ikincil);
    TextBoxAyarlari fa;
    fa.value = Tutar::yaz(stok_.tanimliFiyat.value_or(0));
    // Each change replaces the price, so text that is unreadable halfway through typing makes it 0
    // until it can be read again.
    fa.onChanged = [this](const QString& t) { stok_.tanimliFiyat = fiyatOku(t); };
    fa.prefixIcon = dovizIkonu(stok_.dovizId);
    fiyat_ = new TextBoxWidget(std::move(fa), fiyatKutusu);
    fiyat_->setObjectName(QStringLiteral("tanimliFiyat"));
    fk->addWidget(fiyatEtiketi_);
    fk->addWidget(fiyat_);

    auto* doviz = new QWidget(this);
    auto* dl = new QVBoxLayout(doviz);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(0);
    tl_ = segment(QStringLiteral("TL"), QStringLiteral("currency_lira"), QStringLiteral("dovizTL"), QStringLiteral("ilk"), doviz);
    dolar_ = segment(QStringLiteral("Dolar"), QStringLiteral("attach_money"), QStringLiteral("dovizDolar"), QStringLiteral("son"), doviz);
    satir->addWidget(tl_);
    satir->addWidget(dolar_);
    satir->addStretch(1);
    dl->addLayout(satir);
    dovizNotu_ = new QLabel(doviz);
    dovizNotu_->setObjectName(QStringLiteral("dovizNotu"));
    dovizNotu_->setWordWrap(true);
    Tema::uygula(dovizNotu_, Tema::MetinRolu::Ikincil);
    dl->addWidget(dovizNotu_);
    // At most one segment, none allowed: a press on the chosen one clears the choice.
    for (auto [b, id] : {std::pair{tl_, qint64(1)}, std::pair{dolar_, qint64(2)}})
        connect(b, &QPushButton::clicked, this, [this, id = id] {
            // With dovizId 2, a press on Dolar empties it, while a press on TL makes it 1 and
            // stores "1" for the next new card. Clearing leaves the stored currency as it was.
            if (stok_.dovizId == id) {
                stok_.dovizId.reset();
            } else {
                stok_.dovizId = id;
                LocalStorage::instance().setString(kSonDoviz, QString::number(id));
            }
            dovizGoster();
        });

    bolumEkle({.baslik = QStringLiteral("Sınıflandırma & Fiyat"), .ikon = Ikon::icon(QStringLiteral("price_change"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("kategoriAdi"), kategoriSat), alan(QStringLiteral("kdvOrani"), kdvKutusu),
               alan(QStringLiteral("birimAdi"), birimSat),
               alan(QStringLiteral("tanimliFiyat"), fiyatKutusu), alan(QStringLiteral("doviz"), doviz)});
    // Has to come after both segments, the price box and its label, and the note exist, since
    // dovizGoster uses them all without a null check.
    dovizGoster();

    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("check"), Tema::Palet::birincil);
    setKaydedici([this]() -> QCoro::Task<KayitSonucu> {
        // A copy, so typing while the request runs cannot change what is being sent. Nothing after
        // the first co_await reads the page's fields.
        const EntStok gonder = stok_;
        const bool ok = co_await StokServis().ekleGuncelle(gonder);
        if (!ok) {
            // After the client's own alert, if it showed one; the form keeps the input.
            co_await ShowDialogs::instance().showAlert(QStringLiteral("İşlem sırasında bir hata oluştu!"), QStringLiteral("Uyarı"));
            // The text is empty because the alert above has already told the user.
            co_return KayitSonucu::basarisiz(QString());
        }
        ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, QStringLiteral("İşlem başarıyla tamamlandı!"));
        co_return KayitSonucu::basarili();
    });
    // Not awaited: the form can be used at once and the code arrives later. An existing card keeps
    // its own code.
    if (yeni) koduSor();
}

// The box keeps the raw pointer deger for its whole life, so it must point to a field of stok_,
// which lives as long as the page; a local variable would dangle. Emptying the box stores an empty
// string, not nullopt, so readers must treat both as blank.
TextBoxWidget* StokYonetim::kutu(const QString& ad, const QString& etiket, const QString& ikon, std::optional<QString>* deger)
{
    TextBoxAyarlari a;
    a.value = deger->value_or(QString());
    a.labelText = etiket;
    a.prefixIcon = Ikon::icon(ikon, Tema::Palet::ikincil, 22);
    a.onChanged = [deger](const QString& t) { *deger = t; };
    auto* k = new TextBoxWidget(std::move(a), this);
    k->setObjectName(ad);
    return k;
}

// Brings the segments, the sign in the price label, the icon and the note in line with
// stok_.dovizId; call it after every change of that field. setChecked emits toggled but not
// clicked, so the click handlers do not run again.
void StokYonetim::dovizGoster()
{
    tl_->setChecked(stok_.dovizId == 1);
    dolar_->setChecked(stok_.dovizId == 2);
    const QString isaret = stok_.dovizId == 2 ? QStringLiteral(" ($)") : (stok_.dovizId == 1 ? QStringLiteral(" (₺)") : QString());
    fiyatEtiketi_->setText(QStringLiteral("Tanımlı Fiyat") + isaret);
    fiyat_->setPrefixIcon(dovizIkonu(stok_.dovizId));
    dovizNotu_->setText(stok_.dovizId ? QStringLiteral("Teklif/fatura farklı para birimindeyse fiyat belgenin kuruyla çevrilir.")
                                      : QStringLiteral("Fiyat para birimi seçilmedi: fiyat, belgenin (teklif/fatura) para biriminde kabul edilir."));
}

// No answer or an empty one leaves the box as it is, and the card can still be saved with a blank
// code.
Kit::Gorev StokYonetim::koduSor()
{
    const std::optional<QString> kod = co_await StokServis().siradakiKod();
    // A code typed before the answer stays.
    if (!kod || kod->isEmpty() || !stok_.stokKodu.value_or(QString()).isEmpty()) co_return;
    stok_.stokKodu = *kod;
    kod_->setValue(*kod);
}

// Puts an existing box and a search button on one row. The layout moves the box from the page into
// w, and the stretch of 1 gives it the width the button leaves.
QWidget* StokYonetim::seciciSatiri(QWidget* kutu, const QString& ad, const QString& ipucu, std::function<void()> bas)
{
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(kutu, 1);
    // Outlined: on the theme's filled button the primary icon could not be seen.
    auto* d = new QPushButton(Ikon::icon(QStringLiteral("search"), Tema::Palet::birincil, 20), QString(), w);
    d->setProperty("rol", QStringLiteral("outlined"));
    // Otherwise Enter pressed in a dialog's text box could trigger this button.
    d->setAutoDefault(false);
    d->setFixedSize(48, 48);
    d->setObjectName(ad);
    d->setToolTip(Kit::duzIpucu(ipucu));
    // The button has no text, so this is the name a screen reader gets.
    d->setAccessibleName(ipucu);
    connect(d, &QPushButton::clicked, this, [bas = std::move(bas)] { bas(); });
    l->addWidget(d);
    return w;
}

// Closing the picker without a choice keeps the current unit. The field is written along with the
// box, so saving does not rely on setValue reporting a change.
Kit::Gorev StokYonetim::birimSec()
{
    const std::optional<EntBirim> b = co_await Birimler::sec();
    if (!b) co_return;
    stok_.birimAdi = b->adi;
    birim_->setValue(b->adi);
}

Kit::Gorev StokYonetim::kategoriSec()
{
    const QStringList adlar = co_await StokServis().stokKategoriListesi();
    // The first entry is a prompt, not a category: picking it counts as cancelling, so it cannot
    // clear the card's category. That is done by emptying the text box.
    QList<SecenekModel> secenekler{{QStringLiteral("Seçiniz"), QStringLiteral("Seçiniz")}};
    for (const QString& a : adlar) secenekler.push_back({a, a});
    const std::optional<QString> secilen = co_await ShowDialogs::instance().showSingleSelectDialog(secenekler);
    if (!secilen || *secilen == QStringLiteral("Seçiniz")) co_return;
    stok_.kategoriAdi = *secilen;
    kategori_->setValue(*secilen);
}
