// The inbox of a window: the page for its Inbox destination and the detail of the message
// selected in it. The page reaches the mail services through the process's connected services
// (the keyring through the credentials' worker, the sign-ins for fresh tokens, the transport).
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Inbox/Widgets/EmailTaskReviewSheet.h"
#include "Integrations/Google/GmailClient.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Screens/Widgets/LeavingDetails.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <memory>

class AccountMailAccess;
class ConnectedServices;
class EmailDetailModel;
class EmailDetailView;
class InboxSummaryDetailView;
class EmailTaskReviewModel;
class InboxBriefingSheet;
struct InboxMessage;
class InboxPageModel;
class InboxView;
class ScreenHost;
struct ProcessFlags;
namespace Platform {
class UserDefaults;
}

// Where the mail services answer; the real ones unless a test points them elsewhere.
struct InboxMailEndpoints {
    QUrl gmailApiBase = GmailClient::defaultApiBase();
    MicrosoftEndpoints microsoft{};
};

class InboxScreenProvider final : public QObject, public ScreenProvider {
public:
    // `taskCreator` makes the task of a reviewed e-mail.
    InboxScreenProvider(ScreenHost& host, const ProcessFlags& flags, ConnectedServices& services,
                        Platform::UserDefaults& defaults, TaskCreator& taskCreator,
                        std::optional<Assistant::VelmoSkillContext> assistant = std::nullopt,
                        InboxMailEndpoints endpoints = {}, QObject* parent = nullptr);
    ~InboxScreenProvider() override;

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;
    QList<DetailKind> detailKinds() const override;
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    // Null until the page was made.
    InboxView* view() const;
    InboxPageModel* model() const { return m_model.get(); }
    EmailDetailView* detailView() const;
    // Null while no summary is shown.
    InboxSummaryDetailView* summaryView() const;

    // Null while no review is open.
    EmailTaskReviewSheet* reviewSheet() const;
    // Null while the bulletin is not open.
    InboxBriefingSheet* briefingSheet() const;

private:
    void selectionChanged();
    void summaryChanged();
    QWidget* messageDetail();
    QWidget* summaryDetail();
    void leaveMessageDetail();
    void dropMessageDetail();
    void dropSummaryDetail();
    // "Criar tarefa" of a row or of the detail.
    void openTaskReview(const InboxMessage& message);
    // "Boletim": every loaded message, whatever the filters.
    void openBriefing();

    ScreenHost& m_host;
    const ProcessFlags& m_flags;
    ConnectedServices& m_services;
    Platform::UserDefaults& m_defaults;
    TaskCreator& m_taskCreator;
    std::optional<Assistant::VelmoSkillContext> m_assistant;
    InboxMailEndpoints m_endpoints;
    std::unique_ptr<AccountMailAccess> m_access;
    std::unique_ptr<InboxPageModel> m_model;
    QPointer<InboxView> m_view;
    std::unique_ptr<EmailDetailModel> m_detailModel;
    QPointer<EmailDetailView> m_detailView;
    QPointer<InboxSummaryDetailView> m_summaryView;
    std::unique_ptr<EmailTaskReviewModel> m_reviewModel;
    QPointer<EmailTaskReviewSheet> m_reviewSheet;
    QPointer<InboxBriefingSheet> m_briefingSheet;
    LeavingDetails m_leaving;
};
