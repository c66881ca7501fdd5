// The display titles of the rule and attribution enumerations, as every screen that shows or
// edits a rule or a segment's attribution names them.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/AttributionMethod.h"
#include "Model/Rules/MatchOperator.h"
#include "Model/Rules/RuleActionKind.h"

#include <QString>

QString matchOperatorTitle(MatchOperator matchOperator);
QString attributionMethodTitle(AttributionMethod method);
// A value between 0 and 1 with exactly two decimals in the user's locale (0,95 or 0.95).
QString twoDecimals(double value);
// Names ordered as a person reads them: by the locale, letter case ignored.
bool localizedCaseInsensitiveLess(const QString& a, const QString& b);
