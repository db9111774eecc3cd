#pragma once

// The network layer lives in a module of its own (velor_ag.so), opened at the first request:
// linked to the app, Qt Network and the proxy and Kerberos libraries it brings were loaded and
// relocated before the login page. The module needs nothing of the app: it gives a table of
// functions over Qt's own types. A reply is the module's QNetworkReply seen as a QIODevice: the
// app reads the body through that and asks the rest through the table.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <utility>

class QIODevice;
class QObject;

// One part of a multipart form.
struct VelorAgParcasi {
    QByteArray icerikDuzeni;  // Content-Disposition
    QByteArray icerikTuru;    // Content-Type
    QByteArray govde;
};

struct VelorAgIstegi {
    bool get = false;  // else a POST
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> basliklar;
    QByteArray icerikTuru;           // the body's Content-Type; empty: none
    QByteArray govde;
    QList<VelorAgParcasi> parcalar;  // not empty: a multipart form (form-data) instead of the body
};

struct VelorAgIslevleri {
    // An access manager, a child of ust.
    QObject* (*yoneticiOlustur)(QObject* ust);
    // Closes the manager's connections, which ends its thread.
    void (*baglantilariKapat)(QObject* yonetici);
    QIODevice* (*gonder)(QObject* yonetici, const VelorAgIstegi& istek);
    bool (*bittiMi)(const QIODevice* yanit);
    // bitince runs once the reply has finished, unless baglam is gone by then.
    void (*bitince)(QIODevice* yanit, QObject* baglam, std::function<void()> bitince);
    void (*iptal)(QIODevice* yanit);
    int (*hata)(const QIODevice* yanit);  // QNetworkReply::NetworkError
    QVariant (*durumKodu)(const QIODevice* yanit);  // the HTTP status; invalid without an answer
    QString (*icerikTuru)(const QIODevice* yanit);   // the parsed header, else the raw one
};

extern "C" {
using VelorAgModulu = const VelorAgIslevleri* (*)();
}
#define VELOR_AG_MODULU "velor_ag_modulu"
