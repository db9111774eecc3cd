#pragma once

#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

// Owner-guarded awaiting. A member function of a QObject that returns Kit::Gorev is tied to its
// object: after every co_await, if the object is gone the coroutine ends there, quietly, and
// nothing after the await runs. No QPointer check after each await.
//
//   Kit::Gorev CariListesi::sil(qint64 id)
//   {
//       const bool evet = co_await ShowDialogs::instance().showOnay("Sil", "Cari silinsin mi?", "Sil", true);
//       if (!evet) co_return;
//       co_await CariServis().sil(id);   // the page may close meanwhile: then this line is the last
//       yukle();
//   }
//
// A Gorev is started and forgotten (call it like a function); it can only await QCoro::Task
// values. Free functions returning Gorev have no owner and are not guarded.
namespace Kit {

template<typename T>
class Is;

namespace detail {

template<typename T>
using SonucKutusu = std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>>;

// What ends a guarded coroutine whose owner went away: a Gorev is destroyed, an Is tells its
// awaiter first (IsSozu::iptalEt).
using Bitir = void (*)(std::coroutine_handle<>);
inline void yokEt(std::coroutine_handle<> h) { h.destroy(); }

template<typename T>
struct SahipBeklemesi {
    QCoro::Task<T> gorev;
    QPointer<QObject> sahip;
    bool sahipli = false;
    SonucKutusu<T> sonuc;
    Bitir bitir = &yokEt;
    bool icinde = false;   // await_suspend is still running
    bool senkron = false;  // the task was done at once: await_suspend resumes, not aktar

    bool await_ready() const noexcept { return false; }
    // A task already done would resume the coroutine inside its own await_suspend, where the
    // frame can end under it: then await_suspend returns false and the coroutine goes on
    // normally.
    bool await_suspend(std::coroutine_handle<> h)
    {
        icinde = true;
        aktar(this, h);
        // Still suspended either way here: aktar resumes it later from the event loop, or not at all.
        icinde = false;
        if (!senkron) return true;
        if (sahipli && !sahip) {
            bitir(h);
            return true;
        }
        return false;
    }
    T await_resume()
    {
        if constexpr (!std::is_void_v<T>) return std::move(*sonuc);
    }

    // Awaits the task for the suspended coroutine, then resumes it, or destroys it when its
    // owner went away meanwhile. Nothing of `b` is touched after the hand-over: it lives in
    // the frame that is resumed or destroyed.
    static QCoro::Task<void> aktar(SahipBeklemesi* b, std::coroutine_handle<> h)
    {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(b->gorev);
            b->sonuc.emplace();
        } else {
            b->sonuc.emplace(co_await std::move(b->gorev));
        }
        if (b->icinde) {
            b->senkron = true;
            co_return;
        }
        const bool bitti = b->sahipli && !b->sahip;
        if (bitti) b->bitir(h);
        else h.resume();
    }
};

}  // namespace detail

class Gorev {
public:
    struct promise_type {
        QPointer<QObject> sahip;
        bool sahipli = false;

        promise_type() = default;
        // Member functions of a QObject: the object is the owner.
        template<typename S, typename... A>
            requires std::derived_from<std::remove_cvref_t<S>, QObject>
        explicit promise_type(S& s, A&&...)
            : sahip(const_cast<std::remove_cvref_t<S>*>(&s)), sahipli(true)
        {
        }

        Gorev get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        template<typename T>
        detail::SahipBeklemesi<T> await_transform(QCoro::Task<T>&& t)
        {
            return detail::SahipBeklemesi<T>{std::move(t), sahip, sahipli, {}, &detail::yokEt};
        }
        template<typename T>
        auto await_transform(Is<T>&& t);
    };
};

// A guarded member coroutine that gives a value: Kit::Is<T>. Its awaits are guarded as a
// Gorev's; when its owner goes away it ends there, and so does whatever awaits it in a guarded
// coroutine (a Gorev or another Is): no optional to unwrap, no QPointer check.
//
//   Kit::Is<std::optional<EntCari>> CariYonetim::kaydet()
//   {
//       const auto cari = co_await CariServis().kaydet(formdan());   // page gone: ends here
//       if (cari) model_->ekle(*cari);
//       co_return cari;
//   }
//   Kit::Gorev CariYonetim::kaydetVeKapat() { if (co_await kaydet()) kapat(); }
//
// Outside a guarded coroutine (a test, a free function) await Kit::bekle(is): nothing when the
// owner went away. An Is runs at once when called; one nobody awaits runs to its end alone.
namespace detail {

// Who waits for an Is: told when it ends with a value or was ended with its owner.
struct IsBekleyeni {
    // The coroutine to go on with (the awaiter, or none when it ended too).
    virtual std::coroutine_handle<> bitti() = 0;
    virtual void iptalEdildi() = 0;

protected:
    ~IsBekleyeni() = default;
};

struct IsSozuTabani {
    QPointer<QObject> sahip;
    bool sahipli = false;
    IsBekleyeni* bekleyen = nullptr;
    bool bitti = false;
    bool iptal = false;
    bool birakildi = false;  // its Is object is gone: the frame frees itself at the end

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }

    struct SonBekleme {
        bool await_ready() const noexcept { return false; }
        template<typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept
        {
            auto& s = h.promise();
            s.bitti = true;
            // Straight on to the awaiter (no nested resume): it frees this frame through its Is.
            if (IsBekleyeni* b = std::exchange(s.bekleyen, nullptr)) return b->bitti();
            if (s.birakildi) h.destroy();
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    SonBekleme final_suspend() const noexcept { return {}; }
};

// The value an Is returns; co_return alone for Is<void>.
template<typename T>
struct IsDonusu {
    SonucKutusu<T> deger;
    template<typename U>
        requires std::convertible_to<U, T>
    void return_value(U&& v)
    {
        deger.emplace(std::forward<U>(v));
    }
};
template<>
struct IsDonusu<void> {
    SonucKutusu<void> deger;
    void return_void() { deger.emplace(); }
};

}  // namespace detail

template<typename T>
class Is {
public:
    struct promise_type : detail::IsSozuTabani, detail::IsDonusu<T> {

        promise_type() = default;
        template<typename S, typename... A>
            requires std::derived_from<std::remove_cvref_t<S>, QObject>
        explicit promise_type(S& s, A&&...)
        {
            sahip = const_cast<std::remove_cvref_t<S>*>(&s);
            sahipli = true;
        }

        Is get_return_object() noexcept { return Is(std::coroutine_handle<promise_type>::from_promise(*this)); }

        // Its owner went away after an await: the awaiter hears of it, the frame goes.
        static void iptalEt(std::coroutine_handle<> ham)
        {
            auto h = std::coroutine_handle<promise_type>::from_address(ham.address());
            auto& s = h.promise();
            s.iptal = true;
            detail::IsBekleyeni* b = std::exchange(s.bekleyen, nullptr);
            const bool birak = s.birakildi;
            if (birak) h.destroy();
            if (b) b->iptalEdildi();  // may destroy this frame through its Is object
        }

        template<typename U>
        detail::SahipBeklemesi<U> await_transform(QCoro::Task<U>&& t)
        {
            return detail::SahipBeklemesi<U>{std::move(t), sahip, sahipli, {}, &promise_type::iptalEt};
        }
        template<typename U>
        auto await_transform(Is<U>&& is);
    };
    Is(Is&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Is& operator=(Is&&) = delete;
    ~Is()
    {
        if (!h_) return;
        auto& s = h_.promise();
        if (s.bitti || s.iptal) h_.destroy();
        else s.birakildi = true;
    }

    // For the awaiters.
    [[nodiscard]] bool bittiMi() const { return h_.promise().bitti; }
    [[nodiscard]] bool iptalMi() const { return h_.promise().iptal; }
    void bekleyenKur(detail::IsBekleyeni* b) { h_.promise().bekleyen = b; }
    auto degerAl()
    {
        if constexpr (!std::is_void_v<T>) return T(std::move(*h_.promise().deger));
    }

private:
    explicit Is(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

namespace detail {

// Awaiting an Is inside a guarded coroutine (`h`, with its own owner and its own end).
template<typename T>
struct IsBeklemesi final : IsBekleyeni {
    Is<T> is;
    QPointer<QObject> sahip;
    bool sahipli;
    Bitir bitir;
    std::coroutine_handle<> h;

    IsBeklemesi(Is<T>&& i, QPointer<QObject> s, bool sl, Bitir b) : is(std::move(i)), sahip(std::move(s)), sahipli(sl), bitir(b) {}

    bool await_ready() const noexcept { return is.bittiMi(); }
    void await_suspend(std::coroutine_handle<> hh)
    {
        h = hh;
        if (is.iptalMi()) {
            bitir(h);
            return;
        }
        is.bekleyenKur(this);
    }
    auto await_resume() { return is.degerAl(); }

    std::coroutine_handle<> bitti() override
    {
        if (!(sahipli && !sahip)) return h;
        bitir(h);
        return std::noop_coroutine();
    }
    void iptalEdildi() override { bitir(h); }
};

}  // namespace detail

template<typename T>
template<typename U>
auto Is<T>::promise_type::await_transform(Is<U>&& is)
{
    return detail::IsBeklemesi<U>(std::move(is), sahip, sahipli, &promise_type::iptalEt);
}

template<typename T>
auto Gorev::promise_type::await_transform(Is<T>&& is)
{
    return detail::IsBeklemesi<T>(std::move(is), sahip, sahipli, &detail::yokEt);
}

namespace detail {
// What a guarded await outside a guarded coroutine gives: the value or nothing, one optional
// deep. A value that is itself optional stays one optional: nothing when the owner went or when
// there was no value, which the caller's `if (!v) co_return;` treats alike.
template<typename T>
struct IsDegeri {
    using tur = std::optional<T>;
};
template<typename T>
struct IsDegeri<std::optional<T>> {
    using tur = std::optional<T>;
};
template<>
struct IsDegeri<void> {
    using tur = bool;
};

template<typename T>
struct DuzBekleme final : IsBekleyeni {
    Is<T> is;
    std::coroutine_handle<> h;
    bool iptal = false;
    explicit DuzBekleme(Is<T>&& i) : is(std::move(i)) {}
    bool await_ready() const noexcept { return is.bittiMi() || is.iptalMi(); }
    void await_suspend(std::coroutine_handle<> hh)
    {
        h = hh;
        is.bekleyenKur(this);
    }
    typename IsDegeri<T>::tur await_resume()
    {
        if (iptal || is.iptalMi()) return {};
        if constexpr (std::is_void_v<T>) return true;
        else return typename IsDegeri<T>::tur(is.degerAl());
    }
    std::coroutine_handle<> bitti() override { return h; }
    void iptalEdildi() override
    {
        iptal = true;
        h.resume();
    }
};
}  // namespace detail

// An Is awaited outside a guarded coroutine: its value, or nothing when its owner went away
// (for Is<void>: true when it ran to its end; for Is<std::optional<T>>: std::optional<T>).
template<typename T>
QCoro::Task<typename detail::IsDegeri<T>::tur> bekle(Is<T> is)
{
    co_return co_await detail::DuzBekleme<T>(std::move(is));
}

// The same guard for a coroutine that returns a QCoro::Task (so that others can await it):
// the value of `gorev`, or nothing when `sahip` is gone by the time it arrives. A task of
// std::optional<T> gives std::optional<T>: nothing when the owner went or the task gave nothing.
//   const auto liste = co_await Kit::sahipli(this, servis.listele());
//   if (!liste) co_return;
//   const std::optional<QDate> gun = co_await Kit::sahipli(this, tarihSec(ayar));
//   if (!gun) co_return;   // the picker closed without a day, or the page went
// A caller that must tell the two apart awaits in a Kit::Is member (which ends when its owner
// goes and sees the task's own optional), or turns the value into one that is always there
// before the guard (an id, 0 for none).
template<typename T>
    requires(!std::is_void_v<T>)
QCoro::Task<typename detail::IsDegeri<T>::tur> sahipli(QObject* sahip, QCoro::Task<T> gorev)
{
    using Sonuc = typename detail::IsDegeri<T>::tur;
    QPointer<QObject> p(sahip);
    T deger = co_await std::move(gorev);
    if (!p) co_return Sonuc();
    co_return Sonuc(std::move(deger));
}

// The same for a task without a value: true when `sahip` is still there once it has run.
//   if (!co_await Kit::sahipli(this, Oturum::cikis())) co_return;
inline QCoro::Task<bool> sahipli(QObject* sahip, QCoro::Task<void> gorev)
{
    QPointer<QObject> p(sahip);
    co_await std::move(gorev);
    co_return !p.isNull();
}

}  // namespace Kit
