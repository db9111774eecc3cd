/*
 * Loads the stock movements and shows them as a read-only list of cards. The loader awaits the
 * movement service, pairs each record with its index in the answer and hands the rows to the list
 * base. The card builder then turns each row into a title, a subtitle and a signed, coloured
 * quantity through the static text functions, which read no page state. A failed answer is passed
 * on with its error text, so it does not look like an empty list.
 */
#include "pages/stoklar/stok.hareketleri.h"

#include "library/bicim/islemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/rapor/rapor.bicim.h"
#include "library/servisler/stok/servis.stok.hareket.h"
#include "library/theme/ikon.h"

#include <QDateTime>

namespace {

QString hareketTarihi(const EntStokHareket& h)
{
    if (!h.tarih || !h.tarih->isValid()) return Islemler::tarihFormat(QDateTime::currentDateTime());
    return Islemler::tarihFormat(h.tarih->zaman);
}

QCoro::Task<ListeYaniti<StokHareketSatiri>> hareketleriGetir()
{
    const ListeYaniti<EntStokHareket> liste = co_await StokHareketServis().hareketListesi();
    if (liste.basarisiz()) co_return ListeYaniti<StokHareketSatiri>::hatali(liste.hata());
    QList<StokHareketSatiri> satirlar;
    satirlar.reserve(liste.size());
    // The index is also the row's key in the constructor. It is unique within one load, but after
    // a reload the same number may stand for another movement.
    for (int i = 0; i < liste.size(); ++i) satirlar.append({i, liste.at(i)});
    co_return satirlar;
}

}  // namespace

QString StokHareketleri::baslikMetni(const EntStokHareket& h)
{
    if (!h.stokAdi.isEmpty()) return h.stokAdi;
    return QStringLiteral("Stok #") + (h.stokId ? QString::number(*h.stokId) : QString());
}

QString StokHareketleri::altYaziMetni(const EntStokHareket& h)
{
    QString s = h.aciklama.value_or(QString()) + QStringLiteral(" • ") + hareketTarihi(h);
    // A positive foreign price takes precedence over the plain unit price. With dovizFiyat 10,
    // birimFiyat 320 and kur 32 the extra line shows 10 $, 320 ₺ and the rate 32, each through
    // fiyatFormat. If neither price is above zero, no line is added.
    if (h.dovizFiyat.value_or(0) > 0) {
        s += u'\n' + Islemler::fiyatFormat(*h.dovizFiyat) + QStringLiteral(" $ → ") + Islemler::fiyatFormat(h.birimFiyat.value_or(0))
             + QStringLiteral(" ₺ (kur ") + Islemler::fiyatFormat(h.kur.value_or(0)) + u')';
    } else if (h.birimFiyat.value_or(0) > 0) {
        s += QStringLiteral("\nBirim ") + Islemler::fiyatFormat(*h.birimFiyat) + QStringLiteral(" ₺");
    }
    return s;
}

QString StokHareketleri::miktarMetni(const EntStokHareket& h)
{
    // The sign follows giris(), not the sign of the stored quantity, and a missing quantity is
    // written as 0.
    return (h.giris() ? QStringLiteral("+") : QStringLiteral("\u2212")) + duzMiktar(h.miktar.value_or(0));
}

StokHareketleri::StokHareketleri(QWidget* parent)
    : ListeSayfasi<StokHareketSatiri>(QStringLiteral("Stok Hareketleri"), [](const StokHareketSatiri& s) { return qint64(s.sira); }, parent)
{
    setObjectName(QStringLiteral("stokHareketleri"));
    const QIcon girisIkonu = Ikon::icon(QStringLiteral("south_west"), Tema::Palet::basariZemin, 24);
    const QIcon cikisIkonu = Ikon::icon(QStringLiteral("north_east"), Tema::Palet::tehlikeZemin, 24);
    kartlar([girisIkonu, cikisIkonu](const StokHareketSatiri& s) {
        const EntStokHareket& h = s.hareket;
        const bool giris = h.giris();
        return KartGorunumu{.ikon = giris ? girisIkonu : cikisIkonu,
                            .baslik = baslikMetni(h),
                            .altYazi = altYaziMetni(h),
                            .sagOgeler = QList<ListeKartSagOge>{{.ikon = {}, .metin = miktarMetni(h),
                                                                 .renk = giris ? Tema::Palet::basariZemin : Tema::Palet::tehlikeZemin,
                                                                 .ipucu = giris ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"),
                                                                 .eylem = {}}},
                            .ikonRengi = giris ? Tema::Palet::basariZemin : Tema::Palet::tehlikeZemin};
    });
    // The whole list is shown as it came; there is nothing to search by here, and the list takes
    // the keyboard.
    aramasiz();
    setBosGorunum(QStringLiteral("Stok hareketi yok."), QStringLiteral("swap_vert"));
    yukleyici([] { return hareketleriGetir(); });
}
