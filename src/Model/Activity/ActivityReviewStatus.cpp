/*
 * Turns a review status into its Portuguese display label, giving an empty string for a value
 * outside the four declared cases.
 */
#include "Model/Activity/ActivityReviewStatus.h"

QString title(ActivityReviewStatus status)
{
    switch (status) {
    case ActivityReviewStatus::pending:
        return QStringLiteral("Pendente");
    case ActivityReviewStatus::needsReview:
        return QStringLiteral("Revisar");
    case ActivityReviewStatus::accepted:
        return QStringLiteral("Aceito");
    case ActivityReviewStatus::rejected:
        return QStringLiteral("Rejeitado");
    }
    return {};
}
