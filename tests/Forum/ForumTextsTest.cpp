#include "Forum/ForumBreakableText.h"
#include "Forum/ForumCommunityRules.h"
#include "Forum/ForumPostActions.h"
#include "Forum/ForumPostCardText.h"
#include "Forum/ForumRelativeTime.h"
#include "Forum/ForumRichTextLinks.h"
#include "ForumRecords.h"
#include "Platform/Core/ProcessFlags.h"

#include <gtest/gtest.h>

using namespace ForumTesting;
using Action = ForumActionRow::Action;

namespace {

TEST(ForumTextsTest, TheLinkFinderLinksOnlyWhatThePolicyAccepts)
{
    const QString text =
        QStringLiteral("Veja https://exemplo.com.br/ajuda?x=1, docs.exemplo.org/guia e fale com "
                       "suporte@exemplo.com. Não: http://exemplo.com, https://localhost/x, "
                       "https://ana:senha@exemplo.com e https://192.168.0.1/painel.");
    QStringList found;
    for (const ForumRichTextLinks::Link& link : ForumRichTextLinks::find(text))
        found << text.mid(link.start, link.length) + QStringLiteral(" → ") + link.url.toString();
    EXPECT_EQ(found, (QStringList{
                         QStringLiteral("https://exemplo.com.br/ajuda?x=1 → "
                                        "https://exemplo.com.br/ajuda?x=1"),
                         QStringLiteral("docs.exemplo.org/guia → https://docs.exemplo.org/guia"),
                         QStringLiteral("suporte@exemplo.com → mailto:suporte@exemplo.com"),
                     }));
    const QString html = ForumRichTextLinks::html(QStringLiteral("<b> exemplo.com"), true,
                                                  QStringLiteral("#112233"));
    EXPECT_TRUE(html.startsWith(QStringLiteral("&lt;b&gt; <a href=\"https://exemplo.com\"")));
    EXPECT_FALSE(ForumRichTextLinks::html(QStringLiteral("exemplo.com"), false, {}).contains(u'<'));
}

TEST(ForumTextsTest, AClickOpensNothingUnderIsolationOrWhenThePolicyRefuses)
{
    int opened = 0;
    const auto open = [&](const QUrl&) { return ++opened > 0; };
    ProcessFlags isolated;
    isolated.isRunningForTests = true;
    EXPECT_FALSE(
        ForumRichTextLinks::open(QUrl(QStringLiteral("https://exemplo.com")), isolated, open));
    EXPECT_FALSE(ForumRichTextLinks::open(QUrl(QStringLiteral("http://exemplo.com")), {}, open));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(ForumRichTextLinks::open(QUrl(QStringLiteral("https://exemplo.com")), {}, open));
    EXPECT_EQ(opened, 1);
}

TEST(ForumTextsTest, RelativeTimesSayHowLongAgoAndWhenTheyChangeNext)
{
    // A local morning: the date a week later is the same local day in every zone.
    const QDateTime at(QDate(2026, 10, 1), QTime(9, 0));
    const struct {
        qint64 elapsed;
        const char* text;
        std::optional<qint64> next;
    } cases[] = {
        {0, "agora", 60},
        {59, "agora", 60},
        {60, "há 1 min", 120},
        {3599, "há 59 min", 3600},
        {3600, "há 1 h", 7200},
        {86399, "há 23 h", 86400},
        {86400, "há 1 dia", 172800},
        {172800, "há 2 dias", 259200},
        {7 * 86400, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        const QDateTime now = at.addSecs(c.elapsed);
        if (c.text)
            EXPECT_EQ(ForumRelativeTime::text(at, now), QString::fromUtf8(c.text));
        else
            EXPECT_EQ(ForumRelativeTime::text(at, now), QStringLiteral("01/10/2026"));
        EXPECT_EQ(ForumRelativeTime::nextChange(at, now),
                  c.next ? std::optional(at.addSecs(*c.next)) : std::nullopt);
    }
}

TEST(ForumTextsTest, TheRulesLinkToThePagesOfAPlainHttpsSiteOnly)
{
    EXPECT_EQ(ForumCommunityRules::rules().size(), 8);
    const auto links = ForumCommunityRules::linksOf(QStringLiteral("https://orv.example/"));
    ASSERT_TRUE(links);
    EXPECT_EQ(links->contact, QUrl(QStringLiteral("https://orv.example/contato")));
    EXPECT_EQ(links->rules, QUrl(QStringLiteral("https://orv.example/regras")));
    EXPECT_EQ(links->notice, QUrl(QStringLiteral("https://orv.example/aviso-forum")));
    EXPECT_EQ(links->contactText, QStringLiteral("orv.example/contato"));
    for (const char* refused : {"", "http://orv.example", "https://orv.example/x",
                                "https://a@orv.example", "https://orv.example:8443", "orv.example"})
        EXPECT_FALSE(ForumCommunityRules::linksOf(QString::fromUtf8(refused))) << refused;
    // A plain build names no site.
    EXPECT_FALSE(ForumCommunityRules::buildLinks());
}

TEST(ForumTextsTest, TheActionsMenuOffersWhatTheFlagsAllow)
{
    const struct {
        const char* name;
        ForumPostActionFlags flags;
        std::vector<Action> rows;
    } cases[] = {
        {"own, editable", {true, true, true, false, false}, {Action::edit, Action::remove}},
        {"own, window closed",
         {true, false, true, false, false},
         {Action::expiredEdit, Action::remove}},
        {"own, not deletable", {true, true, false, false, false}, {}},
        {"other, report and block",
         {false, false, false, true, true},
         {Action::report, Action::block}},
        {"other, nothing", {false, false, false, false, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Action> rows;
        for (const ForumActionRow& row : ForumPostActions::rows(c.flags))
            rows.push_back(row.action);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(ForumTextsTest, ACardSpeaksItsStateAndItsCommentCount)
{
    ForumPost removed = post(QStringLiteral("Removida"), ForumCategory::praise);
    removed.status = ForumPostStatus::removedByModeration;
    EXPECT_EQ(ForumPostCardText::accessibilityValue(removed),
              QStringLiteral("Elogio, Ana Souza, Conteúdo moderado, Conteúdo excluído"));
    ForumPost locked = post(QStringLiteral("Trancada"));
    locked.status = ForumPostStatus::locked;
    EXPECT_EQ(ForumPostCardText::accessibilityValue(locked),
              QStringLiteral("Sugestão, Ana Souza, Comentários bloqueados"));
    EXPECT_EQ(ForumPostCardText::commentCountName(1), QStringLiteral("1 comentário"));
    EXPECT_EQ(ForumPostCardText::commentCountName(0), QStringLiteral("0 comentários"));
    EXPECT_EQ(ForumPostCardText::commentCountName(12), QStringLiteral("12 comentários"));
}

} // namespace

TEST(ForumBreakableText, OnlyLongRunsBreakAndNeverInsideACharacter)
{
    const QChar zwsp(0x200B);
    const QString hash =
        QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");
    const QString accented = QStringLiteral("e\u0301"); // é as a letter and its accent
    struct Case {
        QString text;
        qsizetype breaks;
    };
    for (const auto& [text, breaks] : {
             Case{QStringLiteral("Parabéns pela inconstitucionalidade de tudo"), 0},
             Case{QStringLiteral("https://orv.example/um/caminho/com/partes/curtas"), 0},
             Case{QStringLiteral("sha256 do arquivo: ") + hash, 63},
             Case{QStringLiteral("inconstitucionalissimamente, sim"), 0},
             Case{QStringLiteral("x") + family.repeated(40), 40},
             Case{accented.repeated(40), 39},
         }) {
        const QString shown = ForumBreakableText::breakableAnywhere(text);
        EXPECT_EQ(shown.count(zwsp), breaks) << text.toStdString();
        EXPECT_EQ(QString(shown).remove(zwsp), text) << "nothing else changes";
    }
}
