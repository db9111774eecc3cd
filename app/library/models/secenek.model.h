#pragma once

#include <QString>

// One option of a choice control: the value code and the text shown.
struct SecenekModel {
    QString kod;
    QString ad;
    bool operator==(const SecenekModel&) const = default;
};
