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

namespace detail {

template<typename T>
using SonucKutusu = std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>>;

template<typename T>
struct SahipBeklemesi {
    QCoro::Task<T> gorev;
    QPointer<QObject> sahip;
    bool sahipli = false;
    SonucKutusu<T> sonuc;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { aktar(this, h); }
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
        const bool bitti = b->sahipli && !b->sahip;
        if (bitti) h.destroy();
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
            return detail::SahipBeklemesi<T>{std::move(t), sahip, sahipli, {}};
        }
    };
};

// The same guard for a coroutine that returns a QCoro::Task (so that others can await it):
// the value of `gorev`, or nothing when `sahip` is gone by the time it arrives.
//   const auto liste = co_await Kit::sahipli(this, servis.listele());
//   if (!liste) co_return;
template<typename T>
    requires(!std::is_void_v<T>)
QCoro::Task<std::optional<T>> sahipli(QObject* sahip, QCoro::Task<T> gorev)
{
    QPointer<QObject> p(sahip);
    T deger = co_await std::move(gorev);
    if (!p) co_return std::nullopt;
    co_return std::optional<T>(std::move(deger));
}

}  // namespace Kit
