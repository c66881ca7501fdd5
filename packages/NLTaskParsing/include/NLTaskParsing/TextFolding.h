// Folding of Portuguese text for comparison. Brazilian Portuguese has no special casing rules,
// so the locale-independent Unicode folding is the "pt_BR" one.
#pragma once

#include <QString>
#include <QStringView>

namespace NLTaskParsing {

// Full Unicode case folding, the one ICU's case-insensitive matching uses: «ß» folds to «ss».
QString foldCase(QStringView text);

// Case and accents both folded away: «Terça», «TERCA» and «terça» all give «terca».
QString foldCaseAndDiacritics(QStringView text);

} // namespace NLTaskParsing
