/*
 * Builds ownerless repositories from a name and a remote and checks the display name's fallbacks:
 * the trimmed name first, then the remote's last path segment, and "Repositório" when both are
 * blank, so "\t" with ".../orv/velmo/" gives "velmo".
 */
#include "Model/Projects/ProjectRepositoryDisplayName.h"
#include "Model/Projects/ProjectRepository.h"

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " | " + c.remote.toStdString());
        const ProjectRepository repository({"", c.name, c.remote, 0, nullptr, {}, {}});
        EXPECT_EQ(displayName(repository), c.expected);
    }
}
