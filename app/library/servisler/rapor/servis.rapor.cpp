/*
 * Requests the summary of a period and returns it only when the answer is successful, is an object
 * and can be read by EntRapor.
 */
#include "library/servisler/rapor/servis.rapor.h"

#include "library/istek/httpislemler.h"

namespace {

// The payload object of a successful answer; none otherwise.
std::optional<JsonEl> nesne(const HttpSonuc& s)
{
    // veriVar() must come first, as it guards the access through s.sonuc.
    if (!s.veriVar() || !s.sonuc->isObject()) return std::nullopt;
    return s.sonuc;
}

}  // namespace

QCoro::Task<std::optional<EntRapor>> RaporServis::ozet(QDateTime bas, QDateTime bit)
{
    FormAlanlari form;
    // Both ends go out as day texts; a bas later than bit is sent unchanged.
    form.ekle(QStringLiteral("bas"), gunMetni(bas)).ekle(QStringLiteral("bit"), gunMetni(bit));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Rapor/Ozet"), form, IstekSecenekleri::ortulu());
    const std::optional<JsonEl> n = nesne(s);
    if (!n) co_return std::nullopt;
    co_return EntRapor::fromJson(*n);
}
