// Reading texts that earlier versions stored: whole-text comparison that treats canonically
// equivalent Unicode forms as equal, and the counts those texts carry as decimal integers.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace LegacyText {

// The composed (NFC) form, in which canonically equivalent texts are equal.
QString canonical(const QString& text);
bool same(const QString& a, const QString& b);

// An optional "+" or "-" and ASCII digits, nothing else, within 64 bits.
std::optional<qint64> integer(QStringView text);

// The integer that is the first word of `text`, words split at spaces.
std::optional<qint64> leadingCount(const QString& text);

// The integer between `prefix` and `suffix` when `text` starts and ends with them and they
// leave something between them.
std::optional<qint64> countBetween(const QString& text, const QString& prefix,
                                   const QString& suffix);

} // namespace LegacyText
