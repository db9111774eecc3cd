#include "pages/teklifler/teklif.kalem.dialog.h"

#include "library/theme/ikon.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/textbox.widget.h"
#include "pages/teklifler/teklif.hesap.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TeklifKalemDialog::TeklifKalemDialog(EntTeklifDetay satir, QWidget* parent)
    : SayfaTabani(QStringLiteral("Kalem Düzenle"), parent), satir_(std::move(satir))
{
    setObjectName(QStringLiteral("kalemDialog"));
    using namespace TeklifHesap;
    ad_.setText(satir_.stokAdi.value_or(QString()));
    marka_.setText(satir_.stokMarka.value_or(QString()));
    birim_.setText(satir_.stokBirimAdi.value_or(QString()));
    miktar_.setText(Kalem::miktarBaslangic(satir_.stokMiktar));
    fiyat_.setText(Kalem::sayiBaslangic(satir_.stokBirimFiyat));
    toplam_.setText(Kalem::sayiBaslangic(satir_.stokSatirToplam));

    const auto kutu = [&](const QString& ad, const QString& etiket, const QString& ikon, TextController* c, bool sayi,
                          std::function<void(const QString&)> degisti = {}) {
        auto* k = new TextBoxWidget({.labelText = etiket, .controller = c, .prefixIcon = Ikon::icon(ikon, Tema::Palet::ikincil, 20),
                                     .onChanged = std::move(degisti)});
        k->setObjectName(ad);
        if (sayi) k->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        return k;
    };
    auto* icerik = new QWidget;
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(20, 8, 20, 16);
    l->setSpacing(12);
    ilk_ = kutu(QStringLiteral("stokAdi"), QStringLiteral("Stok Adı"), QStringLiteral("inventory_2"), &ad_, false);
    l->addWidget(ilk_);
    l->addWidget(kutu(QStringLiteral("marka"), QStringLiteral("Marka"), QStringLiteral("sell"), &marka_, false));
    auto* cift = new QHBoxLayout;
    cift->setSpacing(12);
    cift->addWidget(kutu(QStringLiteral("miktar"), QStringLiteral("Miktar"), QStringLiteral("numbers"), &miktar_, true,
                         [this](const QString&) { toplam_.setText(Kalem::toplamMetni(miktar_.text(), fiyat_.text())); }));
    cift->addWidget(kutu(QStringLiteral("birim"), QStringLiteral("Birim"), QStringLiteral("straighten"), &birim_, false));
    l->addLayout(cift);
    l->addWidget(kutu(QStringLiteral("birimFiyat"), QStringLiteral("Birim Fiyat"), QStringLiteral("payments"), &fiyat_, true,
                      [this](const QString&) { toplam_.setText(Kalem::toplamMetni(miktar_.text(), fiyat_.text())); }));
    l->addWidget(kutu(QStringLiteral("satirToplam"), QStringLiteral("Satır Toplam"), QStringLiteral("functions"), &toplam_, true,
                      [this](const QString&) { fiyat_.setText(Kalem::fiyatMetni(miktar_.text(), toplam_.text())); }));
    const Kit::DialogDugmeleri d = Kit::dialogDugmeleri(icerik, l, QStringLiteral("Kaydet"), QStringLiteral("kaydet"), QStringLiteral("check"));
    connect(d.iptal, &QPushButton::clicked, this, [this] { kapat(); });
    connect(d.onay, &QPushButton::clicked, this, [this] { kaydet(); });

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidget(icerik);
    kaydirma->setMinimumHeight(std::min(icerik->sizeHint().height(), 520));
    setIcerik(kaydirma);
}

QCoro::Task<std::optional<EntTeklifDetay>> TeklifKalemDialog::ac(EntTeklifDetay satir)
{
    const Kit::DialogBoyutu boyut{.genislik = 400};
    co_return co_await Kit::dialogAc<EntTeklifDetay>(new TeklifKalemDialog(std::move(satir)), boyut);
}

QWidget* TeklifKalemDialog::ilkOdak() const
{
    return ilk_ ? ilk_->editor() : nullptr;
}

void TeklifKalemDialog::kaydet()
{
    TeklifHesap::Kalem::uygula(satir_, ad_.text(), marka_.text(), birim_.text(), miktar_.text(), fiyat_.text());
    kapat(satir_);
}

