/*
 * Builds the texts of an incoming e-invoice's card and questions from the invoice's own fields,
 * without keeping state or asking anything itself.
 */
#include "pages/fatura/gelen.fatura.metin.h"

#include "library/bicim/islemler.h"

namespace GelenFaturaMetni {

QString gonderen(const EntGelenFatura& g)
{
    return g.gonderenUnvan.isEmpty() ? QStringLiteral("(Gönderen)") : g.gonderenUnvan;
}

QString altSatir(const EntGelenFatura& g)
{
    return g.invoiceId + QStringLiteral(" • VKN ") + g.gonderenVkn + QStringLiteral(" • ") + g.tarih;
}

QString tutar(const EntGelenFatura& g) { return Islemler::fiyatFormat(g.tutar) + QLatin1Char(' ') + g.paraSimgesi(); }

QString kabulSorusu(const EntGelenFatura& g)
{
    return g.gonderenUnvan +
           QStringLiteral(" faturası KABUL edilecek. Bu bir GİB uygulama yanıtıdır ve GERİ ALINAMAZ. Onaylıyor musunuz?");
}

QString aktarmaSorusu(const EntGelenFatura& g)
{
    return g.gonderenUnvan +
           QStringLiteral(" faturası alış faturasına aktarılacak (özet satırla). Tedarikçi cari yoksa oluşturulur. Devam?");
}

QString yanit(const EntGelenFatura& g)
{
    // An unset durum counts as 0 and lands in the default branch with every code other than 1 and
    // 2. The result is then a null QString, so isEmpty() is enough to tell that there is no answer
    // to show.
    switch (g.durum.value_or(0)) {
    case 1: return QStringLiteral("Kabul edildi");
    case 2: return QStringLiteral("Reddedildi");
    default: return {};
    }
}

QString bosMetin(int gun) { return QStringLiteral("Son ") + QString::number(gun) + QStringLiteral(" günde gelen fatura yok."); }

}  // namespace GelenFaturaMetni
