/*
 * Checks how a configured address becomes a resolution, which URLs pass validation with and
 * without plain http to this machine, and what the build itself reports. The first two tests walk
 * through tables of inputs and the last looks at fixed values. They share no state and can run in
 * any order.
 */
#include "Integrations/Backend/ForumBackendConfiguration.h"

#include <gtest/gtest.h>

using namespace ForumBackendConfiguration;

TEST(ForumBackendConfigurationTest, TheBuildsValueResolvesOnlyToAnHttpsAddressWithoutExtras)
{
    const QString https = QStringLiteral("https://forum.example.com/api/");
    // Separates two kinds of failure: a missing or blank value counts as not configured, while
    // text that is present but unacceptable is invalid and names its source. A bare '?' or '#' is
    // refused too, although nothing follows it.
    const struct {
        const char* name;
        std::optional<QString> value;
        Resolution expected;
    } rows[] = {
        {"absent", std::nullopt, Resolution::notConfigured()},
        {"empty", QString(), Resolution::notConfigured()},
        {"spaces and newlines", QStringLiteral("  \n\t "), Resolution::notConfigured()},
        {"https with spaces around", QStringLiteral("  ") + https + QStringLiteral("\n"),
         Resolution::configured(QUrl(https), Source::infoPlist)},
        {"scheme in capitals", QStringLiteral("HTTPS://forum.example.com"),
         Resolution::configured(QUrl(QStringLiteral("HTTPS://forum.example.com")),
                                Source::infoPlist)},
        {"http to localhost", QStringLiteral("http://localhost:8787"),
         Resolution::invalid(Source::infoPlist)},
        {"http to 127.0.0.1", QStringLiteral("http://127.0.0.1:8787"),
         Resolution::invalid(Source::infoPlist)},
        {"http to [::1]", QStringLiteral("http://[::1]:8787"),
         Resolution::invalid(Source::infoPlist)},
        {"user", QStringLiteral("https://ana@forum.example.com"),
         Resolution::invalid(Source::infoPlist)},
        {"user and password", QStringLiteral("https://ana:x@forum.example.com"),
         Resolution::invalid(Source::infoPlist)},
        {"empty query", QStringLiteral("https://forum.example.com/?"),
         Resolution::invalid(Source::infoPlist)},
        {"query", QStringLiteral("https://forum.example.com/?a=1"),
         Resolution::invalid(Source::infoPlist)},
        {"empty fragment", QStringLiteral("https://forum.example.com/#"),
         Resolution::invalid(Source::infoPlist)},
        {"another scheme", QStringLiteral("ftp://forum.example.com"),
         Resolution::invalid(Source::infoPlist)},
        {"no host", QStringLiteral("https:///api"), Resolution::invalid(Source::infoPlist)},
        {"unparseable", QStringLiteral("https://exa mple.com"),
         Resolution::invalid(Source::infoPlist)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The second address appears in no expected result, so a row fails if it is ever used in
        // place of the first, even where the first is blank.
        const Resolution resolved =
            resolve(row.value, QStringLiteral("https://elsewhere.example"), false);
        EXPECT_EQ(resolved, row.expected);
        // The URL can be read only from a configured resolution. Its text is compared as well, so
        // a lost path or trailing slash shows up in the message.
        if (resolved.isConfigured()) {
            EXPECT_EQ(resolved.configuredURL()->toString(),
                      row.expected.configuredURL()->toString());
        }
    }
}

TEST(ForumBackendConfigurationTest, PlainHttpIsAdmittedToThisMachineAloneAndOnlyWhereAllowed)
{
    const struct {
        const char* address;
        bool withLoopback;
        bool withoutLoopback;
    } rows[] = {
        {"https://forum.example.com:8443/api/", true, true},
        {"http://localhost:8787", true, false},
        {"http://127.0.0.1", true, false},
        {"http://[::1]:1", true, false},
        {"http://127.0.0.2", false, false},
        {"http://forum.example.com", false, false},
        {"http://localhost.example.com", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        const QUrl url(QString::fromLatin1(row.address));
        EXPECT_EQ(validated(url, true).has_value(), row.withLoopback);
        EXPECT_EQ(validated(url, false).has_value(), row.withoutLoopback);
        // Guards the dereference, as a refused address yields an empty optional. An accepted one
        // must come back unchanged.
        if (row.withLoopback) {
            EXPECT_EQ(validated(url, true)->toString(), url.toString());
        }
    }
    // The first test gets invalid for this same address; the last argument alone makes it
    // acceptable here.
    EXPECT_EQ(
        resolve(QStringLiteral("http://127.0.0.1:8787"), std::nullopt, false,
                LoopbackHTTP::admitted),
        Resolution::configured(QUrl(QStringLiteral("http://127.0.0.1:8787")), Source::infoPlist));
}

TEST(ForumBackendConfigurationTest, ThisBuildNamesNoBackendUnlessItWasConfigured)
{
    // The test build is configured without ORV_FORUM_API_BASE_URL.
    EXPECT_EQ(buildResolution(), Resolution::notConfigured());
    // Pins the text of each source, so renaming an enumerator must not change the string.
    EXPECT_EQ(rawValue(Source::infoPlist), QStringLiteral("infoPlist"));
    EXPECT_EQ(rawValue(Source::debugOverride), QStringLiteral("debugOverride"));
}
