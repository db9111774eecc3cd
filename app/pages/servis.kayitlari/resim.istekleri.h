#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QCoro/QCoroTask>

#include <optional>

// The server's file service for the pictures of a service record: the list of a record's
// pictures, the multipart upload, and a picture's bytes. These requests go beside the API
// client: they take its address and headers and renew the session themselves.
namespace ResimIstekleri {

// The active server address without "/api"; nothing when none is set.
[[nodiscard]] std::optional<QString> sunucu();
[[nodiscard]] QUrl listeAdresi(const QString& sunucu, qint64 kayitId);
[[nodiscard]] QUrl yuklemeAdresi(const QString& sunucu, qint64 kayitId);

// The list reply: a JSON array of texts, nothing for anything else.
[[nodiscard]] std::optional<QStringList> listeCoz(const QByteArray& govde);
// The message of a refused upload: "Yükleme başarısız (kod: N)", or the "hata" text of a JSON
// object body.
[[nodiscard]] QString yuklemeHatasi(int durum, const QByteArray& govde);
// A picture's address: the server address followed by the path as received. Nothing when the
// path would take the address to another scheme, host or port ("@host", ".other.tld", a port),
// so a server path cannot send the app elsewhere.
[[nodiscard]] std::optional<QUrl> gorselAdresi(const QString& sunucu, const QString& yol);
// The Content-Disposition of one file part; quotes and line breaks of the file name are
// percent-encoded so a name cannot add headers or parts.
[[nodiscard]] QByteArray dosyaBasligi(const QString& dosyaAdi);

// The record's picture paths; nothing when they could not be listed (also after a renewal that
// failed or a second 401).
QCoro::Task<std::optional<QStringList>> listele(qint64 kayitId);

struct Yukleme {
    bool tamam = false;
    QString hata;  // the alert's text when not tamam
};
// Uploads the files in the order given; they are read before the request goes out, so later
// changes to the caller's choice do not touch it. On 401 the session is renewed and the upload
// sent once more.
QCoro::Task<Yukleme> yukle(qint64 kayitId, QStringList dosyalar);

// A picture from its address (a plain GET), decoded off the UI thread and scaled to fit within
// `sigdir` when given; nothing when it cannot be fetched or decoded.
QCoro::Task<std::optional<QImage>> gorselGetir(QUrl adres, QSize sigdir = {});
// A local file decoded the same way (the chosen pictures).
QCoro::Task<std::optional<QImage>> dosyaGetir(QString yol, QSize sigdir = {});

}  // namespace ResimIstekleri
