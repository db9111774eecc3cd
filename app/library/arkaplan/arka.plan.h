#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include "library/arkaplan/arkada.birak.h"

#include <type_traits>
#include <utility>

// Runs `is` on a worker of the global thread pool (or of `havuz`) and resumes the caller with its result on the
// caller's thread, so the window keeps painting meanwhile. `is` gets its input by value and
// touches no widget, navigator, local store or session: only plain data in, plain data out.
//
//   auto is = [satirlar = std::move(satirlar)] { return yap(satirlar); };
//   QByteArray kitap = co_await arkaPlanda(std::move(is));
//
// Build the job in a local as above: g++ 12 destroys a lambda made inside the co_await twice.
template<class Is>
QCoro::Task<std::invoke_result_t<Is>> arkaPlanda(Is is, QThreadPool* havuz = nullptr)
{
    using Sonuc = std::invoke_result_t<Is>;
    QFuture<Sonuc> gelecek = QtConcurrent::run(havuz ? havuz : QThreadPool::globalInstance(), std::move(is));
    // The caller resumes from the event loop even when the worker was done at once: the task
    // never finishes inside the call, which an awaiting page's guard could not take.
    QFutureWatcher<Sonuc> izleyici;
    izleyici.setFuture(gelecek);
    co_await qCoro(&izleyici, &QFutureWatcherBase::finished);
    if constexpr (std::is_void_v<Sonuc>) co_return;
    else co_return gelecek.result();
}

