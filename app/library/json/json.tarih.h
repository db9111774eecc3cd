#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A date as records hold it: QDateTime keeps milliseconds only, the server sends microseconds,
// so the three digits below the millisecond travel beside it. `zaman` is local time, or UTC
// when the text carried a zone ("Z" or an offset).
struct Tarih {
    QDateTime zaman;
    int mikro = 0;  // 0..999, microseconds below zaman's millisecond

    Tarih() = default;
    Tarih(const QDateTime& z, int mikroSaniye = 0) : zaman(z), mikro(mikroSaniye) {}  // NOLINT: implicit on purpose

    [[nodiscard]] bool isValid() const { return zaman.isValid(); }
    [[nodiscard]] bool utc() const { return zaman.timeSpec() == Qt::UTC; }

    // yyyy-MM-dd, dashes optional, year 4-6 digits with optional sign; then optionally "T" or " "
    // and HH, HH:mm, HH:mm:ss or HH:mm:ss.ffffff ("." or ","; colons optional); then optionally
    // "Z", ±HH, ±HH:mm or ±HHmm. Out-of-range fields (month 13, 30 Feb, hour 24) are refused.
    [[nodiscard]] static std::optional<Tarih> parse(QStringView metin);
    [[nodiscard]] static std::optional<Tarih> parse(std::string_view utf8);

    // Record form: yyyy-MM-ddTHH:mm:ss.SSS, plus three microsecond digits when not zero, plus "Z" in UTC.
    [[nodiscard]] QString yaz() const;
    // Day text yyyy-MM-dd of the date as held (no zone conversion); year as a plain number.
    [[nodiscard]] QString gun() const;

    // Run once at start, before other threads: on Linux with TZ unset, names the system's default
    // zone file in TZ so that local-time conversions stop re-reading it (the same zone; a change
    // of the system zone while the program runs is then not seen). Elsewhere, or with TZ set,
    // does nothing.
    static void yerelSaatDiliminiSabitle();

    bool operator==(const Tarih& o) const { return zaman == o.zaman && utc() == o.utc() && mikro == o.mikro; }
};

// Day text of a request date: year as a plain number, "-", two-digit month, "-", two-digit day,
// taken from the date as held; the time of day is dropped.
[[nodiscard]] QString gunMetni(const QDateTime& tarih);
[[nodiscard]] QString gunMetni(QDate tarih);
