#include "Assistant/Feedback/VelmoFeedbackCandidate.h"
#include "Platform/Core/Result.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

using namespace Assistant;

namespace {

QJsonObject writtenCandidate()
{
    VelmoFeedbackCandidate candidate = VelmoFeedbackCandidate::queued(
        {QStringLiteral("Ideia geral"), QStringLiteral("Revisar as instrucoes."),
         VelmoFeedbackCategory::clarity, VelmoFeedbackDetectionMethod::foundationModels},
        QDateTime(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC));
    candidate.reviewedAt = QDateTime(QDate(2026, 10, 2), QTime(9, 0), Qt::UTC);
    return candidate.toJson();
}

// A number a hand or another program put in the file is refused by its key before it becomes an
// integer or a date: huge, infinite, negative past any date or fractional where a whole one
// belongs. The numbers that fit read as written.
TEST(VelmoFeedbackCandidateTest, ANumberOutOfItsRangeIsRefusedByItsKeyAndNeverConverted)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* key;
        double value;
        bool read;
    } cases[] = {
        {"schemaVersion", 1, true},
        {"schemaVersion", 9.0e15, true},
        {"schemaVersion", 1.9223372036854775807e19, false},
        {"schemaVersion", 1e16, false},
        {"schemaVersion", -1e300, false},
        {"schemaVersion", 1.5, false},
        {"detectedAt", 1.7e12, true},
        {"detectedAt", -1.7e12, true},
        {"detectedAt", 1e300, false},
        {"detectedAt", -1e300, false},
        {"detectedAt", 9.3e18, false},
        {"reviewedAt", 1e19, false},
        {"reviewedAt", -infinity, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.value));
        QJsonObject object = writtenCandidate();
        object.insert(QLatin1String(row.key), row.value);
        const auto read = VelmoFeedbackCandidate::fromJson(object);
        ASSERT_EQ(read.ok(), row.read);
        if (!row.read)
            EXPECT_EQ(read.error(),
                      VelmoFeedbackCaptureError::undecodable(
                          QStringLiteral("valor invalido em %1").arg(QLatin1String(row.key))));
    }
    const auto whole = VelmoFeedbackCandidate::fromJson(writtenCandidate());
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole->detectedAt, QDateTime(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC));
}

} // namespace
