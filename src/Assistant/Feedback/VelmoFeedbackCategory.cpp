/*
 * Lists the categories and maps them to and from their stored text. Reading back searches the same
 * list and names that writing uses, so the two directions cannot drift apart.
 */
#include "Assistant/Feedback/VelmoFeedbackCategory.h"

namespace Assistant::VelmoFeedbackCategories {

const QList<VelmoFeedbackCategory>& all()
{
    // Built on first use and kept for the life of the process, so the returned reference stays
    // valid.
    static const QList<VelmoFeedbackCategory> cases = {VelmoFeedbackCategory::clarity,
                                                       VelmoFeedbackCategory::accuracy,
                                                       VelmoFeedbackCategory::tone,
                                                       VelmoFeedbackCategory::evidence,
                                                       VelmoFeedbackCategory::productExperience,
                                                       VelmoFeedbackCategory::other};
    return cases;
}

QString rawValue(VelmoFeedbackCategory category)
{
    switch (category) {
    case VelmoFeedbackCategory::clarity:
        return QStringLiteral("clarity");
    case VelmoFeedbackCategory::accuracy:
        return QStringLiteral("accuracy");
    case VelmoFeedbackCategory::tone:
        return QStringLiteral("tone");
    case VelmoFeedbackCategory::evidence:
        return QStringLiteral("evidence");
    case VelmoFeedbackCategory::productExperience:
        return QStringLiteral("productExperience");
    case VelmoFeedbackCategory::other:
        return QStringLiteral("other");
    }
    // Reached only by a value outside the enum, for instance one made by a cast.
    return {};
}

std::optional<VelmoFeedbackCategory> fromRaw(const QString& raw)
{
    // "tone" gives its category and "Tone" gives none. A category missing from all() could be
    // written but not read back.
    for (const VelmoFeedbackCategory category : all())
        if (rawValue(category) == raw)
            return category;
    return std::nullopt;
}

} // namespace Assistant::VelmoFeedbackCategories
