/*
 * Looks projects up by a typed name through resolvedProject, which must trim the text, ignore
 * letter case but not accents, and give null when there is no name to match.
 */
#include "Commands/CaptureTaskCommands.h"
#include "Model/Projects/Project.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

const QDateTime captureNow = QDateTime(QDate(2026, 6, 10), QTime(14, 0), Qt::UTC);

Project* projectNamed(TestSupport::TestStore& store, const QString& name)
{
    return TestSupport::TestRecords(store, captureNow).project(name);
}

} // namespace

TEST(CaptureTaskCommands, ProjectsAreFoundByNameLetterCaseIgnored)
{
    TestSupport::TestStore store;
    auto* first = projectNamed(store, QStringLiteral("Casa"));
    auto* second = projectNamed(store, QStringLiteral("CASA"));
    auto* accented = projectNamed(store, QStringLiteral("Éden"));
    const QList<Project*> projects{first, second, accented};
    // Two projects match here once case is ignored, and the one earlier in the list wins. Swapping
    // first and second in the list would change the expected result.
    EXPECT_EQ(resolvedProject(QStringLiteral("  casa \n"), projects), first);
    EXPECT_EQ(resolvedProject(QStringLiteral("éDEN"), projects), accented);
    EXPECT_EQ(resolvedProject(QStringLiteral("Eden"), projects), nullptr) << "accents count";
    EXPECT_EQ(resolvedProject(QStringLiteral("  "), projects), nullptr);
    EXPECT_EQ(resolvedProject(std::nullopt, projects), nullptr);
}
