#include "Model/Projects/ProjectRepositoryDisplayName.h"
#include "InMemoryRecords.h"

#include <gtest/gtest.h>

TEST(ProjectRepositoryDisplayName, IsTheTrimmedNameOrElseTheNameOfTheRemote)
{
    struct Case {
        QString name;
        QString remote;
        QString expected;
    };
    const Case cases[] = {
        {"  ", "", "Repositório"},
        {" Site \n", "git@github.com:orv/app.git", "Site"},
        {"", " git@github.com:orv/app.git ", "app"},
        {"\t", "https://example.com/orv/velmo/", "velmo"},
    };
    TestSupport::InMemoryRecords records;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " | " + c.remote.toStdString());
        const auto* repository =
            records.make<ProjectRepository>({"", c.name, c.remote, 0, nullptr, {}, {}});
        EXPECT_EQ(displayName(*repository), c.expected);
    }
}
