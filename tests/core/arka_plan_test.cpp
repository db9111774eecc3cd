// Work handed to a worker: it runs off the UI thread and the caller resumes on its own thread.
#include "kit/bekle.h"

#include "library/arkaplan/arka.plan.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace testortam;

TEST(ArkaPlan, IsIscideCalisirCagiranKendiIsParcacigindaDevamEder)
{
    QThread* const ana = QThread::currentThread();
    QThread* isci = nullptr;
    QThread* devam = nullptr;
    auto cagiran = [&]() -> QCoro::Task<int> {
        auto is = [&] {
            isci = QThread::currentThread();
            return 42;
        };
        const int v = co_await arkaPlanda(std::move(is));
        devam = QThread::currentThread();
        co_return v;
    };
    EXPECT_EQ(kos(cagiran()), 42);
    EXPECT_NE(isci, nullptr);
    EXPECT_NE(isci, ana);
    EXPECT_EQ(devam, ana);
}
