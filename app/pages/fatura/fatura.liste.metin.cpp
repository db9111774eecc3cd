/*
 * Turns an invoice record into the short texts of its list card. Each text falls back step by step
 * when a field is missing, so a card has a number and an account label even for a sparse record.
 * The results depend on the arguments alone, except that altSatir takes the current time when the
 * record has no date.
 */
#include "pages/fatura/fatura.liste.metin.h"

#include "library/bicim/islemler.h"

#include <QDateTime>

namespace FaturaListeMetni {

std::optional<DurumCipi> durumCipi(const EntFis& fis, bool alis, bool eFaturaAcik)
{
    if (alis) return std::nullopt;
    // eFaturaAcik matters only for drafts: an invoice that has a state keeps its chip when
    // e-invoicing is off.
    if (!fis.eFaturaDurum) {
        if (!eFaturaAcik) return std::nullopt;
        return DurumCipi{QStringLiteral("Taslak"), Renk::Notr};
    }
    // These values stand for every code without a case below; code 6 changes the text and keeps
    // this colour.
    QString durum = QStringLiteral("Gönderildi");
    Renk renk = Renk::Bilgi;
    switch (*fis.eFaturaDurum) {
    case 3:
    case 11: durum = QStringLiteral("İptal"), renk = Renk::Uyari; break;
    case 6: durum = QStringLiteral("GİB'e İletildi"); break;
    case 7: durum = QStringLiteral("Onaylandı"), renk = Renk::Olumlu; break;
    case 9: durum = QStringLiteral("Reddedildi"), renk = Renk::Olumsuz; break;
    case 12: durum = QStringLiteral("Hata"), renk = Renk::Olumsuz; break;
    default: break;
    }
    // A missing flag counts as e-Fatura. State 7 with the flag set gives "e-Arşiv • Onaylandı".
    const QString tur = fis.eArsivMi == true ? QStringLiteral("e-Arşiv") : QStringLiteral("e-Fatura");
    return DurumCipi{tur + QStringLiteral(" • ") + durum, renk};
}

QString numara(const EntFis& fis)
{
    if (fis.eFaturaBelgeNo && !fis.eFaturaBelgeNo->isEmpty()) return *fis.eFaturaBelgeNo;
    if (fis.fisNo && !fis.fisNo->isEmpty()) return *fis.fisNo;
    return QStringLiteral("#") + QString::number(fis.id.value_or(0));
}

QString cariAdi(const QHash<qint64, QString>& adlar, const EntFis& fis)
{
    const qint64 id = fis.cariId.value_or(0);
    const auto it = adlar.constFind(id);
    if (it != adlar.constEnd()) return *it;
    return QStringLiteral("Cari #") + QString::number(id);
}

QString altSatir(const EntFis& fis)
{
    const QDateTime tarih = fis.eklemeTarihi ? fis.eklemeTarihi->zaman : QDateTime::currentDateTime();
    return numara(fis) + QStringLiteral(" • ") + Islemler::tarihFormat(tarih);
}

QString gonderildiMesaji(bool eArsiv, const QString& numara)
{
    QString m = (eArsiv ? QStringLiteral("e-Arşiv") : QStringLiteral("e-Fatura")) + QStringLiteral(" gönderildi");
    if (!numara.isEmpty()) m += QStringLiteral(" • No: ") + numara;
    return m;
}

}  // namespace FaturaListeMetni
