// Forum texts come from anyone: a hash, a key or a run of letters with no space would set a
// line's least width to its own and push the buttons beside it out of the window. What is shown
// may break such a run anywhere: a zero-width space goes between its characters (never inside
// one, an emoji or an accent with its letter), where the line may break without a mark. The
// text a screen reader names stays the one written.
#pragma once

#include <QString>

namespace ForumBreakableText {

// Runs of more than this many characters without a space may break anywhere.
inline constexpr int longestUnbrokenRun = 30;

QString breakableAnywhere(const QString& text);

} // namespace ForumBreakableText
