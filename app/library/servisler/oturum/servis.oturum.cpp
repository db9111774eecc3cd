/*
 * Lists the open sessions and closes them one by one, per user, or all the others. The two bulk
 * closings share sayiIle(), which turns the answer into a count; kapat() reports only success or
 * failure.
 */
#include "library/servisler/oturum/servis.oturum.h"

QCoro::Task<OturumListesi> OturumServis::listele(bool herkes)
{
    FormAlanlari form{{"herkes", herkes ? QStringLiteral("1") : QStringLiteral("0")}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Oturum/Listele", form);
    // A failed call gives an empty list with tamYetkili false, so the caller cannot tell it from
    // an answer without sessions, and full rights are never assumed.
    if (!s.basarili() || !s.veri().isObject()) co_return OturumListesi{};
    JsonOkuyucu r(s.veri());
    OturumListesi l;
    l.oturumlar = r.liste<EntOturum>("oturumlar");
    l.tamYetkili = r.bayrakTrueIse("tamYetkili");
    // ok() is tested after both reads, so one failed field discards the whole answer instead of
    // returning half of it.
    if (!r.ok()) co_return OturumListesi{};
    co_return l;
}

QCoro::Task<std::optional<qint64>> OturumServis::sayiIle(QString path, FormAlanlari form)
{
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(path, form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return std::nullopt;
    const JsonEl veri = s.veri();
    // A successful answer with a null payload means nothing was closed: 0, not a failure.
    if (veri.isNull()) co_return 0;
    const auto n = veri.toDouble();
    if (!n) co_return std::nullopt;
    // The cast cuts off any fraction: 3.0 gives 3 and 2.9 would give 2.
    co_return static_cast<qint64>(*n);
}

QCoro::Task<std::optional<qint64>> OturumServis::kullaniciKapat(qint64 kullaniciId)
{
    FormAlanlari form{{"kullaniciId", QString::number(kullaniciId)}};
    co_return co_await sayiIle(QStringLiteral("/Oturum/KullaniciKapat"), form);
}

QCoro::Task<std::optional<qint64>> OturumServis::digerleriniKapat()
{
    FormAlanlari form{{"x", "1"}};
    co_return co_await sayiIle(QStringLiteral("/Oturum/DigerleriniKapat"), form);
}

QCoro::Task<bool> OturumServis::kapat(qint64 id)
{
    FormAlanlari form{{"id", QString::number(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Oturum/Kapat", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
