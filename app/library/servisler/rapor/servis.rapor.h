#pragma once

#include "library/models/ent.rapor.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>

// The sales and purchase summary of a period.
class RaporServis {
public:
    // The days from bas to bit as given (times of day dropped, no order check); none on
    // failure, on a missing payload and on one that cannot be read.
    QCoro::Task<std::optional<EntRapor>> ozet(QDateTime bas, QDateTime bit);
};
