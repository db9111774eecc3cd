#pragma once

#include "library/json/json.tarih.h"
#include "library/depo/localstorage.h"
#include "library/kit/duzenleme.sayfasi.h"

#include <QDate>

#include <optional>
#include <type_traits>

// Bags (where a field's value lives) and the editor over a record.
namespace Kit {

namespace detail {

// How a field's value type V reads from and writes to a record field of type M.
template<typename V, typename M>
struct Donustur;
template<typename V>
struct Donustur<V, V> {
    static V oku(const V& m) { return m; }
    static void yaz(V& m, const V& v) { m = v; }
};
template<typename V>
struct Donustur<V, std::optional<V>> {
    static V oku(const std::optional<V>& m) { return m.value_or(V{}); }
    static void yaz(std::optional<V>& m, const V& v) { m = v; }
};
template<typename A>
    requires std::is_arithmetic_v<A>
struct Donustur<std::optional<double>, A> {
    static std::optional<double> oku(const A& m) { return double(m); }
    static void yaz(A& m, const std::optional<double>& v) { m = A(v.value_or(0.0)); }
};
template<>
struct Donustur<QDate, std::optional<Tarih>> {
    static QDate oku(const std::optional<Tarih>& m) { return m && m->isValid() ? m->zaman.date() : QDate(); }
    // The day changes; a time the record had stays.
    static void yaz(std::optional<Tarih>& m, const QDate& v)
    {
        if (!v.isValid()) {
            m.reset();
            return;
        }
        if (m && m->isValid()) {
            QDateTime z = m->zaman;
            z.setDate(v);
            m = Tarih(z, m->mikro);
        } else {
            m = Tarih(v.startOfDay());
        }
    }
};

}  // namespace detail

// A field of the record `kayit` points at (the editor's own copy).
template<typename V, typename T, typename M>
Bag<V> uyeBagi(T* kayit, M T::*uye)
{
    return {[kayit, uye] { return detail::Donustur<V, M>::oku(kayit->*uye); },
            [kayit, uye](const V& v) { detail::Donustur<V, M>::yaz(kayit->*uye, v); }};
}

// A key of the local store with its default: a settings form's field. Written when the form saves.
template<typename V>
Bag<V> ayarBagi(const QString& anahtar, V varsayilan)
{
    auto& d = LocalStorage::instance();
    if constexpr (std::is_same_v<V, QString>) {
        return {[&d, anahtar, varsayilan] { return d.getString(anahtar).value_or(varsayilan); },
                [&d, anahtar](const QString& v) { d.setString(anahtar, v); }};
    } else if constexpr (std::is_same_v<V, bool>) {
        return {[&d, anahtar, varsayilan] { return d.getBool(anahtar).value_or(varsayilan); },
                [&d, anahtar](const bool& v) { d.setBool(anahtar, v); }};
    } else if constexpr (std::is_integral_v<V>) {
        return {[&d, anahtar, varsayilan] { return V(d.getInt(anahtar).value_or(varsayilan)); },
                [&d, anahtar](const V& v) { d.setInt(anahtar, qint64(v)); }};
    } else if constexpr (std::is_same_v<V, std::optional<double>>) {
        return {[&d, anahtar, varsayilan]() -> std::optional<double> {
                    const auto s = d.getString(anahtar);
                    if (!s) return varsayilan;
                    bool ok = false;
                    const double x = s->toDouble(&ok);
                    return ok ? std::optional<double>(x) : std::nullopt;
                },
                [&d, anahtar](const std::optional<double>& v) {
                    if (v) d.setString(anahtar, QString::number(*v, 'g', 17));
                    else d.remove(anahtar);
                }};
    } else if constexpr (std::is_same_v<V, QDate>) {
        return {[&d, anahtar, varsayilan] {
                    const auto s = d.getString(anahtar);
                    const QDate t = s ? QDate::fromString(*s, Qt::ISODate) : QDate();
                    return t.isValid() ? t : varsayilan;
                },
                [&d, anahtar](const QDate& v) { d.setString(anahtar, v.toString(Qt::ISODate)); }};
    } else {
        static_assert(std::is_same_v<V, QString>, "ayarBagi: QString, bool, an integer, std::optional<double> or QDate");
    }
}

}  // namespace Kit

// The editor of one record: the fields are bound to the fields of its own copy, and the saver
// gets the copy with the form's values written in.
//
//   auto* s = new KayitFormu<EntKasa>(QStringLiteral("Yeni Kasa"), kasa);
//   s->ekle({s->metin("ad", "Kasa adı", &EntKasa::ad, {.zorunlu = "Kasa adını yazın."}),
//            s->tutar("acilis", "Açılış bakiyesi", &EntKasa::acilisBakiye, {.isaretli = true})});
//   s->kaydedici([](EntKasa k) { return Kit::kayit(KasaServis().kasaKaydet(k)); });
//   co_await Kit::dialogAc<bool>(s, {.genislik = 440});
template<typename T>
class KayitFormu : public DuzenlemeSayfasi {
public:
    KayitFormu(const QString& baslik, T kayit, QWidget* parent = nullptr) : DuzenlemeSayfasi(baslik, parent), kayit_(std::move(kayit)) {}

    [[nodiscard]] const T& kayit() const { return kayit_; }
    T& kayit() { return kayit_; }

    void kaydedici(std::function<QCoro::Task<KayitSonucu>(T)> f)
    {
        setKaydedici([this, f = std::move(f)] { return f(kayit_); });
    }

    template<typename M>
    QWidget* metin(const QString& ad, const QString& etiket, M T::*uye, MetinAyari ayar = {})
    {
        return metinAlani(ad, etiket, Kit::uyeBagi<QString>(&kayit_, uye), std::move(ayar));
    }
    template<typename M>
    QWidget* tutar(const QString& ad, const QString& etiket, M T::*uye, TutarAyari ayar = {})
    {
        return tutarAlani(ad, etiket, Kit::uyeBagi<std::optional<double>>(&kayit_, uye), std::move(ayar));
    }
    template<typename M>
    QWidget* anahtar(const QString& ad, const QString& etiket, M T::*uye, const QString& yardim = {})
    {
        return anahtarAlani(ad, etiket, Kit::uyeBagi<bool>(&kayit_, uye), yardim);
    }
    template<typename V, typename M>
    QWidget* secim(const QString& ad, const QString& etiket, M T::*uye, QList<Kit::Secenek<V>> secenekler)
    {
        return secimAlani<V>(ad, etiket, Kit::uyeBagi<V>(&kayit_, uye), std::move(secenekler));
    }
    template<typename V, typename M>
    QWidget* segment(const QString& ad, const QString& etiket, M T::*uye, QList<Kit::Secenek<V>> secenekler,
                     std::function<void(const V&)> degisti = {})
    {
        return segmentAlani<V>(ad, etiket, Kit::uyeBagi<V>(&kayit_, uye), std::move(secenekler), std::move(degisti));
    }
    template<typename V, typename M>
    QWidget* secici(const QString& ad, const QString& etiket, M T::*uye, std::function<QString(const V&)> metin,
                    std::function<QCoro::Task<std::optional<V>>(V)> sec, const QString& bosMetin = {}, const QString& zorunlu = {})
    {
        return seciciAlani<V>(ad, etiket, Kit::uyeBagi<V>(&kayit_, uye), std::move(metin), std::move(sec), bosMetin, zorunlu);
    }
    template<typename M>
    QWidget* tarih(const QString& ad, const QString& etiket, M T::*uye, const QString& zorunlu = {})
    {
        return tarihAlani(ad, etiket, Kit::uyeBagi<QDate>(&kayit_, uye), zorunlu);
    }

private:
    T kayit_;
};
