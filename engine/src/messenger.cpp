/*
 * Passes a request to the handler registered under a channel name and brings its answer back to
 * the caller. Both send overloads go through a PendingReply shared by the copies of the handler's
 * reply function: the first answer counts, and if the last copy goes away without one, an error is
 * sent. Replies are queued on the messenger, so it must still live and its thread must run an
 * event loop for them to arrive.
 */
#include "velor/messenger.h"
#include "velor/engine_core.h"

#include <QMetaObject>
#include <QVariantMap>
#include <memory>

namespace velor {

namespace {

// Holds the caller's reply until the handler answers; a handler that drops its reply without
// answering still gives the caller an error, so nobody waits forever.
struct PendingReply {
    QPointer<Messenger> messenger;
    Messenger::Reply reply;
    bool done = false;

    void answer(const QVariant& value)
    {
        if (done)
            return;
        done = true;
        if (!messenger || !reply)
            return;
        // Queued even when the handler answers at once, so reply runs after send has returned. Qt
        // drops the call if the messenger is deleted first.
        QMetaObject::invokeMethod(
            messenger, [reply = std::move(reply), value] { reply(value); }, Qt::QueuedConnection);
    }

    // Does nothing after a real answer, as done is already set.
    ~PendingReply() { answer(errorReply(QStringLiteral("no_reply"), QStringLiteral("The channel gave no reply."))); }
};

} // namespace

Messenger::Messenger(QObject* parent) : QObject(parent) {}
Messenger::~Messenger() = default;

void Messenger::setHandler(const QString& channel, Handler handler)
{
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

bool Messenger::hasHandler(const QString& channel) const
{
    return m_handlers.contains(channel);
}

void Messenger::send(const QString& channel, const QVariant& message, Reply reply)
{
    auto pending = std::make_shared<PendingReply>();
    pending->messenger = this;
    pending->reply = std::move(reply);
    // A copy, so a handler may replace or remove its own channel while it runs.
    const auto handler = m_handlers.value(channel);
    if (!handler) {
        pending->answer(notImplementedReply());
        return;
    }
    handler(message, [pending](const QVariant& value) { pending->answer(value); });
}

void Messenger::send(const QString& channel, const QVariant& message, QObject* replyTo)
{
    // The other send has already queued the reply, so deliver is called directly. A receiver
    // deleted meanwhile is skipped.
    send(channel, message, [target = QPointer<QObject>(replyTo)](const QVariant& value) {
        if (target)
            QMetaObject::invokeMethod(target, "deliver", Qt::DirectConnection, Q_ARG(QVariant, value));
    });
}

MethodCall MethodCall::decode(const QVariant& message)
{
    // A message that is not a map decodes to an empty method name and invalid arguments rather
    // than failing.
    const QVariantMap map = message.toMap();
    return {map.value(QStringLiteral("method")).toString(), map.value(QStringLiteral("arguments"))};
}

QVariant MethodCall::encode() const
{
    return QVariantMap{{QStringLiteral("method"), method}, {QStringLiteral("arguments"), arguments}};
}

QVariant successReply(const QVariant& value)
{
    return QVariantMap{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("value"), value}};
}

QVariant errorReply(const QString& code, const QString& message)
{
    return QVariantMap{{QStringLiteral("status"), QStringLiteral("error")},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("message"), message}};
}

QVariant notImplementedReply()
{
    return QVariantMap{{QStringLiteral("status"), QStringLiteral("notImplemented")}};
}

void setMethodHandler(Messenger* messenger, const QString& channel, MethodHandler handler)
{
    // Checked here because the lambda below is never empty, so setHandler would store it instead
    // of removing the channel.
    if (!handler) {
        messenger->setHandler(channel, nullptr);
        return;
    }
    messenger->setHandler(channel, [handler = std::move(handler)](const QVariant& message, Messenger::Reply reply) {
        handler(MethodCall::decode(message), std::move(reply));
    });
}

Messenger* registrarMessenger(VelorPluginRegistrarRef registrar)
{
    return registrar && registrar->engine ? registrar->engine->messenger() : nullptr;
}

QWidget* registrarView(VelorPluginRegistrarRef registrar)
{
    return registrar && registrar->engine ? registrar->engine->view() : nullptr;
}

} // namespace velor
