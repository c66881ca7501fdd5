// The detail column of one inbox message: sender and subject, the facts, the content (the
// snippet until the body is fetched), the reply editor of a Gmail message and the row of
// actions, drawn from its detail model. It is made afresh for every message.
#pragma once

#include <QPointer>
#include <QWidget>

class EmailDetailModel;
class QLabel;
class QMessageBox;
class QPlainTextEdit;
namespace DesignSystem {
class AppActionButton;
class ReadingTextView;
class ToastMessage;
} // namespace DesignSystem

class EmailDetailView final : public QWidget {
public:
    EmailDetailView(EmailDetailModel& model, std::function<void()> requestTaskReview,
                    QWidget* parent = nullptr);

    EmailDetailModel& model() const { return m_model; }

private:
    void refresh();
    void confirmUnsubscribe();

    EmailDetailModel& m_model;
    DesignSystem::ReadingTextView* m_content;
    QLabel* m_bodyMessage;
    QPlainTextEdit* m_reply = nullptr;
    QLabel* m_replyMessage = nullptr;
    DesignSystem::AppActionButton* m_link = nullptr;
    DesignSystem::AppActionButton* m_unsubscribe;
    DesignSystem::AppActionButton* m_event = nullptr;
    DesignSystem::AppActionButton* m_body;
    DesignSystem::AppActionButton* m_send = nullptr;
    DesignSystem::ToastMessage* m_toast;
    QPointer<QMessageBox> m_confirmation;
};
