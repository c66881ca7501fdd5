// How much of a long forum text is shown at once. A body may be megabytes long (the backend
// bounds an answer, not a text), and laying all of it out at once would hold the window for
// seconds: the detail shows it a part at a time, each at most `step` characters more, and an
// excerpt looks only at the start it can show.
#pragma once

#include <QString>

namespace ForumLongText {

inline constexpr qsizetype step = 20'000;
// Enough for an excerpt's few lines at any width.
inline constexpr qsizetype excerptSource = 2'000;

// The first `limit` characters of `text`, or fewer to end at a space or a line break near
// there, never inside a character; the whole text when it is no longer.
QString head(const QString& text, qsizetype limit);
// "Mostrar mais (20.000 de 3.145.728 caracteres exibidos)".
QString moreText(qsizetype shown, qsizetype total);

} // namespace ForumLongText
