/*
 * Edits one invoice line in a form and hands the result to the editor's state object. The
 * constructor fills the form from the line found by its key, builds the fields and wires them.
 * Price edits and the currency switch run through guncelle, which reads the live fields with formu
 * and refreshes the two captions. Saving looks the line up again and passes the form to
 * kalemKaydet, whose error text, if there is one, becomes the failed result.
 */
#include "pages/fatura/kalem.dialog.h"

#include "library/theme/tema.metin.h"
#include "pages/fatura/fatura.olustur.durum.h"

#include <QAbstractButton>
#include <QLabel>

using FaturaHesap::KalemFormu;

KalemDialogu::KalemDialogu(FaturaOlusturDurum* durum, quint64 anahtar, QWidget* parent)
    : KalemDialogTabani<KalemFormu>(KalemFormu::ac(durum->detaylar().value(durum->siraBul(anahtar))), parent), durum_(durum),
      anahtar_(anahtar)
{
    setObjectName(QStringLiteral("kalemDialogu"));
    QWidget* aciklama = metin(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), &KalemFormu::aciklama);
    QWidget* miktar = sayi(QStringLiteral("miktar"), QStringLiteral("Miktar"), &KalemFormu::miktar);
    QWidget* kdv = sayi(QStringLiteral("kdv"), QStringLiteral("KDV %"), &KalemFormu::kdv);
    // The parameter anahtar hides the base class's method of the same name, so the call needs
    // this->.
    QWidget* dolar = this->anahtar(QStringLiteral("dolar"), QStringLiteral("Fiyat Dolar"), &KalemFormu::dolar);
    altYazi_ = new QLabel(this);
    altYazi_->setObjectName(QStringLiteral("dolarAltYazi"));
    altYazi_->setTextFormat(Qt::PlainText);  // one line: the dialog keeps the height it opened with
    Tema::uygula(altYazi_, Tema::MetinRolu::Ikincil);
    // The price's caption follows the currency.
    QWidget* fiyat = sayi(QStringLiteral("fiyat"), kayit().fiyatEtiketi(), &KalemFormu::fiyat);
    fiyatEtiketi_ = fiyat->findChild<QLabel*>(QStringLiteral("fiyatEtiketi"));
    QWidget* iskonto = sayi(QStringLiteral("iskonto"), QStringLiteral("İskonto Tutarı (₺)"), &KalemFormu::iskonto);
    ekle({aciklama, yanYana(miktar, kdv), dolar, altYazi_, fiyat, iskonto});

    dolar_ = qobject_cast<QAbstractButton*>(girdi(QStringLiteral("dolar")));
    // The handlers below run only on later changes; this call fills the captions for the opening
    // values.
    guncelle();
    duzenlenince(QStringLiteral("fiyat"), [this] { guncelle(); });
    connect(dolar_, &QAbstractButton::toggled, this, [this](bool dolarda) {
        // durum_ is a QPointer and turns null when the editor state is destroyed, so each handler
        // checks it before use.
        if (!durum_) return;
        KalemFormu g = formu();
        // The price is converted on a copy of the live fields and only its text is written back,
        // so unsaved edits in the other fields stay.
        g.dovizDegistir(dolarda, durum_->kur());
        metinYaz(QStringLiteral("fiyat"), g.fiyat);
        guncelle();
    });
    uygulayici([this](const KalemFormu& f) {
        if (!durum_) return KayitSonucu::basarisiz(QString());
        // The key is turned into a position at save time, because a position taken at opening
        // would be wrong once lines were added, removed or moved.
        if (const std::optional<QString> hata = durum_->kalemKaydet(durum_->siraBul(anahtar_), f)) return KayitSonucu::basarisiz(*hata);
        return KayitSonucu::basarili(true);
    });
}

// The fields as they are now, before a save writes them.
KalemFormu KalemDialogu::formu() const
{
    KalemFormu f;
    f.aciklama = metni(QStringLiteral("aciklama"));
    f.miktar = metni(QStringLiteral("miktar"));
    f.kdv = metni(QStringLiteral("kdv"));
    f.fiyat = metni(QStringLiteral("fiyat"));
    f.iskonto = metni(QStringLiteral("iskonto"));
    f.dolar = dolar_->isChecked();
    return f;
}

void KalemDialogu::guncelle()
{
    if (!durum_) return;
    const KalemFormu f = formu();
    altYazi_->setText(f.altYazi(durum_->kur()));
    if (fiyatEtiketi_) fiyatEtiketi_->setText(f.fiyatEtiketi());
}
