#include "pages/fatura/kalem.dialog.h"

#include "library/kit/dialog.dugmeleri.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/textbox.widget.h"
#include "pages/fatura/fatura.olustur.durum.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using FaturaHesap::KalemFormu;

namespace {

TextBoxWidget* kutu(const QString& ad, const QString& deger, const std::optional<QString>& etiket, QLabel* etiketWidget,
                    bool sayisal, QWidget* ust)
{
    auto* k = new TextBoxWidget({.value = deger, .labelText = etiket, .label = etiketWidget}, ust);
    k->setObjectName(ad + QStringLiteral("Kutusu"));
    k->lineEdit()->setObjectName(ad);
    if (sayisal) k->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return k;
}

}  // namespace

KalemDialogu::KalemDialogu(FaturaOlusturDurum* durum, quint64 anahtar, QWidget* parent)
    : SayfaTabani(QStringLiteral("Kalem Düzenle"), parent), durum_(durum), anahtar_(anahtar)
{
    setObjectName(QStringLiteral("kalemDialogu"));
    const KalemFormu f = KalemFormu::ac(durum->detaylar().value(durum->siraBul(anahtar)));
    auto* icerik = new QWidget(this);
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(24, 8, 24, 16);
    l->setSpacing(12);
    aciklama_ = kutu(QStringLiteral("aciklama"), f.aciklama, QStringLiteral("Açıklama"), nullptr, false, icerik);
    l->addWidget(aciklama_);
    auto* ikili = new QHBoxLayout;
    ikili->setSpacing(12);
    miktar_ = kutu(QStringLiteral("miktar"), f.miktar, QStringLiteral("Miktar"), nullptr, true, icerik);
    kdv_ = kutu(QStringLiteral("kdv"), f.kdv, QStringLiteral("KDV %"), nullptr, true, icerik);
    ikili->addWidget(miktar_, 1);
    ikili->addWidget(kdv_, 1);
    l->addLayout(ikili);
    dolar_ = new QCheckBox(QStringLiteral("Fiyat Dolar"), icerik);
    dolar_->setObjectName(QStringLiteral("dolar"));
    dolar_->setChecked(f.dolar);
    l->addWidget(dolar_);
    altYazi_ = new QLabel(icerik);
    altYazi_->setObjectName(QStringLiteral("dolarAltYazi"));
    altYazi_->setTextFormat(Qt::PlainText);
    altYazi_->setWordWrap(true);
    Tema::uygula(altYazi_, Tema::MetinRolu::Ikincil);
    l->addWidget(altYazi_);
    // The price's label follows the currency.
    fiyatEtiketi_ = new QLabel(f.fiyatEtiketi());
    fiyatEtiketi_->setObjectName(QStringLiteral("fiyatEtiketi"));
    fiyat_ = kutu(QStringLiteral("fiyat"), f.fiyat, std::nullopt, fiyatEtiketi_, true, icerik);
    l->addWidget(fiyat_);
    iskonto_ = kutu(QStringLiteral("iskonto"), f.iskonto, QStringLiteral("İskonto Tutarı (₺)"), nullptr, true, icerik);
    l->addWidget(iskonto_);
    const Kit::DialogDugmeleri d = Kit::dialogDugmeleri(icerik, l, QStringLiteral("Kaydet"), QStringLiteral("kaydet"), QStringLiteral("check"));
    connect(d.iptal, &QPushButton::clicked, this, [this] { kapat(); });
    connect(d.onay, &QPushButton::clicked, this, &KalemDialogu::kaydet);
    setIcerik(icerik);

    guncelle();
    connect(fiyat_->lineEdit(), &QLineEdit::textEdited, this, &KalemDialogu::guncelle);
    connect(dolar_, &QCheckBox::toggled, this, [this](bool dolarda) {
        if (!durum_) return;
        KalemFormu g = formu();
        g.dovizDegistir(dolarda, durum_->kur());
        fiyat_->lineEdit()->setText(g.fiyat);
        guncelle();
    });
}

QWidget* KalemDialogu::ilkOdak() const { return aciklama_->lineEdit(); }

KalemFormu KalemDialogu::formu() const
{
    KalemFormu f;
    f.aciklama = aciklama_->text();
    f.miktar = miktar_->text();
    f.kdv = kdv_->text();
    f.fiyat = fiyat_->text();
    f.iskonto = iskonto_->text();
    f.dolar = dolar_->isChecked();
    return f;
}

void KalemDialogu::guncelle()
{
    if (!durum_) return;
    const KalemFormu f = formu();
    altYazi_->setText(f.altYazi(durum_->kur()));
    fiyatEtiketi_->setText(f.fiyatEtiketi());
    fiyatEtiketi_->adjustSize();
    fiyat_->update();
}

void KalemDialogu::kaydet()
{
    if (!durum_) return;
    if (const std::optional<QString> hata = durum_->kalemKaydet(durum_->siraBul(anahtar_), formu())) {
        bildir(Tema::Palet::tehlikeZemin, *hata);
        return;
    }
    kapat(true);
}
