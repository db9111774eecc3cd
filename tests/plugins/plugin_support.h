/*
 * Gives plugin tests a channel's answer as a plain map with the outcome under `status`.
 */
#pragma once
// Sends one method call on a channel and waits for its reply.

#include "velor/engine_core.h"
#include "velor/messenger.h"

#include <QTest>
#include <QVariantMap>
#include <optional>

inline QVariantMap call(velor::EngineCore& engine, const char* channel, const QString& method,
                        const QVariant& arguments = {})
{
    std::optional<QVariant> reply;
    engine.messenger()->send(QString::fromLatin1(channel), velor::MethodCall{method, arguments}.encode(),
                             [&reply](const QVariant& value) { reply = value; });
    // Spins the event loop so that a later reply can arrive; after ten seconds without one the
    // status becomes `timeout`, which fails the caller's check.
    if (!QTest::qWaitFor([&] { return reply.has_value(); }, 10000))
        return {{QStringLiteral("status"), QStringLiteral("timeout")}};
    return reply->toMap();
}

inline QString status(const QVariantMap& reply)
{
    return reply.value(QStringLiteral("status")).toString();
}
