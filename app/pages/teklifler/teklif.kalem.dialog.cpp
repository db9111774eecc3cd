/*
 * Edits one quote line as text. The line becomes the six field texts, typing in a number box
 * rewrites the box that depends on it, and saving writes the typed texts back onto the dialog's
 * own copy, which ac() hands to its caller. The arithmetic and number reading are left to
 * TeklifHesap::Kalem.
 */
#include "pages/teklifler/teklif.kalem.dialog.h"

#include "pages/teklifler/teklif.hesap.h"

namespace {

TeklifKalemAlanlari alanlar(const EntTeklifDetay& s)
{
    using namespace TeklifHesap;
    // Follows the member order of TeklifKalemAlanlari. The six members are QStrings, so a swapped
    // pair would compile and fill the wrong boxes.
    return {s.stokAdi.value_or(QString()),        s.stokMarka.value_or(QString()),      Kalem::miktarBaslangic(s.stokMiktar),
            s.stokBirimAdi.value_or(QString()),   Kalem::sayiBaslangic(s.stokBirimFiyat), Kalem::sayiBaslangic(s.stokSatirToplam)};
}

}  // namespace

// The base is built from alanlar(satir) before the body moves satir into the save handler, so the
// fields are read from the intact line.
TeklifKalemDialog::TeklifKalemDialog(EntTeklifDetay satir, QWidget* parent) : KalemDialogTabani<TeklifKalemAlanlari>(alanlar(satir), parent)
{
    setObjectName(QStringLiteral("kalemDialog"));
    using A = TeklifKalemAlanlari;
    using namespace TeklifHesap;
    QWidget* ad = metin(QStringLiteral("stokAdi"), QStringLiteral("Stok Adı"), &A::ad);
    QWidget* marka = metin(QStringLiteral("marka"), QStringLiteral("Marka"), &A::marka);
    QWidget* miktar = sayi(QStringLiteral("miktar"), QStringLiteral("Miktar"), &A::miktar);
    QWidget* birim = metin(QStringLiteral("birim"), QStringLiteral("Birim"), &A::birim);
    QWidget* fiyat = sayi(QStringLiteral("birimFiyat"), QStringLiteral("Birim Fiyat"), &A::fiyat);
    QWidget* toplam = sayi(QStringLiteral("satirToplam"), QStringLiteral("Satır Toplam"), &A::toplam);
    ekle({ad, marka, yanYana(miktar, birim), fiyat, toplam});

    const auto toplamiYaz = [this] {
        metinYaz(QStringLiteral("satirToplam"), Kalem::toplamMetni(metni(QStringLiteral("miktar")), metni(QStringLiteral("birimFiyat"))));
    };
    duzenlenince(QStringLiteral("miktar"), toplamiYaz);
    duzenlenince(QStringLiteral("birimFiyat"), toplamiYaz);
    duzenlenince(QStringLiteral("satirToplam"), [this] {
        metinYaz(QStringLiteral("birimFiyat"), Kalem::fiyatMetni(metni(QStringLiteral("miktar")), metni(QStringLiteral("satirToplam"))));
    });
    // a.toplam is not passed on: a typed total counts through the unit price it has set. The
    // lambda is mutable because uygula writes into the captured line.
    uygulayici([satir = std::move(satir)](const A& a) mutable {
        Kalem::uygula(satir, a.ad, a.marka, a.birim, a.miktar, a.fiyat);
        return KayitSonucu::basarili(QVariant::fromValue(satir));
    });
}

QCoro::Task<std::optional<EntTeklifDetay>> TeklifKalemDialog::ac(EntTeklifDetay satir)
{
    const Kit::DialogBoyutu boyut{.genislik = 400};
    co_return co_await Kit::dialogAc<EntTeklifDetay>(new TeklifKalemDialog(std::move(satir)), boyut);
}
