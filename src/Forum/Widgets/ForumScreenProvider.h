// The forum area's part in a window: the "Fórum" destination's page, over one presentation
// model per window with the account session's backend client, and the detail of the post
// selected in it. The feed loads and reloads as the page shows; a change of who is signed in
// reloads it. Another area may open a post by its id. Closing the detail column, or selecting
// something else, drops the open post.
#pragma once

#include "Forum/ForumPostOpening.h"
#include "Screens/Widgets/LeavingDetails.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class ForumAccountSession;
class ForumFeedScreen;
class ForumPostDetailScreen;
class ForumPostDetailView;
class ForumPresentationModel;
class ForumView;
class ScreenHost;
namespace Platform {
class Clock;
class Timers;
} // namespace Platform

class ForumScreenProvider final : public QObject, public ScreenProvider, public ForumPostOpening {
    Q_OBJECT

public:
    // `requestSignIn`: opens the window's sign-in sheet; none: sign-in is never offered.
    ForumScreenProvider(ScreenHost& host, ForumAccountSession& session,
                        std::function<void()> requestSignIn, const Platform::Clock& clock,
                        Platform::Timers& timers, QObject* parent = nullptr);
    ~ForumScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    // The page loads as it shows itself; a window state change asks nothing more of it.
    void showPage(const TaskFilter& destination) override;
    QList<DetailKind> detailKinds() const override;
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    // Another area opens a post: the window goes to the forum with that post in its detail
    // column, whose screen loads it, even before the forum's page was ever shown.
    void openPost(const QUuid& postID) override;

    ForumPresentationModel* model() const { return m_model.get(); }
    ForumFeedScreen* screen() const { return m_screen.get(); }
    // Null until the page was made.
    ForumView* view() const;
    // Null while no post is open.
    ForumPostDetailView* detailView() const;

private:
    void makeScreen();
    void selectionChanged();
    void discardDetail();

    ScreenHost& m_host;
    ForumAccountSession& m_session;
    std::function<void()> m_requestSignIn;
    const Platform::Clock& m_clock;
    Platform::Timers& m_timers;
    std::unique_ptr<ForumPresentationModel> m_model;
    std::unique_ptr<ForumFeedScreen> m_screen;
    QPointer<ForumView> m_view;
    QPointer<ForumPostDetailScreen> m_detailScreen;
    QPointer<ForumPostDetailView> m_detailView;
    LeavingDetails m_leaving;
};
