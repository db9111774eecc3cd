#pragma once

#include "library/models/ent.teklif.rapor.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <optional>

// The quote report.
class TeklifRaporServis {
public:
    // The summary of the days from bas to bit (times of day dropped); none on failure, on a
    // missing payload and on one that cannot be read.
    QCoro::Task<std::optional<EntTeklifRapor>> ozet(QDateTime bas, QDateTime bit);
};
