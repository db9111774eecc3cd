#pragma once

#include "library/gezinme/belge.secimi.h"

// The document designs and the choice the preview remembers, locally and in the company's server
// settings under the same key.
namespace BelgeTasarim {

inline const QString faturaAnahtari = QStringLiteral("faturaTasarim");
inline const QString teklifAnahtari = QStringLiteral("teklifTasarim");

// Invoices and statements: 1 "Kurumsal", 2 "Modern", 3 "Sade".
[[nodiscard]] Tasarimlar faturaTasarimlari();
// Quotes: 1 "Klasik" (the server's template), 2 "Modern", 3 "Sade".
[[nodiscard]] Tasarimlar teklifTasarimlari();

// The stored number; absent or not a whole number gives 1.
[[nodiscard]] int oku(const QString& anahtar);
// Stores locally, then on the server without the loading overlay; a server failure is ignored.
QCoro::Task<void> yaz(QString anahtar, int tasarim);

}  // namespace BelgeTasarim
