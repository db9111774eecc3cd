#pragma once
// The app's side of the engine's named channels: a method call sent on a channel name, awaited
// until its one reply. The engine publishes its messenger on the application object; the app
// links nothing of the engine and finds it there at run time. Without an engine, or without a
// handler on the channel, the reply is Tanimsiz.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

struct KanalYaniti {
    enum class Durum { Basarili, Hata, Tanimsiz };
    Durum durum = Durum::Tanimsiz;
    QVariant deger;
    QString hataKodu;
    QString hataMesaji;

    [[nodiscard]] bool basarili() const { return durum == Durum::Basarili; }
};

class PlatformKanal {
public:
    explicit PlatformKanal(QString ad) : m_ad(std::move(ad)) {}

    [[nodiscard]] const QString& ad() const { return m_ad; }
    [[nodiscard]] QCoro::Task<KanalYaniti> cagir(QString yontem, QVariant argumanlar = {}) const;

    // Whether an engine runs the app, so channels can be reached at all.
    [[nodiscard]] static bool motorVar();

private:
    QString m_ad;
};

namespace platform_kanal_detay {

// Receives the engine's reply; lives in the awaiting coroutine.
class Cevap : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void deliver(const QVariant& yanit) { emit geldi(yanit); }
signals:
    void geldi(const QVariant& yanit);
};

} // namespace platform_kanal_detay
