#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The document designs and the choice the preview remembers, locally and in the company's server
// settings under the same key.
namespace BelgeTasarim {

// Design number and name, in the order the chips show them.
using Tasarimlar = QList<QPair<int, QString>>;
// Builds the PDF of one design; nothing when it failed (the user has been told why).
using Olusturucu = std::function<QCoro::Task<std::optional<QByteArray>>(int tasarim)>;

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
