#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// What a document preview is handed: the designs to offer and how to build one. Kept apart from
// the documents themselves so the page links can name them.
namespace BelgeTasarim {

// Design number and name, in the order the chips show them.
using Tasarimlar = QList<QPair<int, QString>>;
// Builds the PDF of one design; nothing when it failed (the user has been told why).
using Olusturucu = std::function<QCoro::Task<std::optional<QByteArray>>(int tasarim)>;

}  // namespace BelgeTasarim
