#pragma once

#include <QString>

// A text made ready for a search: trimmed, lower-cased, and the Turkish dotted and dotless i
// taken as one letter, so "KIRTAS" finds "Kırtasiye" and "monİ" finds "Monitör". Both the
// searched text and what is typed go through it.
[[nodiscard]] QString aramaKatla(const QString& metin);
