#pragma once
// Named message channels between the app and the plug-ins. A plug-in sets the handler of a channel
// through its registrar; the app sends a request on the channel's name and gets exactly one reply.
//
// The app reaches the messenger without linking the engine: the engine sets it on the application
// object as the property kApplicationProperty, and the app calls its invokable
// send(QString channel, QVariant message, QObject* replyTo); the reply comes back, always
// queued, as a call of replyTo's invokable deliver(QVariant).
//
// Method calls travel as maps: a request {"method": text, "arguments": any}; a reply
// {"status": "success" | "error" | "notImplemented", "value", "code", "message"}.

#include "velor/engine.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace velor {

inline constexpr const char* kApplicationProperty = "velorMessenger";

class Messenger : public QObject {
    Q_OBJECT
public:
    using Reply = std::function<void(const QVariant& reply)>;
    using Handler = std::function<void(const QVariant& message, Reply reply)>;

    explicit Messenger(QObject* parent = nullptr);
    ~Messenger() override;

    // An empty handler removes the channel's handler.
    void setHandler(const QString& channel, Handler handler);
    [[nodiscard]] bool hasHandler(const QString& channel) const;

    // The reply arrives later, never inside this call. A channel without a handler replies
    // "notImplemented".
    void send(const QString& channel, const QVariant& message, Reply reply);

    Q_INVOKABLE void send(const QString& channel, const QVariant& message, QObject* replyTo);

private:
    QHash<QString, Handler> m_handlers;
};

// Method-call helpers for handlers and callers.
struct MethodCall {
    QString method;
    QVariant arguments;

    [[nodiscard]] static MethodCall decode(const QVariant& message);
    [[nodiscard]] QVariant encode() const;
};

[[nodiscard]] QVariant successReply(const QVariant& value = {});
[[nodiscard]] QVariant errorReply(const QString& code, const QString& message);
[[nodiscard]] QVariant notImplementedReply();

// Sets a channel handler that receives decoded method calls.
using MethodHandler = std::function<void(const MethodCall& call, Messenger::Reply reply)>;
void setMethodHandler(Messenger* messenger, const QString& channel, MethodHandler handler);

// What a plug-in gets from its registrar.
[[nodiscard]] Messenger* registrarMessenger(VelorPluginRegistrarRef registrar);
// The engine's view, as the parent of the plug-in's dialogs; null when the engine has none.
[[nodiscard]] QWidget* registrarView(VelorPluginRegistrarRef registrar);

} // namespace velor
