#include "library/istek/platform.kanal.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QMetaObject>
#include <QVariantMap>
#include <memory>

namespace {

// Agreed with the engine: the messenger's property on the application object, the request map
// and the reply map.
constexpr const char* kMessengerProperty = "velorMessenger";

QObject* motor()
{
    auto* uygulama = QCoreApplication::instance();
    return uygulama ? uygulama->property(kMessengerProperty).value<QObject*>() : nullptr;
}

KanalYaniti cozumle(const QVariant& yanit)
{
    const QVariantMap harita = yanit.toMap();
    const QString durum = harita.value(QStringLiteral("status")).toString();
    KanalYaniti sonuc;
    if (durum == QLatin1String("success")) {
        sonuc.durum = KanalYaniti::Durum::Basarili;
        sonuc.deger = harita.value(QStringLiteral("value"));
    } else if (durum == QLatin1String("error")) {
        sonuc.durum = KanalYaniti::Durum::Hata;
        sonuc.hataKodu = harita.value(QStringLiteral("code")).toString();
        sonuc.hataMesaji = harita.value(QStringLiteral("message")).toString();
    }
    return sonuc;
}

} // namespace

bool PlatformKanal::motorVar()
{
    return motor() != nullptr;
}

QCoro::Task<KanalYaniti> PlatformKanal::cagir(QString yontem, QVariant argumanlar) const
{
    QObject* messenger = motor();
    if (!messenger)
        co_return KanalYaniti{};
    // The reply resumes this coroutine from inside the receiver's signal: the receiver goes later.
    std::unique_ptr<platform_kanal_detay::Cevap, void (*)(QObject*)> cevap(new platform_kanal_detay::Cevap,
                                                                           [](QObject* o) { o->deleteLater(); });
    // An engine that goes away before replying still ends the wait.
    QObject::connect(
        messenger, &QObject::destroyed, cevap.get(), [c = cevap.get()] { c->deliver(QVariant()); },
        Qt::QueuedConnection);
    const QVariant istek =
        QVariantMap{{QStringLiteral("method"), yontem}, {QStringLiteral("arguments"), argumanlar}};
    const bool gonderildi = QMetaObject::invokeMethod(messenger, "send", Qt::DirectConnection, Q_ARG(QString, m_ad),
                                                      Q_ARG(QVariant, istek), Q_ARG(QObject*, cevap.get()));
    if (!gonderildi)
        co_return KanalYaniti{};
    const QVariant yanit = co_await qCoro(cevap.get(), &platform_kanal_detay::Cevap::geldi);
    co_return cozumle(yanit);
}
