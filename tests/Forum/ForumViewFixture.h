// A feed view over the fake repository, shown offscreen in one appearance and width, with the
// screen's time on a manual clock and stepped timers; and the helpers its suites share.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeForumRepository.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/Widgets/ForumMoreActionsMenu.h"
#include "Forum/Widgets/ForumView.h"
#include "ForumRecords.h"
#include "ForumTestSession.h"
#include "Platform/Core/Clock.h"
#include "SteppedTimers.h"

#include "ScreenRenders.h"
#include "WindowWait.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace ForumTesting {

inline void settle()
{
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Buttons ease into a new state (a reaction enabled once the session allows it); a picture
// shows where they settle.
inline void settleButtons(QWidget& within)
{
    for (DesignSystem::StyledButton* button : within.findChildren<DesignSystem::StyledButton*>())
        button->finishAnimations();
}

// The rows of an actions menu built afresh, a disabled one marked " (off)".
inline QStringList menuRows(ForumMoreActionsMenu& menu)
{
    menu.rebuild();
    QStringList rows;
    for (QAction* action : menu.menu()->actions())
        rows << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return rows;
}

template <class Button = QAbstractButton> Button* buttonTitled(QWidget& within, const QString& text)
{
    for (Button* button : within.findChildren<Button*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

class ForumViewFixture : public ::testing::Test {
protected:
    ForumView& show(DesignSystem::ColorScheme scheme = DesignSystem::ColorScheme::light,
                    int width = 1024)
    {
        view = std::make_unique<ForumView>(screen);
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 900);
        view->show();
        EXPECT_TRUE(TestSupport::waitForExposed(view.get()));
        settle();
        return *view;
    }
    // Answers the reload in flight with `session` and a first page of `posts`.
    void answerReload(const ForumSession& session, std::vector<ForumPost> posts,
                      std::optional<QString> cursor = std::nullopt)
    {
        repository.answer(QStringLiteral("currentSession"), session);
        repository.answer(QStringLiteral("fetchPosts"), page(std::move(posts), cursor));
        settle();
    }
    ForumPost ownPost(const QString& title) const
    {
        return post(title, ForumCategory::suggestion,
                    {member.id, member.displayName, ForumRole::member, std::nullopt});
    }

    Platform::ManualClock clock{created.addSecs(3600)};
    TestSupport::SteppedTimers timers;
    FakeForumRepository repository;
    ForumPresentationModel model{repository, clock};
    TestForumSession session{repository};
    ForumFeedScreen screen{model, clock, timers, &session, session.signIn()};
    ForumProfile member = profile();
    std::unique_ptr<ForumView> view;
};

} // namespace ForumTesting
