#pragma once

// Requests through the network module (library/yukleme/ag.modulu.h), opened at the first one.
#include "library/yukleme/ag.modulu.h"

#include <QPointer>
#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

class QIODevice;

// One request's reply, deleted (later) with this. When the module could not be opened the reply
// is already finished, as a transport failure whose text says why.
class AgYaniti {
public:
    ~AgYaniti();
    AgYaniti(const AgYaniti&) = delete;
    AgYaniti& operator=(const AgYaniti&) = delete;

    // The body; null when no request was made.
    [[nodiscard]] QIODevice* cihaz() const { return yanit_; }
    // Returns once the reply has finished.
    QCoro::Task<void> bitis();
    [[nodiscard]] int hata() const;  // QNetworkReply::NetworkError
    [[nodiscard]] QString hataMetni() const;
    [[nodiscard]] QVariant durumKodu() const;
    [[nodiscard]] int httpDurumu() const;  // 0: no HTTP answer
    [[nodiscard]] QString icerikTuru() const;
    [[nodiscard]] QByteArray hepsiniOku() const;
    void iptal();
    // Aborts the reply when it has not finished within the limit; sureAsildi tells afterwards
    // whether that is how it ended.
    void sureSiniriKoy(std::chrono::milliseconds sinir);
    [[nodiscard]] bool sureAsildi() const;

private:
    friend std::unique_ptr<AgYaniti> agGonder(QObject* yonetici, const VelorAgIstegi& istek);
    AgYaniti(const VelorAgIslevleri* islevler, QIODevice* yanit, QString hata);

    const VelorAgIslevleri* islevler_;
    QPointer<QIODevice> yanit_;
    QString modulHatasi_;
};

// The module's functions, the module opened at the first call; null when it cannot be opened,
// then hata says why (every place tried).
const VelorAgIslevleri* agIslevleri(QString* hata = nullptr);
// An access manager for ust, null without the module.
QObject* agYoneticisi(QObject* ust);
// Sends through the manager (null: the module is missing, and so is the reply).
std::unique_ptr<AgYaniti> agGonder(QObject* yonetici, const VelorAgIstegi& istek);
// Opens this file instead at the next first call (tests); empty goes back to the default places.
void agModulAyarla(const QString& yol);
