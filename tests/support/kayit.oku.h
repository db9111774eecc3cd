#pragma once

#include "library/json/json.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

// Reads one record from a JSON object text; nothing when the reader refuses it.
template <class R>
std::optional<R> oku(const QByteArray& json)
{
    QString hata;
    const std::optional<JsonEl> kok = JsonBelge::parse(json, &hata);
    EXPECT_TRUE(kok.has_value()) << json.constData() << ": " << hata.toStdString();
    if (!kok) return std::nullopt;
    return R::fromJson(*kok);
}

// The keys of a writer's object, in order.
inline QStringList anahtarlar(const JsonNesne& n)
{
    QStringList k;
    for (const auto& [ad, deger] : n) k.push_back(ad);
    return k;
}

// A record written and read back.
template <class R>
std::optional<R> gidipGel(const R& kayit)
{
    return oku<R>(kayit.toJson().yaz());
}

// A table row: the JSON text, whether it reads, and what to check on the record.
template <class R, class F>
struct OkumaDurumu {
    const char* ad;
    QByteArray json;
    bool okunur;
    F kontrol;
};
