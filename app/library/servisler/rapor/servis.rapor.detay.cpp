/*
 * Fetches the account, stock and invoice reports and the error log. Each method sends its form,
 * passes the answer through detayNesnesi() and then reads the object, either with a JsonOkuyucu or
 * with the type's own fromJson. A read is all or nothing: callers get a complete result or none,
 * never a partly filled one.
 */
#include "library/servisler/rapor/servis.rapor.detay.h"

#include "library/istek/httpislemler.h"

namespace {

// The payload object of a successful answer; none otherwise.
std::optional<JsonEl> detayNesnesi(const HttpSonuc& s)
{
    // The order matters: s.sonuc may be accessed only once veriVar() has confirmed a payload.
    if (!s.veriVar() || !s.sonuc->isObject()) return std::nullopt;
    return s.sonuc;
}

}  // namespace

QCoro::Task<std::optional<QList<EntCariRapor>>> RaporDetayServis::cari(QDateTime tarih)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("tarih"), gunMetni(tarih));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Rapor/Cari"), form);
    const std::optional<JsonEl> n = detayNesnesi(s);
    if (!n) co_return std::nullopt;
    JsonOkuyucu r(*n);
    QList<EntCariRapor> cariler = r.liste<EntCariRapor>("cariler");
    // An empty list returned after this test is a real answer without accounts; a list that could
    // not be read gives none.
    if (!r.ok()) co_return std::nullopt;
    co_return cariler;
}

QCoro::Task<std::optional<StokRaporCevabi>> RaporDetayServis::stok(QDateTime tarih)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("tarih"), gunMetni(tarih));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Rapor/Stok"), form);
    const std::optional<JsonEl> n = detayNesnesi(s);
    if (!n) co_return std::nullopt;
    JsonOkuyucu r(*n);
    StokRaporCevabi rapor;
    rapor.stoklar = r.liste<EntStokRapor>("stoklar");
    rapor.kur = r.sayi("kur");
    // One test covers both reads, so a rate that fails to read discards the cards too. Reading
    // further fields belongs above this line.
    if (!r.ok()) co_return std::nullopt;
    co_return rapor;
}

QCoro::Task<std::optional<EntFaturaRapor>> RaporDetayServis::fatura(QDateTime bas, QDateTime bit)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("bas"), gunMetni(bas)).ekle(QStringLiteral("bit"), gunMetni(bit));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Rapor/Fatura"), form);
    const std::optional<JsonEl> n = detayNesnesi(s);
    if (!n) co_return std::nullopt;
    // Here the reading rules are those of EntFaturaRapor::fromJson, whose own none is passed on.
    co_return EntFaturaRapor::fromJson(*n);
}

QCoro::Task<std::optional<HataKaydiCevabi>> RaporDetayServis::hataKayitlari(qint64 gun, bool tumFirmalar)
{
    FormAlanlari form;
    // The day count is not checked here: 0 or a negative number would be sent as it is. The flag
    // travels as "1" or "0".
    form.ekle(QStringLiteral("gun"), QString::number(gun))
        .ekle(QStringLiteral("tumFirmalar"), tumFirmalar ? QStringLiteral("1") : QStringLiteral("0"));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/HataKaydi/Listele"), form);
    const std::optional<JsonEl> n = detayNesnesi(s);
    if (!n) co_return std::nullopt;
    JsonOkuyucu r(*n);
    HataKaydiCevabi sonuc;
    sonuc.kayitlar = r.liste<EntHataKaydi>("kayitlar");
    sonuc.destek = r.bayrakTrueIse("destek");
    // Must follow both reads; returning earlier could present an unreadable log as an empty one.
    if (!r.ok()) co_return std::nullopt;
    co_return sonuc;
}
