#pragma once

#include "library/kit/kayit.formu.h"
#include "library/theme/tema.renk.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <functional>

// The line dialog "Kalem Düzenle" of an editor's lines (an invoice's, a quote's) over a copy of
// one line's fields held as texts. Numbers are text fields filled as Tutar::yaz writes them for
// editing ("1250,50": a decimal comma, no thousands mark) and read by the shared amount reader
// when the line takes them. "İptal", Escape and a tap outside drop the copy without asking;
// Enter in a field saves.
//
//   auto* d = new KalemDialogTabani<Alanlar>(alanlar);
//   d->ekle({d->metin("ad", "Stok Adı", &Alanlar::ad),
//            d->yanYana(d->sayi("miktar", "Miktar", &Alanlar::miktar), d->metin("birim", "Birim", &Alanlar::birim))});
//   d->duzenlenince("miktar", [d] { d->metinYaz("toplam", ...); });
//   d->uygulayici([](const Alanlar& a) { return KayitSonucu::basarili(QVariant::fromValue(satir(a))); });
//   std::optional<Satir> s = co_await Kit::dialogAc<Satir>(d, {.genislik = 400});
template<typename T>
class KalemDialogTabani : public KayitFormu<T> {
public:
    explicit KalemDialogTabani(T alanlar, QWidget* parent = nullptr)
        : KayitFormu<T>(QStringLiteral("Kalem Düzenle"), std::move(alanlar), parent)
    {
        this->setAyrilmaKorumasi(false);
        this->setKaydetIkonu(QStringLiteral("check"));
    }

    // A number field of the line (a quantity, a price, a total, a rate).
    template<typename M>
    QWidget* sayi(const QString& ad, const QString& etiket, M T::*uye)
    {
        return this->metin(ad, etiket, uye, {.sayi = true});
    }
    // Two fields side by side in equal shares. A plain row: the dialog has its fixed width, and a
    // row whose height depends on its width would make the dialog open taller than its fields.
    QWidget* yanYana(QWidget* sol, QWidget* sag)
    {
        auto* satir = new QWidget(this);
        auto* l = new QHBoxLayout(satir);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(Tema::Aralik::m);
        l->addWidget(sol, 1, Qt::AlignTop);
        l->addWidget(sag, 1, Qt::AlignTop);
        return satir;
    }

    [[nodiscard]] QLineEdit* kutu(const QString& ad) const { return qobject_cast<QLineEdit*>(this->girdi(ad)); }
    // The text in field `ad` now, and the dialog's own change of it (a total that follows the price).
    [[nodiscard]] QString metni(const QString& ad) const { return kutu(ad) ? kutu(ad)->text() : QString(); }
    void metinYaz(const QString& ad, const QString& metin)
    {
        if (QLineEdit* e = kutu(ad)) e->setText(metin);
    }
    // `f` after every edit the user makes in field `ad`.
    void duzenlenince(const QString& ad, std::function<void()> f)
    {
        if (QLineEdit* e = kutu(ad)) QObject::connect(e, &QLineEdit::textEdited, this, [f = std::move(f)] { f(); });
    }

    // What the line does with the fields on "Kaydet": a success closes the dialog with its value;
    // a refusal's text shows in a red bar on the dialog, which stays as it is.
    void uygulayici(std::function<KayitSonucu(const T&)> f)
    {
        this->kaydedici([this, f = std::move(f)](T alanlar) {
            KayitSonucu s = f(alanlar);
            if (!s.tamam && !s.hata.isEmpty()) {
                this->bildir(Tema::Palet::tehlikeZemin, s.hata);
                s.hata.clear();  // said already: no line above the buttons
            }
            return Kit::hazirSonuc(std::move(s));
        });
    }
};
