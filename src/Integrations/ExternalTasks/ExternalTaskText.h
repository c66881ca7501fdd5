// The text rules every record of the imported tasks shares.
#pragma once

#include <QString>
#include <optional>

namespace ExternalTaskText {

// Without white space and line breaks at either end.
QString trimmed(const QString& text);
// Absent stays absent; otherwise trimmed, and absent when nothing is left.
std::optional<QString> normalized(const std::optional<QString>& text);
// Equality under canonical equivalence: both sides compared in their composed form.
bool canonicallyEqual(const QString& left, const QString& right);
// Order under canonical equivalence, scalar by scalar of the composed forms.
bool canonicallyLess(const QString& left, const QString& right);

// A provider's id of a site or workspace, trimmed: 1 to 1,024 bytes.
bool isUsableIdentifier(const QString& trimmedID);

// Case and accents folded away as pt_BR compares them (and full-width forms too, when asked),
// lower-cased and trimmed.
enum class Width { kept, folded };
QString folded(const QString& text, Width width = Width::kept);

} // namespace ExternalTaskText
