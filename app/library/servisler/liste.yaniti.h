#pragma once

#include "library/json/json.h"
#include "library/models/httpsonuc.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A list answer: the rows, or why there are none to show. A call that failed or an answer that
// could not be read is no empty list: the page shows its failure state with hata(), never
// "Kayıt yok" and its "define one" offer. It is the list itself otherwise, so callers that only
// read rows keep working.
template<class T>
class ListeYaniti : public QList<T> {
public:
    ListeYaniti() = default;
    ListeYaniti(QList<T> satirlar) : QList<T>(std::move(satirlar)) {}

    [[nodiscard]] static ListeYaniti hatali(QString neden)
    {
        ListeYaniti y;
        y.hata_ = std::move(neden);
        return y;
    }

    [[nodiscard]] bool basarisiz() const { return hata_.has_value(); }
    // The failure's text for the page ("" while the list is good).
    [[nodiscard]] QString hata() const { return hata_.value_or(QString()); }

private:
    std::optional<QString> hata_;
};

namespace ListeOkuma {

// The texts the failure state shows.
[[nodiscard]] inline QString alinamadi(const HttpSonuc& s)
{
    QString m = QStringLiteral("Liste alınamadı.");
    if (s.sonucHata && !s.sonucHata->isEmpty()) m += u'\n' + *s.sonucHata;
    return m;
}
[[nodiscard]] inline QString listeDegil()
{
    return QStringLiteral("Sunucunun yanıtı okunamadı: liste yerine başka bir değer geldi.");
}
[[nodiscard]] inline QString satirOkunamadi(qsizetype sira, const QString& neden)
{
    QString m = QStringLiteral("Sunucunun yanıtı okunamadı: %1. kayıt okunamadı").arg(sira + 1);
    if (!neden.isEmpty()) m += QStringLiteral(" (%1)").arg(neden);
    return m + u'.';
}

}  // namespace ListeOkuma

// A list payload read row by row. JSON null (no rows) is the empty list; anything but an array,
// an element that is no object, or one the reader refuses is a failure naming the row. `oku` is
// `std::optional<R>(const JsonEl&)`.
template<class R, class F>
[[nodiscard]] ListeYaniti<R> listeYanitiOku(const JsonEl& veri, F&& oku)
{
    if (veri.isNull()) return ListeYaniti<R>();
    if (!veri.isArray()) return ListeYaniti<R>::hatali(ListeOkuma::listeDegil());
    QList<R> satirlar;
    satirlar.reserve(veri.size());
    qsizetype sira = 0;
    for (const JsonEl e : veri.elemanlar()) {
        if (!e.isObject()) return ListeYaniti<R>::hatali(ListeOkuma::satirOkunamadi(sira, QStringLiteral("nesne değil")));
        std::optional<R> kayit = oku(e);
        if (!kayit) return ListeYaniti<R>::hatali(ListeOkuma::satirOkunamadi(sira, {}));
        satirlar.push_back(std::move(*kayit));
        ++sira;
    }
    return ListeYaniti<R>(std::move(satirlar));
}
template<class R>
[[nodiscard]] ListeYaniti<R> listeYanitiOku(const JsonEl& veri)
{
    return listeYanitiOku<R>(veri, &R::fromJson);
}

// Rows kept as the server's objects (transfers, past counts).
[[nodiscard]] inline ListeYaniti<JsonNesne> nesneListesiOku(const JsonEl& veri)
{
    return listeYanitiOku<JsonNesne>(veri, [](const JsonEl& e) { return std::optional<JsonNesne>(e.toDeger().toObject()); });
}

// The list of a call's envelope: its failure when the call failed, else the payload read.
template<class R>
[[nodiscard]] ListeYaniti<R> listeYaniti(const HttpSonuc& s)
{
    if (!s.basarili()) return ListeYaniti<R>::hatali(ListeOkuma::alinamadi(s));
    return listeYanitiOku<R>(s.veri());
}
