/*
 * Builds the form for adding or editing a cash register and saves it through the cash service. The
 * constructor fixes once whether the register is new, fills in starting values and binds each
 * input to a field of EntKasa; the form then hands the edited record to the save function, a
 * coroutine that sends it and turns the answer into a result with a message. The chosen type also
 * drives the name's placeholder and the description's caption, so both labels are refreshed
 * whenever it changes.
 */
#include "pages/kasa/kasa.dialog.h"

#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.renk.h"
#include "pages/kasa/kasa.ortak.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// No register, one without an id and one with id 0 all count as new; the title, the starting
// values, the "aktif" switch and the saved message depend on this.
bool yeniKasa(const std::optional<EntKasa>& k) { return !k || !k->id || *k->id == 0; }

EntKasa baslangic(std::optional<EntKasa> kasa)
{
    EntKasa k = kasa.value_or(EntKasa{});
    if (yeniKasa(kasa)) {
        k.id = 0;
        k.aktif = true;  // a new register is always active
    }
    // An unknown type shows no segment and is saved as it was unless one is chosen.
    if (!k.tur) k.tur = 1;
    return k;
}

// Only what the dialog edits goes out; balances and counts are the server's.
QCoro::Task<KayitSonucu> kasaKaydi(EntKasa f, bool yeni)
{
    // Built field by field from an empty record, so a field the form does not edit stays unset
    // instead of going back with a stale value. An empty opening balance goes out as 0.
    EntKasa k;
    k.id = f.id;
    k.ad = f.ad;
    k.tur = f.tur;
    k.aciklama = f.aciklama;
    k.acilisBakiye = f.acilisBakiye.value_or(0.0);
    k.aktif = f.aktif;
    // On a failure the client has told the user why; the inputs stay.
    const bool tamam = co_await KasaServis().kasaKaydet(k);
    if (!tamam) co_return Kit::kayitSonucu(false);
    co_return KayitSonucu::basarili(true).bildirimle(QStringLiteral("'") + k.ad.value_or(QString()) +
                                                      (yeni ? QStringLiteral("' eklendi.") : QStringLiteral("' güncellendi.")));
}

}  // namespace

// The parameter is read three times here and never moved from, so yeni_ sees the same register as
// the title and the starting values.
KasaDialog::KasaDialog(std::optional<EntKasa> kasa, QWidget* parent)
    : KayitFormu<EntKasa>(yeniKasa(kasa) ? QStringLiteral("Yeni Kasa") : QStringLiteral("Kasayı Düzenle"), baslangic(kasa), parent),
      yeni_(yeniKasa(kasa))
{
    setObjectName(QStringLiteral("kasaDialog"));
    using Tur = std::optional<qint64>;
    QList<Kit::Secenek<Tur>> turler;
    const QStringList etiketler{QStringLiteral("Nakit"), QStringLiteral("Banka"), QStringLiteral("Kart / POS")};
    // Types count from 1 and the labels from 0: type 2 takes etiketler[1], "Banka".
    for (int t = 1; t <= 3; ++t) turler.append({etiketler[t - 1], qint64(t), KasaOrtak::turIkonu(t)});

    QWidget* tur = segment<Tur>(QStringLiteral("tur"), QString(), &EntKasa::tur, turler, [this](const Tur& t) { turSec(t); });
    QWidget* ad = metin(QStringLiteral("ad"), QStringLiteral("Kasa adı"), &EntKasa::ad,
                        {.zorunlu = QStringLiteral("Kasa adını yazın."), .enFazla = 100});
    // The description's caption follows the type (a bank's holds the IBAN): the page's own label.
    QWidget* aciklama = metin(QStringLiteral("aciklama"), QString(), &EntKasa::aciklama);
    auto* aciklamaSatiri = new QWidget(this);
    auto* al = new QVBoxLayout(aciklamaSatiri);
    al->setContentsMargins(0, 0, 0, 0);
    al->setSpacing(Tema::Aralik::xs);
    aciklamaEtiketi_ = new QLabel(aciklamaSatiri);
    aciklamaEtiketi_->setObjectName(QStringLiteral("aciklamaEtiketi"));
    // The lookup by name needs the "aciklama" input to exist, so the label is set up after metin()
    // has made it.
    aciklamaEtiketi_->setBuddy(girdi(QStringLiteral("aciklama")));
    Tema::rolVer(aciklamaEtiketi_, QStringLiteral("alanEtiketi"));
    al->addWidget(aciklamaEtiketi_);
    al->addWidget(aciklama);
    QWidget* acilis = tutar(QStringLiteral("acilis"), QStringLiteral("Açılış bakiyesi"), &EntKasa::acilisBakiye,
                            {.isaretli = true,
                             .yardim = QStringLiteral("Programa geçiş günündeki bakiye (kart borcu için eksi yazın)."),
                             .gecersizHatasi = QStringLiteral("Açılış bakiyesi geçersiz.")});
    QList<QWidget*> alanlar{tur, ad, aciklamaSatiri, acilis};
    if (!yeni_)
        alanlar << anahtar(QStringLiteral("aktif"), QStringLiteral("Aktif"), &EntKasa::aktif,
                           QStringLiteral("Kapalıysa tahsilat / ödeme / fatura ekranlarında listelenmez; geçmiş hareketleri korunur."));
    ekle(alanlar);
    setHatalarTekTek(true);
    // Sets the texts for the starting type. It must follow the creation of the name input and of
    // aciklamaEtiketi_, as turSec uses both.
    turSec(kayit().tur);

    kaydedici([yeni = yeni_](EntKasa k) { return kasaKaydi(std::move(k), yeni); });
}

QCoro::Task<bool> KasaDialog::ac(std::optional<EntKasa> kasa)
{
    const std::optional<bool> sonuc = co_await Kit::dialogAc<bool>(new KasaDialog(std::move(kasa)), {.genislik = 440});
    // A dialog closed without a result counts as not saved.
    co_return sonuc.value_or(false);
}

// The name is what a user comes to type, new register or not.
QWidget* KasaDialog::ilkOdak() const { return girdi(QStringLiteral("ad")); }

void KasaDialog::turSec(std::optional<qint64> tur)
{
    if (auto* ad = qobject_cast<QLineEdit*>(girdi(QStringLiteral("ad"))))
        ad->setPlaceholderText(tur == 2 ? QStringLiteral("ör. Ziraat Bankası TL")
                               : tur == 3 ? QStringLiteral("ör. Garanti POS")
                                          : QStringLiteral("ör. Merkez Kasa"));
    aciklamaEtiketi_->setText(tur == 2 ? QStringLiteral("IBAN / açıklama (isteğe bağlı)") : QStringLiteral("Açıklama (isteğe bağlı)"));
}
