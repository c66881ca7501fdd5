// The conditions a person accepts before first entering the Bible module, and the evidence hash
// that binds an acceptance to exactly this version and this text: a new version or one changed
// character makes every earlier receipt stale.
#pragma once

#include <QString>

namespace BibleAccessDisclosureContent {

inline const QString version = QStringLiteral("2026-08-26.1");
// A heading line and four paragraphs, separated by one blank line, no line break at the end.
const QString& text();
// SHA-256 of the UTF-8 bytes of the version followed by the text, as 64 lower-case hex digits.
QString evidenceHash(const QString& version, const QString& text);
// The hash of the built-in version and text, computed anew on every call.
QString evidenceHash();

} // namespace BibleAccessDisclosureContent
