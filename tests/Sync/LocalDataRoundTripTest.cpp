#include "RichStore.h"
#include "Sync/LocalDataExport.h"
#include "Sync/LocalDataImport.h"
#include "Sync/LocalDataJson.h"

#include <gtest/gtest.h>

using namespace LocalDataTransfer;

namespace {

const QDateTime t0 = QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC);

QString exportedText(TestSupport::TestStore& store)
{
    auto records = LocalDataRecords::fetch(store.context());
    EXPECT_TRUE(records.ok());
    auto text = encodeJSON(makeDocument(records.value(), t0.addDays(10)));
    EXPECT_TRUE(text.ok());
    return text.ok() ? text.value() : QString();
}

} // namespace

TEST(LocalDataRoundTripTest, aRichStoreComesBackWholeInAnEmptyStore)
{
    TestSupport::TestStore source;
    SyncTestSupport::fillRichStore(source, t0);
    ASSERT_TRUE(source.context().save().ok());
    const QString text = exportedText(source);
    EXPECT_EQ(exportedText(source), text) << "two encodings give the same bytes";

    auto document = decodeJSON(text);
    ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
    TestSupport::TestStore target;
    const ImportSummary summary =
        importDocument(document.value(), LocalDataRecords{}, target.context(), t0.addDays(20));
    EXPECT_EQ(summary, (ImportSummary{2, 0, 1, 0, 1, 0, 2, 0, 2, 0, 1, 0, 1, 0}));
    ASSERT_TRUE(target.context().save().ok());

    EXPECT_EQ(exportedText(target), text);
}
