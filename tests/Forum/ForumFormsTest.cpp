/*
 * Checks the composer, comment and report forms as plain objects, with no widget, model or
 * backend. Each takes the text as typed, says whether it can be sent and, if not, why, and hands
 * out trimmed text when sending starts. For the composer and the comment, saveFinished then
 * reports the outcome, and a failed attempt leaves the form ready to be sent again under the same
 * key.
 */
#include "Forum/ForumCommentEditorForm.h"
#include "Forum/ForumComposerDraft.h"
#include "Forum/ForumReportForm.h"
#include "ForumRecords.h"

#include <gtest/gtest.h>

using namespace ForumTesting;

namespace {

QString letters(int count, QChar letter = u'a')
{
    return QString(count, letter);
}

TEST(ForumFormsTest, TheComposerEnablesPublishingOnTheTrimmedTextsAndCountsThemAsTyped)
{
    ForumComposerDraft fresh;
    EXPECT_EQ(fresh.heading(), QStringLiteral("Novo feedback"));
    EXPECT_EQ(fresh.draft().category, ForumCategory::suggestion);
    EXPECT_EQ(fresh.titleCounter().text(), QStringLiteral("0/120"));
    EXPECT_EQ(fresh.bodyCounter().accessibleName(), QStringLiteral("0 de 5000 caracteres"));
    EXPECT_EQ(fresh.primaryTitle(), QStringLiteral("Publicar"));
    EXPECT_EQ(fresh.disabledReason(), QStringLiteral("Preencha o conteúdo necessário para enviar"));

    const QString body = letters(10);
    // Sending is decided on the trimmed title: "  abcd  " has 8 characters but only 4 count, one
    // short of the 5 needed. Titles pass at 120 and fail at 121, bodies at 5,000 and 5,001. The
    // title of flags and accents is 16 UTF-16 units long yet counts as five characters, just
    // enough.
    const struct {
        QString title;
        QString body;
        bool canSubmit;
        bool titleOver;
    } cases[] = {
        {QStringLiteral("  abcd  "), body, false, false},
        {letters(120), body, true, false},
        {letters(121), body, false, true},
        {QStringLiteral("Título"), letters(5000), true, false},
        {QStringLiteral("Título"), letters(5001), false, false},
        // One user-perceived character each: a flag and a letter with its accent.
        {QStringLiteral("🇧🇷e\u0301🇧🇷e\u0301🇧🇷"), body, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.left(12).toStdString());
        ForumComposerDraft form;
        form.setTitle(c.title);
        form.setBody(c.body);
        EXPECT_EQ(form.canSubmit(), c.canSubmit);
        EXPECT_EQ(form.titleCounter().isOverLimit(), c.titleOver);
    }
    ForumComposerDraft spaced;
    spaced.setTitle(QStringLiteral("  abcd  "));
    EXPECT_EQ(spaced.titleCounter().count, 8);
}

TEST(ForumFormsTest, TheComposerFollowsTheCategoryAndTheEditedPost)
{
    ForumComposerDraft form;
    form.setCategory(ForumCategory::bug);
    EXPECT_EQ(form.sectionHeader(), QStringLiteral("Relato privado de bug"));
    EXPECT_TRUE(form.showsPrivateNotice());
    EXPECT_EQ(form.primaryTitle(), QStringLiteral("Enviar bug"));

    ForumPost edited = post(QStringLiteral("Relato"), ForumCategory::bug);
    edited.macOSVersion = QStringLiteral("Debian 13");
    ForumComposerDraft editing(edited);
    EXPECT_EQ(editing.heading(), QStringLiteral("Editar feedback"));
    EXPECT_TRUE(editing.categoryIsLocked());
    // Sharing is on although the post carries only a system version; the app version is still
    // absent.
    EXPECT_TRUE(editing.draft().sharesAppVersion);
    EXPECT_FALSE(editing.draft().appVersion);
    // A null string removes the version, while a string of blanks stays in the draft as typed.
    editing.setMacOSVersion(QString());
    EXPECT_FALSE(editing.draft().macOSVersion);
    editing.setAppVersion(QStringLiteral("  "));
    EXPECT_EQ(editing.draft().appVersion, QStringLiteral("  "));

    ForumComposerDraft publicEdit(post(QStringLiteral("Ideia")));
    EXPECT_FALSE(publicEdit.categoryIsLocked());
    EXPECT_EQ(publicEdit.primaryTitle(), QStringLiteral("Salvar alterações"));
}

TEST(ForumFormsTest, EachFormSendsTheTextItCheckedAndRepeatsItsKeyOnRetry)
{
    ForumComposerDraft composer;
    // The title carries a control character, U+0007, which is removed along with the spaces at
    // both ends.
    composer.setTitle(QStringLiteral("  Um título\u0007  "));
    composer.setBody(QStringLiteral("\n  Um corpo longo o bastante.  \n"));
    const auto first = composer.startSubmitting();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, QStringLiteral("Um título"));
    EXPECT_EQ(first->body, QStringLiteral("Um corpo longo o bastante."));
    EXPECT_EQ(composer.disabledReason(), QStringLiteral("Aguarde o envio terminar"));
    composer.saveFinished(false);
    EXPECT_EQ(composer.validationMessage(),
              QStringLiteral("Não foi possível salvar. Revise o aviso exibido no Fórum."));
    // The key must survive the failure: if the first attempt did reach the backend, a repeat under
    // the same key can be recognised as the same submission. The new start also clears the old
    // message.
    const auto retry = composer.startSubmitting();
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->idempotencyKey, first->idempotencyKey);
    EXPECT_FALSE(composer.validationMessage());

    ForumCommentEditorForm comment(QStringLiteral(" ok "));
    EXPECT_TRUE(comment.canSubmit());
    EXPECT_EQ(comment.startSaving(), QStringLiteral("ok"));
    const QUuid key = comment.idempotencyKey();
    comment.saveFinished(false);
    EXPECT_EQ(comment.errorMessage(), QStringLiteral("Não foi possível salvar o comentário."));
    EXPECT_EQ(comment.idempotencyKey(), key);
    // Another form stands for another comment, so it must not share the key.
    EXPECT_NE(ForumCommentEditorForm().idempotencyKey(), key);

    ForumReportForm report;
    EXPECT_EQ(report.draft().reason, ForumReportReason::other);
    report.setDetails(QStringLiteral("  spam repetido \u0007 "));
    const auto sent = report.startSending();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->details, QStringLiteral("spam repetido"));
    EXPECT_EQ(sent->idempotencyKey, report.draft().idempotencyKey);
}

TEST(ForumFormsTest, TheFormsRefuseWhatTheirLimitsAndThePolicyRefuse)
{
    ForumComposerDraft composer;
    composer.setTitle(QStringLiteral("Oi"));
    composer.setBody(letters(20));
    // A refused start returns nothing, leaves a message and does not enter the saving state, so
    // the text can be corrected. "Oi" has 2 of the 5 characters needed.
    EXPECT_FALSE(composer.startSubmitting());
    EXPECT_EQ(composer.validationMessage(),
              QStringLiteral("O título precisa ter pelo menos 5 caracteres."));
    EXPECT_FALSE(composer.isSaving());

    // The counter and the decision use different lengths. The last row types 1,995 letters and 10
    // spaces: 2,005 is over the 2,000 limit on the counter, but the trimmed 1,995 may be sent, so
    // both flags are true.
    const struct {
        QString text;
        bool canSubmit;
        bool over;
    } comments[] = {
        {QStringLiteral("a"), false, false},
        {QStringLiteral(" \n "), false, false},
        {letters(2000), true, false},
        {letters(2001), false, true},
        {letters(1995) + QString(10, u' '), true, true},
    };
    for (const auto& c : comments) {
        SCOPED_TRACE(c.text.size());
        ForumCommentEditorForm form(c.text);
        EXPECT_EQ(form.canSubmit(), c.canSubmit);
        EXPECT_EQ(form.counter().isOverLimit(), c.over);
        if (!c.canSubmit) {
            EXPECT_EQ(form.disabledReason(),
                      QStringLiteral("Preencha o conteúdo necessário para salvar"));
        }
    }

    // For a report the length as typed decides: 790 letters and 20 spaces make 810, over the limit
    // of 800, although trimming would leave 790. Empty details are accepted.
    const struct {
        QString details;
        bool canSend;
    } reports[] = {
        {QString(), true},
        {letters(800), true},
        {letters(801), false},
        {letters(790) + QString(20, u' '), false},
    };
    for (const auto& c : reports) {
        SCOPED_TRACE(c.details.size());
        ForumReportForm form;
        form.setDetails(c.details);
        EXPECT_EQ(form.canSend(), c.canSend);
        if (!c.canSend) {
            EXPECT_EQ(form.disabledReason(),
                      QStringLiteral("Reduza os detalhes para enviar a denúncia"));
        }
    }
}

} // namespace
