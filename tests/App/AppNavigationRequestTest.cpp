/*
 * Fixes the JSON form of a navigation request: the exact bytes written, the variations accepted
 * when reading, and the documents refused with an error. Both tables share one request ID, so
 * expected documents can be spelled out in full.
 */
#include "App/Navigation/AppNavigationRequest.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

namespace {

// Parsed from lower case, while the written form below is upper case; the writer is what changes
// the case.
const QUuid requestID = QUuid::fromString(QStringLiteral("6f1c2a4e-93b0-4d5e-a1f7-0c2b3d4e5f60"));

} // namespace

// The comparison is byte for byte. A route is an object with its case as the key, and a task's ID
// sits under "_0". The slash is written as \/ while é stays as it is, so "task/é-1" becomes
// "task\/é-1".
TEST(AppNavigationRequest, IsWrittenInItsFixedForm)
{
    struct Case {
        AppNavigationRoute route;
        const char* json;
    };
    const QList<Case> cases{
        {AppNavigationRoute::today(),
         R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"today":{}}})"},
        {AppNavigationRoute::task(QStringLiteral("task/é-1")),
         R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"task":{"_0":"task\/é-1"}}})"},
        {AppNavigationRoute::quickCapture(),
         R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"quickCapture":{}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const AppNavigationRequest request{requestID, c.route};
        EXPECT_EQ(request.toJson(), QByteArray(c.json));
        // Reading the result back must give an equal request, so the escaped slash and the
        // upper-case ID lose nothing.
        const auto read = AppNavigationRequest::fromJson(request.toJson());
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value(), request);
    }
}

TEST(AppNavigationRequest, ReadsTheTolerantFormsAndRefusesTheRest)
{
    struct Case {
        const char* json;
        std::optional<AppNavigationRoute> route; // none: refused
    };
    // Accepted are another key order, a lower-case ID and unknown keys at any level; for a task,
    // "_0" counts and "id" is ignored. A route needs exactly one known case with an object as its
    // value, so today and task together are refused, as is "today":true. The ID must be a string
    // with hyphens and without braces, and the last document lacks its closing brace.
    const QList<Case> cases{
        {R"({"route":{"today":{}},"id":"6f1c2a4e-93b0-4d5e-a1f7-0c2b3d4e5f60"})",
         AppNavigationRoute::today()},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"today":{"x":1},"extra":1},"v":2})",
         AppNavigationRoute::today()},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"task":{"id":"a","_0":"b"}}})",
         AppNavigationRoute::task(QStringLiteral("b"))},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"today":{},"task":{"_0":"x"}}})",
         std::nullopt},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"extra":{}}})", std::nullopt},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"today":true}})", std::nullopt},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"task":{"id":"b"}}})",
         std::nullopt},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"task":{"_0":7}}})",
         std::nullopt},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":"today"})", std::nullopt},
        {R"({"id":"{6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60}","route":{"today":{}}})", std::nullopt},
        {R"({"id":"6F1C2A4E93B04D5EA1F70C2B3D4E5F60","route":{"today":{}}})", std::nullopt},
        {R"({"id":42,"route":{"today":{}}})", std::nullopt},
        {R"({"route":{"today":{}}})", std::nullopt},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60"})", std::nullopt},
        {R"([])", std::nullopt},
        {R"({"id":"6F1C2A4E-93B0-4D5E-A1F7-0C2B3D4E5F60","route":{"today":{}})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = AppNavigationRequest::fromJson(QByteArray(c.json));
        EXPECT_EQ(read.ok(), c.route.has_value());
        // Both sides are tested again because the EXPECT above does not stop the loop; without
        // this, a wrong outcome would read a value that is not there.
        if (read.ok() && c.route) {
            EXPECT_EQ(read->id, requestID);
            EXPECT_EQ(read->route, *c.route);
        }
        if (!read.ok()) {
            EXPECT_FALSE(read.error().message.isEmpty());
        }
    }
}

TEST(AppNavigationRequest, RoutesAreEqualByCaseAndTaskID)
{
    EXPECT_EQ(AppNavigationRoute::task(QStringLiteral("a")),
              AppNavigationRoute::task(QStringLiteral("a")));
    // Task IDs are compared with regard to case.
    EXPECT_NE(AppNavigationRoute::task(QStringLiteral("a")),
              AppNavigationRoute::task(QStringLiteral("A")));
    EXPECT_NE(AppNavigationRoute::today(), AppNavigationRoute::quickCapture());
    // Each call to make draws a new ID, so two requests for the same route can be told apart.
    EXPECT_NE(AppNavigationRequest::make(AppNavigationRoute::today()).id,
              AppNavigationRequest::make(AppNavigationRoute::today()).id);
}
