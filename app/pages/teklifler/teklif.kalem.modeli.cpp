/*
 * Turns one quote line into the card the editor's list draws. The texts come from the line's
 * stored values and the sira and dolar beside it; the caller's edit flag decides whether the two
 * action buttons are added.
 */
#include "pages/teklifler/teklif.kalem.modeli.h"

#include "library/bicim/islemler.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.renk.h"
#include "pages/teklifler/teklif.hesap.h"

KartGorunumu TeklifKalem::kart(const TeklifSatiri& s, bool duzenlenebilir)
{
    static const QIcon tutamak = Ikon::icon(QStringLiteral("drag_indicator"), Tema::Palet::ikincil, 20);
    static const QIcon duzenle = Ikon::icon(QStringLiteral("edit"), Tema::Palet::birincil, 20);
    static const QIcon sil = Ikon::icon(QStringLiteral("delete"), Tema::Palet::silIkonu, 20);
    const EntTeklifDetay& d = s.d;
    const QString ad = d.stokAdi.value_or(QString());
    // A missing quantity shows as 1 and a missing price as 0, the values hesapla stores for them.
    QString alt = TeklifHesap::miktarMetni(d.stokMiktar.value_or(1)) + QStringLiteral(" × ") + Islemler::fiyatFormat(d.stokBirimFiyat.value_or(0));
    const QString birim = d.stokBirimAdi.value_or(QString());
    if (!birim.isEmpty()) alt += QLatin1Char(' ') + birim;
    // The stored total is shown, not quantity times price, so hesapla has to run after a change
    // before the card is drawn.
    const QString toplam = Islemler::fiyatFormat(d.stokSatirToplam.value_or(0)) + QLatin1Char(' ') + TeklifHesap::paraSembolu(s.dolar ? 2 : 1);
    QList<ListeKartSagOge> sag{{.ikon = {}, .metin = toplam, .renk = Tema::Palet::metin}};
    if (duzenlenebilir) {
        sag.append({.ikon = duzenle, .metin = {}, .renk = Tema::Palet::birincil, .ipucu = QStringLiteral("Düzenle"), .eylem = QStringLiteral("duzenle")});
        sag.append({.ikon = sil, .metin = {}, .renk = Tema::Palet::silIkonu, .ipucu = QStringLiteral("Sil"), .eylem = QStringLiteral("sil")});
    }
    // sira counts from 0, so the first line reads "1. ". The name is put in last, so a "%1" inside
    // it stays as typed.
    return KartGorunumu{.ikon = tutamak,
                        .baslik = QStringLiteral("%1. %2").arg(s.sira + 1).arg(ad.isEmpty() ? QStringLiteral("(İsimsiz kalem)") : ad),
                        .altYazi = alt,
                        .sagOgeler = std::move(sag),
                        .ikonRengi = Tema::Palet::ikincil};
}
