/*
 * Edits a service record or one of its detail lines, working on a private copy, kayit_, that the
 * fields write into as the user types or picks. The constructor builds the fields from that copy,
 * then starts the lookups for the names of the customer and user and, if none are known yet, for
 * the statuses. Those answers arrive later and only refresh what is shown. Saving checks kayit_
 * against the rules and sends it whole. The mode decides whether title, customer and user can be
 * set, while duzenlenebilir_ governs the text, status, delivered flag and saving.
 */
#include "pages/servis.kayitlari/servis.kayit.yonetim.h"

#include "library/istek/yetkiler.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/static.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/durum/servis.durum.h"
#include "library/servisler/kullanici/servis.kullanici.h"
#include "library/servisler/servis/servis.kayit.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/dropdown.button.widget.h"
#include "library/widgets/textbox.widget.h"
#include "pages/servis.kayitlari/servis.kayit.kurallari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace ServisKurallari;

namespace {

// Makes the flat, wide button used for the customer and user rows. It has no text yet;
// satirlariYaz sets the text and the accessible name together.
QPushButton* satirDugmesi(const QString& ad, const QString& ikon, QWidget* parent)
{
    auto* b = new QPushButton(Ikon::icon(ikon, Tema::Palet::birincil, 22), QString(), parent);
    b->setObjectName(ad);
    b->setFlat(true);
    b->setIconSize(QSize(22, 22));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return b;
}

}  // namespace

// Without a record the page is titled "Yeni" and starts from an empty one. Editing needs two
// things: the record must not be an existing detail line, and the user must have write rights on
// "servis". A record with detayId 0 passes the first test, one with detayId 12 does not.
ServisKayitYonetim::ServisKayitYonetim(std::optional<EntServisKayit> kayit, Mod mod, QWidget* parent)
    : DuzenlemeSayfasi(kayit ? kayit->kayitBaslik.value_or(QString()) : QStringLiteral("Yeni"), parent),
      kayit_(kayit.value_or(EntServisKayit{})), mod_(mod), duzenlenebilir_(ServisKurallari::duzenlenebilir(kayit) && Yetkiler::yazar(u"servis"))
{
    setObjectName(QStringLiteral("servisKayitYonetim"));
    // The customer and user belong to the record, not to a detail line, so their rows can be
    // pressed only while a new record is being made.
    const bool secilebilir = mod_ == Mod::YeniKayit;

    musteri_ = satirDugmesi(QStringLiteral("musteriSatiri"), QStringLiteral("group"), this);
    musteri_->setEnabled(secilebilir);
    connect(musteri_, &QPushButton::clicked, this, [this] { musteriSec(); });
    kullanici_ = satirDugmesi(QStringLiteral("kullaniciSatiri"), QStringLiteral("person"), this);
    kullanici_->setEnabled(secilebilir);
    connect(kullanici_, &QPushButton::clicked, this, [this] { kullaniciSec(); });
    QList<QWidget*> kisiler{alan(QStringLiteral("musteri"), musteri_), alan(QStringLiteral("kullanici"), kullanici_)};
    bolumEkle({.baslik = QStringLiteral("Kayıt"), .ikon = Ikon::icon(QStringLiteral("build"), Tema::Palet::birincil, 18)}, kisiler);

    QList<QWidget*> alanlar;
    // For a detail line the title is only shown as the page's heading and kayit_ keeps the one it
    // was given.
    if (mod_ == Mod::YeniKayit) {
        auto* baslik = new TextBoxWidget({.value = kayit_.kayitBaslik.value_or(QString()), .labelText = QStringLiteral("Başlık"),
                                          .prefixIcon = Ikon::icon(QStringLiteral("title"), Tema::Palet::ikincil, 20),
                                          .onChanged = [this](const QString& m) {
                                              // The copy is updated before degisti reports the
                                              // change, so whatever reacts to it finds the new
                                              // value; the other fields keep the same order.
                                              kayit_.kayitBaslik = m;
                                              degisti();
                                          }});
        baslik->setObjectName(QStringLiteral("kayitBaslik"));
        alanlar.append(alan(QStringLiteral("kayitBaslik"), baslik));
    }
    auto* icerik = new TextBoxWidget({.value = kayit_.icerik.value_or(QString()), .labelText = QStringLiteral("İçerik"), .minLines = 6,
                                      .maxLines = 12, .prefixIcon = Ikon::icon(QStringLiteral("notes"), Tema::Palet::ikincil, 20),
                                      .enabled = duzenlenebilir_, .onChanged = [this](const QString& m) {
                                          kayit_.icerik = m;
                                          degisti();
                                      }});
    icerik->setObjectName(QStringLiteral("icerik"));
    alanlar.append(alan(QStringLiteral("icerik"), icerik));

    // The label stands before the drop-down, on its row.
    auto* durumSatiri = new QWidget(this);
    durumSatiri->setObjectName(QStringLiteral("durumSatiri"));
    auto* dl = new QHBoxLayout(durumSatiri);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(8);
    auto* durumEtiketi = new QLabel(QStringLiteral("Durum : "), durumSatiri);
    durumEtiketi->setObjectName(QStringLiteral("durumEtiketi"));
    Tema::uygula(durumEtiketi, Tema::MetinRolu::Govde);
    // The list may still be empty here, in which case durumlariGetir supplies the choices later.
    // The callback uses durum_, which is assigned by the time the user can pick anything.
    durum_ = new DropdownButtonWidget(durumDegeri(kayit_.durumId), durumSecenekleri(Static::durumListesi),
                                      [this](const QString& v) {
                                          // The drop-down works with texts and the record with
                                          // numbers: "7" is stored as 7, and a text that is not a
                                          // number as 0, which the saver refuses.
                                          kayit_.durumId = secilenDurum(v);
                                          durum_->setValue(v);
                                          degisti();
                                      },
                                      duzenlenebilir_, {}, durumSatiri);
    durum_->setObjectName(QStringLiteral("durum"));
    durumEtiketi->setBuddy(durum_);
    durum_->setAccessibleName(QStringLiteral("Durum"));
    dl->addWidget(durumEtiketi);
    dl->addWidget(durum_, 1);
    alanlar.append(alan(QStringLiteral("durum"), durumSatiri));

    teslim_ = new QCheckBox(QStringLiteral("Teslim Edildi"), this);
    teslim_->setObjectName(QStringLiteral("teslimEdildi"));
    teslim_->setChecked(kayit_.teslimEdildi.value_or(false));
    teslim_->setEnabled(duzenlenebilir_);
    // Connected after setChecked, so showing the stored value does not count as a change by the
    // user.
    connect(teslim_, &QCheckBox::toggled, this, [this](bool on) {
        kayit_.teslimEdildi = on;
        degisti();
    });
    alanlar.append(alan(QStringLiteral("teslimEdildi"), teslim_));
    bolumEkle({.baslik = QStringLiteral("Detay"), .ikon = Ikon::icon(QStringLiteral("notes"), Tema::Palet::birincil, 18)}, alanlar);

    kaydetButonu()->setVisible(duzenlenebilir_);
    // The checks run in order: edit permission, then the rules, then the request. Each refusal
    // returns a failed result with an empty text, as the user has either seen an alert already or
    // has no save button to press.
    setKaydedici([this]() -> QCoro::Task<KayitSonucu> {
        if (!duzenlenebilir_) co_return KayitSonucu::basarisiz(QString());
        // The rule is tested on kayit_ and not on the widgets, so it judges exactly what would be
        // sent. A new line starts with status -1 and is stopped here until one is chosen.
        if (const std::optional<QString> engel = kayitEngeli(kayit_)) {
            co_await ShowDialogs::instance().showAlert(*engel, QStringLiteral("Uyarı"));
            co_return KayitSonucu::basarisiz(QString());
        }
        // The record goes out whole, including the fields this page does not show, so these must
        // stay as they were handed in.
        const bool tamam = co_await KayitServis().ekleGuncelle(kayit_);
        if (!tamam) {
            co_await ShowDialogs::instance().showAlert(QStringLiteral("İşlem sırasında bir hata oluştu!"), QStringLiteral("Uyarı"));
            co_return KayitSonucu::basarisiz(QString());
        }
        ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, QStringLiteral("İşlem başarıyla tamamlandı!"));
        co_return KayitSonucu::basarili(true);
    });

    // Writes the rows at once with their prompts, as the names are not known yet; alanlariDoldur
    // writes them again when its lookups are done.
    satirlariYaz();
    if (kayit) alanlariDoldur();
    // Statuses that come after the editor was built are offered then; the chosen one stays.
    if (Static::durumListesi.isEmpty()) durumlariGetir();
}

void ServisKayitYonetim::satirlariYaz()
{
    // The prompt appears only while nobody is chosen; a customer found without a name leaves that
    // part empty. The same holds for the user below.
    const QString m = cari_ ? cari_->unvan.value_or(QString()) : QStringLiteral("Müşteri seçiniz..");
    musteri_->setText(QStringLiteral("Müşteri\n") + m);
    musteri_->setAccessibleName(QStringLiteral("Müşteri: ") + m);
    const QString k = secilenKullanici_ ? secilenKullanici_->adiSoyadi.value_or(QString()) : QStringLiteral("Kullanıcı seçiniz..");
    kullanici_->setText(QStringLiteral("Kullanıcı\n") + k);
    kullanici_->setAccessibleName(QStringLiteral("Kullanıcı: ") + k);
}

// Turns the ids in the record into the names on the two rows. It only reads from kayit_, so
// opening a record does not change it.
Kit::Gorev ServisKayitYonetim::alanlariDoldur()
{
    const qint64 kullaniciId = kayit_.kullaniciId.value_or(-1);
    const qint64 musteriId = kayit_.musteriId.value_or(-1);
    // An absent id counts as -1, and ids of 0 or below cause no request. The lookups run one after
    // the other, and the rows are rewritten once, after both.
    if (kullaniciId > 0) secilenKullanici_ = co_await KullaniciServis().kullaniciGetirID(kullaniciId);
    if (musteriId > 0) cari_ = co_await CariServis().cariGetirID(musteriId);
    satirlariYaz();
}

Kit::Gorev ServisKayitYonetim::durumlariGetir()
{
    const ListeYaniti<EntDurum> durumlar = co_await DurumServis().veriListesi();
    // The statuses known from before stay; the user learns why no newer ones came.
    if (durumlar.basarisiz()) bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Servis durumları alınamadı.\n") + durumlar.hata());
    // An empty answer must not reach the drop-down, where it would replace the choices already
    // offered.
    if (durumlar.isEmpty()) co_return;
    // Only the choices are replaced; kayit_.durumId is left alone, so a status already in the
    // record is still what gets saved.
    durum_->setSecenekler(durumSecenekleri(durumlar));
}

Kit::Gorev ServisKayitYonetim::musteriSec()
{
    // The mode is checked here as well as on the button, because the picker writes into the
    // record. cariSec is a hook that may not be set, so it is tested before being called.
    if (mod_ != Mod::YeniKayit || !SayfaBaglantilari::cariSec) co_return;
    const std::optional<EntCari> c = co_await SayfaBaglantilari::cariSec();
    // A picker closed without a choice leaves the customer, the record and its changed state as
    // they were.
    if (!c) co_return;
    cari_ = c;
    // The row's name and the record's id are set together so that they cannot disagree. A customer
    // without an id is stored as -1, the value alanlariDoldur treats as none.
    kayit_.musteriId = c->id.value_or(-1);
    degisti();
    satirlariYaz();
}

Kit::Gorev ServisKayitYonetim::kullaniciSec()
{
    // Until the user list registers its picker the record keeps the user it has.
    if (mod_ != Mod::YeniKayit || !SayfaBaglantilari::kullaniciSec) co_return;
    const std::optional<EntKullanici> k = co_await SayfaBaglantilari::kullaniciSec();
    // Leaving without a choice keeps the previous user, and the page is not marked as changed.
    if (!k) co_return;
    secilenKullanici_ = k;
    // Both the shown user and the stored id change before degisti and satirlariYaz run, so the row
    // is rewritten from the new choice.
    kayit_.kullaniciId = k->id.value_or(-1);
    degisti();
    satirlariYaz();
}
