// What hostile or careless text does to the forum's layout: a hash in a comment, a run of 320
// hexadecimal digits in a post and a body of three megabytes, shown in the feed and the detail
// as a window of 1,024, 1,440 and 1,920 px draws them. Every control stays inside the window
// and the body is laid out a part at a time.
#include "DesignSystem/Controls/AppActionButton.h"
#include "Forum/ForumLongText.h"
#include "Forum/Widgets/ForumCommentActionsMenu.h"
#include "Forum/Widgets/ForumCommentComposer.h"
#include "Forum/Widgets/ForumCommentRow.h"
#include "Forum/Widgets/ForumPostActionsMenu.h"
#include "Forum/Widgets/ForumPostCard.h"
#include "Forum/Widgets/ForumPostDetailContent.h"
#include "Forum/Widgets/ForumRichText.h"
#include "ForumPostDetailFixture.h"

#include <QCryptographicHash>

using namespace ForumTesting;
using DesignSystem::ColorScheme;

namespace {

QString hexRun(int length)
{
    QString run;
    for (int seed = 0; run.size() < length; ++seed)
        run += QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(seed), QCryptographicHash::Sha256).toHex());
    return run.left(length);
}

class ForumLongTextViewTest : public ForumPostDetailFixture {
protected:
    ForumPostDetailContent& content() const { return *detailView->content(); }
    // The widgets beyond the window's right edge, by name.
    QStringList outsideTheWindow(const std::vector<QWidget*>& controls) const
    {
        QStringList outside;
        for (QWidget* control : controls) {
            const QRect box(control->mapTo(split.get(), QPoint(0, 0)), control->size());
            if (box.right() >= split->width() || box.width() == 0)
                outside << control->accessibleName() + QStringLiteral(" at ") +
                               QString::number(box.right());
        }
        return outside;
    }
};

TEST_F(ForumLongTextViewTest, UnbrokenRunsBreakAnywhereAndKeepEveryControlInTheWindow)
{
    const QString sha256 = hexRun(64);
    sample.title = QStringLiteral("Checksum ") + hexRun(90);
    sample.body = QStringLiteral("Saída do comando: ") + hexRun(320) + QStringLiteral(" fim.");
    root.body = QStringLiteral("sha256 do arquivo: ") + sha256;
    showDetail();
    answerDetail(detail());
    for (const int width : {1024, 1440, 1920}) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            split->setPalette(DesignSystem::appPalette(scheme));
            split->resize(width, 900);
            settle();
            std::vector<QWidget*> controls{content().actionsMenu(),
                                           content().composer()->sendButton()};
            for (ForumCommentRow* row : content().rows())
                controls.push_back(row->actionsMenu());
            for (ForumPostCard* card : feed->cards())
                controls.push_back(card->actionsMenu());
            EXPECT_EQ(outsideTheWindow(controls).join(u'\n').toStdString(), "")
                << "at " << width << " px";
            settleButtons(*split);
            TestSupport::saveScreenRender(*split, QStringLiteral("forum-long-words"), scheme,
                                          width);
        }
    }
    // A screen reader still hears the words as written.
    ForumCommentRow* hashed = nullptr;
    for (ForumCommentRow* row : content().rows())
        if (row->comment().id == root.id)
            hashed = row;
    ASSERT_NE(hashed, nullptr);
    EXPECT_EQ(hashed->text()->accessibleName(), root.body);
}

TEST_F(ForumLongTextViewTest, AThreeMegabyteBodyIsShownAPartAtATime)
{
    // Inside the backend's bound of an answer: words, a few links and long runs.
    QString body;
    for (int paragraph = 0; body.size() < 3'000'000; ++paragraph)
        body += QStringLiteral("Parágrafo %1 com orv.example/p%1 e ").arg(paragraph) + hexRun(200) +
                QStringLiteral("\n\n");
    sample.body = body;
    sample.title = body; // a title from a hostile backend too
    showDetail(ColorScheme::light, 1440);
    answerDetail(detail());

    ForumRichText& shown = *content().body();
    const QString more =
        ForumLongText::moreText(ForumLongText::head(body, ForumLongText::step).size(), body.size());
    EXPECT_LT(shown.text().size(), 4 * ForumLongText::step) << "only the first part is laid out";
    EXPECT_TRUE(shown.text().contains(more.toHtmlEscaped()));
    EXPECT_TRUE(shown.accessibleName().endsWith(more));
    EXPECT_EQ(shown.focusPolicy(), Qt::StrongFocus) << "the next part is reached by keyboard";
    EXPECT_TRUE(
        outsideTheWindow({content().actionsMenu(), content().composer()->sendButton()}).isEmpty());
    settleButtons(*split);
    TestSupport::saveScreenRender(*split, QStringLiteral("forum-long-body"), ColorScheme::light,
                                  1440);

    // The link shows the next part, and the card's excerpt looks only at the start.
    const QString before = shown.accessibleName();
    emit shown.linkActivated(QStringLiteral("orv-forum:more"));
    EXPECT_GT(shown.accessibleName().size(), before.size() + ForumLongText::step / 2);
    EXPECT_LT(shown.text().size(), 8 * ForumLongText::step);
    for (ForumPostCard* card : feed->cards())
        EXPECT_LT(card->excerpt()->text().size(), 4 * ForumLongText::excerptSource);
    for (QLabel* label : split->findChildren<QLabel*>())
        EXPECT_LT(label->text().size(), 8 * ForumLongText::step) << "no label holds it all";
}

} // namespace
