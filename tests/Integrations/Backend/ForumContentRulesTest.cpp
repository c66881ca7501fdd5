/*
 * Fixes the rules for forum text, for the time an entry stays editable and for the links that may
 * be opened, without a client or a server. Text passes through three steps in order: it is
 * cleaned, the cleaned text is counted, and then it is searched for refused phrases. The policies
 * are called as plain functions that get their input as arguments, the current time included, so
 * the tests share no state and can run in any order.
 */
#include "Integrations/Backend/ForumContentPolicy.h"
#include "Integrations/Backend/ForumEditingPolicy.h"
#include "Integrations/Backend/ForumExternalLinkPolicy.h"
#include "Platform/Core/Result.h"

#include "TestTime.h"

#include <gtest/gtest.h>

using ForumErrorKind = ForumRepositoryError::Kind;

namespace {

// A body that passes, for the rows that test the title, so that a refusal there can only be the
// title's. The rows about the body's length use the six-letter title "Título" for the same reason.
const QString body = QStringLiteral("Um corpo com mais de dez caracteres.");

// Turns a result into one string, so that a row can hold either "ok" or the exact text shown to
// the user. The cleaned title and body are dropped and are not checked here.
std::string
outcome(const Platform::Result<std::pair<QString, QString>, ForumRepositoryError>& checked)
{
    return checked.ok() ? std::string("ok") : checked.error().description().toStdString();
}

} // namespace

TEST(ForumContentRulesTest, PostsAreCleanedThenCountedInCharactersThenCheckedForPhrases)
{
    const struct {
        const char* name;
        QString title;
        QString body;
        std::string expected;
    } rows[] = {
        {"title of 4", QStringLiteral("abcd"), body,
         "O título precisa ter pelo menos 5 caracteres."},
        {"title of 5", QStringLiteral("abcde"), body, "ok"},
        {"title of 120", QString(120, u'a'), body, "ok"},
        {"title of 121", QString(121, u'a'), body, "O título pode ter no máximo 120 caracteres."},
        {"three letters, a zero-width space and spaces", QStringLiteral("  a\u200Bbc  "), body,
         "O título precisa ter pelo menos 5 caracteres."},
        {"accented letters made of two scalars count once",
         QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301"), body, "ok"},
        {"body of 9", QStringLiteral("Título"), QString(9, u'x'),
         "A publicação precisa ter pelo menos 10 caracteres."},
        {"body of 5001", QStringLiteral("Título"), QString(5001, u'x'),
         "A publicação pode ter no máximo 5000 caracteres."},
        {"a phrase in capitals with accents", QStringLiteral("Sobre o ÓDIO CONTRA nós"), body,
         "O texto contém conteúdo incompatível com as regras da comunidade."},
        {"a phrase split between title and body", QStringLiteral("Eu digo: vou te"),
         QStringLiteral("matar o tempo com isso"),
         "O texto contém conteúdo incompatível com as regras da comunidade."},
        {"a phrase inside a longer word", QStringLiteral("Título"),
         QStringLiteral("ultramate-sena história"),
         "O texto contém conteúdo incompatível com as regras da comunidade."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(outcome(ForumContentPolicy::validatePost(row.title, row.body)), row.expected);
    }
}

TEST(ForumContentRulesTest, CleaningKeepsTabsAndLineFeedsAndDropsTheRest)
{
    // A carriage return with a line feed becomes a single line feed, and the breaks at both ends
    // are trimmed away, while the inner break and the tab stay.
    EXPECT_EQ(
        ForumContentPolicy::sanitizedPlainText(QStringLiteral("\n\nLinha 1\r\nLinha\t2\r\n\n")),
        QStringLiteral("Linha 1\nLinha\t2"));
    // The byte order mark, the soft hyphen, the joiner and the line separator vanish without a
    // space in their place, so the word closes up again.
    EXPECT_EQ(ForumContentPolicy::sanitizedPlainText(
                  QStringLiteral("\uFEFFsoft\u00ADhy\u200Dphen\u2028")),
              QStringLiteral("softhyphen"));
    // The joiner goes, so the family shows as its separate people.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // The count is in characters as a reader sees them. Each of these people takes two UTF-16
    // units, so the length of the string would give 6.
    EXPECT_EQ(ForumContentPolicy::characterCount(ForumContentPolicy::sanitizedPlainText(family)),
              3);

    // Comments follow the same order as posts: " a " is trimmed to one character before it is held
    // against the minimum of 2.
    EXPECT_EQ(ForumContentPolicy::validateComment(QStringLiteral(" a ")).error().description(),
              QStringLiteral("O comentário precisa ter pelo menos 2 caracteres."));
    EXPECT_EQ(ForumContentPolicy::validateComment(QString(2001, u'x')).error().description(),
              QStringLiteral("O comentário pode ter no máximo 2000 caracteres."));
    EXPECT_EQ(ForumContentPolicy::validateComment(QStringLiteral("EXPOR SEU ENDEREÇO")).error(),
              ForumRepositoryError::of(ForumErrorKind::contentRejected));
    EXPECT_EQ(ForumContentPolicy::validateComment(QStringLiteral(" ok ")).value(),
              QStringLiteral("ok"));

    // Blank details are a success with no value, neither an error nor an empty string, so callers
    // have to look at both levels.
    EXPECT_EQ(ForumContentPolicy::validateReportDetails(QStringLiteral("   ")).value(),
              std::nullopt);
    // Report details are not searched for phrases. The words that get a post refused pass here,
    // which lets a report quote what it is about.
    EXPECT_EQ(ForumContentPolicy::validateReportDetails(QStringLiteral("vou te matar")).value(),
              QStringLiteral("vou te matar"));
    EXPECT_EQ(ForumContentPolicy::validateReportDetails(QString(801, u'x')).error().description(),
              QStringLiteral("Os detalhes podem ter no máximo 800 caracteres."));
}

TEST(ForumContentRulesTest, EditWindowsCloseTwelveHoursAfterCreation)
{
    const QDateTime now = TestSupport::utc(2026, 10, 1, 12, 0);
    const QDateTime morning = TestSupport::utc(2026, 10, 1, 8, 0);
    const QDateTime lastNight = TestSupport::utc(2026, 10, 1, 1, 0);
    // Created exactly twelve hours before now, so its window ends at this very moment.
    const QDateTime closesNow = now.addSecs(-ForumEditingPolicy::editWindowSeconds);
    // The result is sorted, free of duplicates and holds future moments only. The entry of 01:00
    // closes at 13:00 and that of 08:00 at 20:00, listed once though given twice. The entry whose
    // window ends now is left out, as nothing about it will change later.
    EXPECT_EQ(ForumEditingPolicy::refreshDates({morning, lastNight, morning, closesNow}, now),
              (std::vector{lastNight.addSecs(43200), morning.addSecs(43200)}));
    EXPECT_TRUE(ForumEditingPolicy::refreshDates({}, now).empty());
    // The end of the window is exclusive: with one second left an entry can be edited, at twelve
    // hours sharp it no longer can.
    EXPECT_TRUE(ForumEditingPolicy::isEditable(closesNow.addSecs(1), now));
    EXPECT_FALSE(ForumEditingPolicy::isEditable(closesNow, now));
}

TEST(ForumContentRulesTest, OnlyHttpsLinksToPublicHostsAndPlainMailAddressesBecomeLinks)
{
    const struct {
        const char* link;
        bool accepted;
    } rows[] = {
        {"https://example.com/a?b=1#c", true},
        {"HTTPS://example.com:443/a", true},
        {"https://8.8.8.8/", true},
        {"https://172.32.0.1/", true},
        {"https://user@example.com/", false},
        {"https://user:pw@example.com/", false},
        {"https://example.com:8443/", false},
        {"http://example.com/", false},
        {"ftp://example.com/", false},
        {"javascript:alert(1)", false},
        {"https://localhost/", false},
        {"https://printer.local/", false},
        {"https://router.lan/", false},
        {"https://wiki.internal/", false},
        {"https://app.localhost/", false},
        {"https://[::1]/", false},
        {"https://[2001:db8::1]/", false},
        {"https://10.1.2.3/", false},
        {"https://172.20.0.1/", false},
        {"https://192.168.0.10/", false},
        {"https://169.254.1.1/", false},
        {"https://127.0.0.1/", false},
        {"https://0.1.2.3/", false},
        {"https://100.64.0.1/", false}, // carrier-grade NAT
        {"https://100.127.255.254/", false},
        {"https://224.0.0.1/", false},
        {"https://example.com./", false},
        {"https://0x7f.0.0.1/", false},
        {"https://example/", false},
        {"https://-example.com/", false},
        {"https://exa_mple.com/", false},
        {"https://010.1.1.1/", false},
        {"https://1.2.3/", false},
        {"https://127.1/", false},
        {"https://2130706433/", false},
        {"https://1.2.3.256/", false},
        {"mailto:ana@example.com", true},
        {"mailto:ana@example.com?subject=oi", false},
        {"mailto:ana@b@example.com", false},
        {"mailto:ana%20maria@example.com", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        const auto link = ForumExternalLinkPolicy::sanitized(QString::fromLatin1(row.link));
        // Acceptance alone is compared; the form in which an accepted link is returned is not
        // tested here.
        EXPECT_EQ(link.has_value(), row.accepted);
    }
}
