#pragma once

#include <QThreadPool>

#include <memory>
#include <utility>

// One long-lived worker for reading a big record list that is read again and again (a list
// page's reloads): the records come from that thread's malloc arena, where the previous read's
// records were freed, so the next read reuses that memory. On the shared pool each read lands on
// whichever thread is idle, in an arena whose pages are faulted in afresh: the read of 10,000
// quotes took about 4x its own work that way on this machine. Free the previous records here
// too (start a job that drops them), after the read and without contending for the arena.
inline QThreadPool* okumaHavuzu()
{
    static QThreadPool* havuz = [] {
        auto* p = new QThreadPool;  // never destroyed: a read may still run at exit
        p->setObjectName(QStringLiteral("okumaHavuzu"));
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return havuz;
}

// Lets go of a big value (a previous load's records) on the reading worker above: freeing tens of
// thousands of texts is no work for the page's thread, and the next read reuses their memory. The
// value must hold the last references, and nothing in it may belong to a thread (no QObject).
template<typename T>
void arkadaBirak(T deger)
{
    okumaHavuzu()->start([d = std::make_shared<T>(std::move(deger))]() mutable { d.reset(); });
}
