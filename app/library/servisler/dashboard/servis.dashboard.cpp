/*
 * Posts an empty form for the dashboard figures and parses the payload only when it is a JSON
 * object.
 */
#include "library/servisler/dashboard/servis.dashboard.h"

#include "library/istek/httpislemler.h"

QCoro::Task<std::optional<EntDashboard>> DashboardServis::ozet()
{
    const FormAlanlari bos;
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Dashboard/Ozet"), bos);
    if (!s.veriVar() || !s.sonuc->isObject()) co_return std::nullopt;
    co_return EntDashboard::fromJson(*s.sonuc);
}
