// The stored text of a set of stable IDs (the rules applied to a segment, the tasks of an
// application's usage totals): a compact JSON array of strings in ascending order, with "/"
// written as "\/" so that the text matches what earlier versions stored byte for byte.
#pragma once

#include <QSet>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace StableIDSetText {

using IDs = QVarLengthArray<QStringView, 8>;

QString encode(const QSet<QString>& ids);
// The same for IDs in any order; one given more than once is written once.
QString encodeUnsorted(IDs ids);
// The set a stored text holds; any text that is not a JSON array of strings (the empty text
// included) reads as the empty set.
QSet<QString> decode(const QString& text);

} // namespace StableIDSetText
