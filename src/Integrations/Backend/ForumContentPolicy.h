// What a member writes, cleaned and checked before anything is sent: control and format
// characters dropped (tabs and line feeds kept), the ends trimmed, lengths counted in
// user-perceived characters, and a short list of plainly abusive phrases refused (folded:
// letter case and accents aside, inside words too). The backend refuses markup and unsafe links
// itself; these rules do not look for them.
#pragma once

#include "Integrations/Backend/ForumRepositoryError.h"

#include <QString>
#include <optional>
#include <utility>

namespace Platform {
template <class T, class E> class Result;
}

namespace ForumContentPolicy {

inline constexpr qsizetype titleMinimum = 5;
inline constexpr qsizetype titleMaximum = 120;
inline constexpr qsizetype bodyMinimum = 10;
inline constexpr qsizetype bodyMaximum = 5000;
inline constexpr qsizetype commentMinimum = 2;
inline constexpr qsizetype commentMaximum = 2000;
inline constexpr qsizetype reportDetailsMaximum = 800;

using Checked = Platform::Result<QString, ForumRepositoryError>;

// The cleaned title and body; the first failing check otherwise.
Platform::Result<std::pair<QString, QString>, ForumRepositoryError>
validatePost(const QString& title, const QString& body);
Checked validateComment(const QString& comment);
// None when nothing is left after cleaning; no phrase check and no minimum.
Platform::Result<std::optional<QString>, ForumRepositoryError>
validateReportDetails(const QString& details);

QString sanitizedPlainText(const QString& text);
// User-perceived characters.
qsizetype characterCount(const QString& text);
// `contentRejected` when the folded text holds a blocked phrase.
std::optional<ForumRepositoryError> rejectManifestAbuse(const QString& text);

} // namespace ForumContentPolicy
