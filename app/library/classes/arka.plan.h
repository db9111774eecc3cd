#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <type_traits>
#include <utility>

// Runs `is` on a worker of the global thread pool and resumes the caller with its result on the
// caller's thread, so the window keeps painting meanwhile. `is` gets its input by value and
// touches no widget, navigator, local store or session: only plain data in, plain data out.
//
//   QByteArray kitap = co_await arkaPlanda([satirlar = std::move(satirlar)] { return yap(satirlar); });
template<class Is>
QCoro::Task<std::invoke_result_t<Is>> arkaPlanda(Is is)
{
    QFuture<std::invoke_result_t<Is>> gelecek = QtConcurrent::run(std::move(is));
    co_return co_await gelecek;
}
