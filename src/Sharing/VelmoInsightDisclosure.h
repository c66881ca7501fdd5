// The disclosure the user accepts before any reviewed idea is sent: its version, its text and
// the evidence hash (SHA-256 of the version followed by the text, 64 lower-case hexadecimal
// digits) that a receipt must carry to count. A new text or version switches sending off until
// the user accepts again.
#pragma once

#include <QString>

namespace VelmoInsightDisclosure {

inline const QString version = QStringLiteral("2026-09-30.1");
QString text();
QString evidenceHash();

} // namespace VelmoInsightDisclosure
