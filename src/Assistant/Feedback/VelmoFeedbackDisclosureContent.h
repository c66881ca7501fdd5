// The versioned explanation the user accepts before conversations are analysed for improvement
// ideas, and the evidence hash that binds an acceptance to exactly this version and text.
#pragma once

#include <QString>

namespace Assistant::VelmoFeedbackDisclosureContent {

inline const QString version = QStringLiteral("2026-09-30.1");
// Five paragraphs separated by one blank line.
const QString& text();
// SHA-256 of the UTF-8 bytes of `version` followed by `text`, as 64 lower-case hex digits.
QString evidenceHash();

} // namespace Assistant::VelmoFeedbackDisclosureContent
