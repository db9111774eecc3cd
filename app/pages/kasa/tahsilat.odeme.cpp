#include "pages/kasa/tahsilat.odeme.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/dolu.kutu.h"
#include "library/widgets/textbox.widget.h"
#include "pages/kasa/kasa.ortak.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

namespace {

// The guarded pick as the picker field's call: nothing when the page went away meanwhile.
QCoro::Task<std::optional<qint64>> korunanSecim(Kit::Is<std::optional<qint64>> is)
{
    co_return co_await Kit::bekle(std::move(is));
}

}  // namespace

TahsilatOdeme::TahsilatOdeme(bool tahsilat, std::optional<EntCari> cari, QWidget* parent)
    : DuzenlemeSayfasi(tahsilat ? QStringLiteral("Tahsilat") : QStringLiteral("Ödeme"), parent), tahsilat_(tahsilat)
{
    setObjectName(QStringLiteral("tahsilatOdeme"));
    if (cari) cari_ = *cari;
    else cari_.id = 0;
    kaydetButonunuKur(_baslik() + QStringLiteral(" Kaydet"), QStringLiteral("save"), Tema::Palet::birincil);
    setKaydedici([this] { return korunanKayit(_gonder()); });
    connect(&tutar_, &TextController::textChanged, this, [this] { ciz(); });
    connect(&kur_, &TextController::textChanged, this, [this] { ciz(); });

    // The registers load when the screen is shown (the page base's first load; no second one
    // here); the first rate fetch starts with them. Without them nothing can be booked: a failed
    // load is the page's failure, with its retry.
    yukleyici([] { return KasaServis().kasaListesi(); }, [this](ListeYaniti<EntKasa> l) { return kasalariKoy(std::move(l)); });
    _kurGetir();
}

QCoro::Task<void> TahsilatOdeme::ac(bool tahsilat, EntCari cari)
{
    // Wide enough for a long account name.
    co_await Kit::dialogAc(new TahsilatOdeme(tahsilat, std::move(cari)), {.genislik = 520});
}

QString TahsilatOdeme::_baslik() const { return tahsilat_ ? QStringLiteral("Tahsilat") : QStringLiteral("Ödeme"); }

QWidget* TahsilatOdeme::ilkOdak() const { return tutarKutusu_ ? tutarKutusu_->lineEdit() : nullptr; }

SayfaTabani::Durum TahsilatOdeme::kasalariKoy(ListeYaniti<EntKasa> l)
{
    if (l.basarisiz()) {
        setHataMetni(QStringLiteral("Kasalar alınamadı.\n") + l.hata());
        return Durum::Hata;
    }
    // The form is made once; a later reload keeps it and the register chosen on it.
    if (tutarKutusu_) return Durum::Icerik;
    kasalar_ = std::move(l);
    kasaId_ = kasalar_.isEmpty() ? std::nullopt : kasalar_.front().id;
    formuKur();
    ciz();
    return Durum::Icerik;
}

void TahsilatOdeme::formuKur()
{
    QWidget* cari = seciciAlani<qint64>(
        QStringLiteral("cariAlani"), QStringLiteral("Cari"), {[this] { return cari_.id.value_or(0); }, [](const qint64&) {}},
        [this](const qint64&) { return cari_.unvan.value_or(QString()); },
        [this](qint64) { return korunanSecim(_cariSec()); }, QStringLiteral("Cari seçmek için dokunun"));

    QList<Kit::Secenek<qint64>> secenekler;
    for (const EntKasa& k : kasalar_) secenekler.append({k.ad.value_or(QString()), k.id.value_or(0), turIkonu(k.tur)});
    QWidget* kasa = secimAlani<qint64>(QStringLiteral("kasa"), QStringLiteral("Kasa"),
                                       {[this] { return kasaId_.value_or(0); }, [this](const qint64& v) { kasaId_ = v; }},
                                       secenekler);

    tutarKutusu_ = new TextBoxWidget({.labelText = QStringLiteral("Tutar (₺)"),
                                      .controller = &tutar_,
                                      .prefixIcon = Ikon::icon(QStringLiteral("payments"), Tema::Palet::ikincil, 22)},
                                     this);
    tutarKutusu_->setObjectName(QStringLiteral("tutar"));

    dolarAlani_ = new QWidget(this);
    dolarAlani_->setObjectName(QStringLiteral("dolarAlani"));
    auto* dl = new QVBoxLayout(dolarAlani_);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(Tema::Aralik::m);
    auto* son = new QWidget;
    auto* sl = new QHBoxLayout(son);
    sl->setContentsMargins(0, 0, 0, 0);
    auto* g = new DaireselGosterge(son, 18);
    g->setObjectName(QStringLiteral("kurGostergesi"));
    g->setContentsMargins(12, 12, 12, 12);
    kurGostergesi_ = g;
    sl->addWidget(g);
    kurYenile_ = new QToolButton(son);
    kurYenile_->setObjectName(QStringLiteral("kurYenile"));
    kurYenile_->setIcon(Ikon::icon(QStringLiteral("refresh"), Tema::Palet::birincil, 22));
    kurYenile_->setAutoRaise(true);
    kurYenile_->setToolTip(QStringLiteral("Güncel TCMB kuru"));
    connect(kurYenile_, &QToolButton::clicked, this, [this] { _kurGetir(); });
    sl->addWidget(kurYenile_);
    auto* kurKutusu = new TextBoxWidget({.labelText = QStringLiteral("Dolar Kuru (TL → $ çevirme)"),
                                         .controller = &kur_,
                                         .prefixIcon = Ikon::icon(QStringLiteral("currency_exchange"), Tema::Palet::ikincil, 22),
                                         .suffixIcon = son},
                                        dolarAlani_);
    kurKutusu->setObjectName(QStringLiteral("kur"));
    dl->addWidget(kurKutusu);
    // The conversion line on a light wash of green.
    auto* kutu = new DoluKutu(Tema::alfa(Tema::Palet::basari, 0.07), Tema::Aralik::s, dolarAlani_);
    auto* kl = new QVBoxLayout(kutu);
    kl->setContentsMargins(Tema::Aralik::m, Tema::Aralik::m, Tema::Aralik::m, Tema::Aralik::m);
    bilgi_ = Tema::duzYazi(QString(), Tema::MetinRolu::Ikincil, kutu);
    bilgi_->setObjectName(QStringLiteral("dolarBilgisi"));
    Tema::renkVer(bilgi_, Tema::Palet::basariKoyu);
    kl->addWidget(bilgi_);
    dl->addWidget(kutu);

    auto* aciklama = new TextBoxWidget({.labelText = QStringLiteral("Açıklama"),
                                        .controller = &aciklama_,
                                        .prefixIcon = Ikon::icon(QStringLiteral("notes"), Tema::Palet::ikincil, 22)},
                                       this);
    aciklama->setObjectName(QStringLiteral("aciklama"));

    const QList<QWidget*> alanlar{cari, kasa, alan(QStringLiteral("tutar"), tutarKutusu_), dolarAlani_, aciklama};
    if (kompakt()) {
        ekle(alanlar);
    } else {
        bolumEkle({.baslik = _baslik(),
                   .ikon = Ikon::icon(tahsilat_ ? QStringLiteral("south_west") : QStringLiteral("north_east"), Tema::Palet::birincil, 18)},
                  alanlar);
    }
    durumGoster(Durum::Icerik);
    if (isVisible()) tutarKutusu_->lineEdit()->setFocus();
}

void TahsilatOdeme::ciz()
{
    if (!tutarKutusu_) return;
    dolarAlani_->setVisible(cari_.dolarMi());
    kurGostergesi_->setVisible(kurAliniyor_);
    kurYenile_->setVisible(!kurAliniyor_);
    bilgi_->setText(dolarBilgisi(tahsilat_, tutar_.text(), kur_.text()));
}

Kit::Gorev TahsilatOdeme::_kurGetir()
{
    if (!cari_.dolarMi()) co_return;
    kurAliniyor_ = true;
    ciz();
    const UsdKur k = co_await KurServis::usd();
    kurAliniyor_ = false;
    if (k.kur && *k.kur > 0) kur_.setText(kurMetni(*k.kur));
    ciz();
}

Kit::Is<std::optional<qint64>> TahsilatOdeme::_cariSec()
{
    if (!SayfaBaglantilari::cariSec) co_return std::nullopt;  // the account pages are not registered
    const std::optional<EntCari> c = co_await SayfaBaglantilari::cariSec();
    if (!c) co_return std::nullopt;
    cari_ = *c;
    ciz();
    _kurGetir();
    co_return cari_.id.value_or(0);
}

// The message says what is missing, as a snack bar and under its field.
KayitSonucu TahsilatOdeme::eksik(const QString& alan, const QString& mesaj)
{
    bildir(Tema::Palet::tehlikeZemin, mesaj);
    QHash<QString, QString> alanlar;
    alanlar.insert(alan, mesaj);
    return KayitSonucu::basarisiz({}, alanlar);
}

// Money is never posted twice: the form keeps the button off and drops further presses and
// Enter keys from the first press until the answer.
Kit::Is<KayitSonucu> TahsilatOdeme::_gonder()
{
    // Money paid out of a register to no account cannot be booked against anyone.
    if (!tahsilat_ && cari_.id.value_or(0) <= 0) co_return eksik(QStringLiteral("cariAlani"), QStringLiteral("Cari seçiniz."));
    const double tutar = tahsilatTutariOku(tutar_.text());
    if (!kasaId_)
        co_return eksik(QStringLiteral("kasa"), tutar > 0 ? QStringLiteral("Kasa seçiniz.") : QStringLiteral("Tutar ve kasa seçiniz."));
    if (!(tutar > 0)) co_return eksik(QStringLiteral("tutar"), QStringLiteral("Geçerli bir tutar girin."));
    // A rate still loading is waited for: the server refuses a dollar account's entry without it.
    std::optional<double> kur;
    if (cari_.dolarMi()) {
        const double k = tahsilatTutariOku(kur_.text());
        kur = co_await KurServis::kayitKuru(k > 0 ? std::optional<double>(k) : std::nullopt);
        if (kur && !(k > 0)) kur_.setText(kurMetni(*kur));
    }
    QString aciklama = aciklama_.text().trimmed();
    if (aciklama.isEmpty()) aciklama = _baslik();
    const qint64 cariId = cari_.id.value_or(0);
    KasaServis servis;
    bool tamam = false;
    if (tahsilat_) tamam = co_await servis.tahsilat(cariId, *kasaId_, tutar, aciklama, kur);
    else tamam = co_await servis.odeme(cariId, *kasaId_, tutar, aciklama, kur);
    if (!tamam) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Kaydedilemedi."));
        co_return KayitSonucu::basarisiz({});
    }
    const QString metin = _baslik() + QStringLiteral(" kaydedildi.");
    // A dialog page closes (its opener reloads); the menu page stays for the next entry.
    if (kendiRotasi()) co_return KayitSonucu::basarili(true).bildirimle(metin);
    bildir(Tema::Palet::basariZemin, metin);
    tutar_.clear();
    aciklama_.clear();
    KayitSonucu s = KayitSonucu::basarili(true);
    s.kapat = false;
    co_return s;
}
