#pragma once

#include <QString>
#include <QVariant>

// The text of a loose value from a row or option map: none gives "", a whole double keeps its
// ".0" (1500.0), other numbers their shortest exact text, flags "true"/"false".
[[nodiscard]] QString degerMetni(const QVariant& deger);
