/*
 * Requests a quote summary for a range of days and reads the reply into a record.
 */
#include "library/servisler/teklif/servis.teklif.rapor.h"

#include "library/istek/httpislemler.h"

QCoro::Task<std::optional<EntTeklifRapor>> TeklifRaporServis::ozet(QDateTime bas, QDateTime bit)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("bas"), gunMetni(bas)).ekle(QStringLiteral("bit"), gunMetni(bit));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/TeklifRapor/Ozet"), form);
    // The payload is dereferenced only after veriVar(); an array gives none too.
    if (!s.veriVar() || !s.sonuc->isObject()) co_return std::nullopt;
    co_return EntTeklifRapor::fromJson(*s.sonuc);
}
