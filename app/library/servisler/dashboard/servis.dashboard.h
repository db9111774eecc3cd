#pragma once

#include "library/models/ent.dashboard.h"

#include <QCoro/QCoroTask>
#include <optional>

// The figures of the home dashboard and of the daily report.
class DashboardServis {
public:
    // Posts an empty form, without the loading overlay. None on a failure status, on a missing
    // payload and on one that cannot be read.
    QCoro::Task<std::optional<EntDashboard>> ozet();
};
