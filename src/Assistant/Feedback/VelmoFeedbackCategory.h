// What an improvement idea is about, stored by its raw value; the editor offers the cases in
// this order.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Assistant {

enum class VelmoFeedbackCategory { clarity, accuracy, tone, evidence, productExperience, other };

namespace VelmoFeedbackCategories {

const QList<VelmoFeedbackCategory>& all();
QString rawValue(VelmoFeedbackCategory category);
// Exact and case-sensitive; none for any other text.
std::optional<VelmoFeedbackCategory> fromRaw(const QString& raw);

} // namespace VelmoFeedbackCategories
} // namespace Assistant
