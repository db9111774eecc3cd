#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The US dollar rate (lira per dollar) and its date text. A result with a date is always fresh
// from the server; the stored fallback never has one, so callers that may apply only a fresh
// rate test the date.
struct UsdKur {
    std::optional<double> kur;
    std::optional<QString> tarih;
};

// The dollar rate, with the last good one kept in the local store ("sonUsdKur") as a fallback.
class KurServis {
public:
    // tazele asks the server for a fresh rate. Never fails: any failure gives the stored rate.
    static QCoro::Task<UsdKur> usd(bool tazele = false);
    // The rate of usd(false): none when neither the server nor the store has one.
    static QCoro::Task<std::optional<double>> usdKur();
    // The rate a save of a dollar account sends: the form's own when it holds one, else (the
    // form's request for it still on its way, or failed) the rate asked for now. A save pressed
    // while the rate loads then waits for a rate instead of going out without one.
    static QCoro::Task<std::optional<double>> kayitKuru(std::optional<double> formdaki);
    // The stored rate; none when absent or not a number.
    [[nodiscard]] static std::optional<double> onbellek();
};
