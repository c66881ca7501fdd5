// The detail column's screen for one forum post: the display the detail phase gives (loading,
// the permission notice, the failure with its retry, the post, or why no post shows), and the
// sheets and confirmations through which the post is edited, a comment edited or answered,
// content reported, the post or a comment deleted and an author blocked. Its load starts each
// time it is shown; it has no close control of its own, the column's host closes it.
#pragma once

#include "Forum/ForumPostDetailScreen.h"
#include "Forum/Widgets/ForumCommentEditorSheet.h"
#include "Forum/Widgets/ForumComposerView.h"
#include "Forum/Widgets/ForumReportSheet.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class ForumPermissionNotice;
class ForumPostDetailContent;
class QStackedLayout;

class ForumPostDetailView : public QWidget {
    Q_OBJECT

public:
    explicit ForumPostDetailView(ForumPostDetailScreen& screen, QWidget* parent = nullptr);
    ~ForumPostDetailView() override;

    ForumPostDetailScreen& screen() const { return m_screen; }
    // The widget the phase shows now.
    QWidget* shownDisplay() const;
    QWidget* loadingDisplay() const { return m_loading; }
    ForumPermissionNotice* permissionNotice() const { return m_permission; }
    ForumPostDetailContent* content() const { return m_content; }
    ForumComposerView* postEditor() const { return m_postEditor; }
    ForumCommentEditorSheet* commentEditor() const { return m_commentEditor; }
    ForumCommentEditorSheet* replySheet() const { return m_replySheet; }
    ForumReportSheet* reportSheet() const { return m_report; }
    QMessageBox* confirmation() const { return m_confirmation; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshContent();
    void showUnavailable(const QString& symbol, const QString& title, const QString& description,
                         bool retries);
    void presentSheets();

    ForumPostDetailScreen& m_screen;
    QStackedLayout* m_stack;
    QWidget* m_loading;
    ForumPermissionNotice* m_permission;
    QWidget* m_unavailableSlot;
    QString m_unavailableKey;
    ForumPostDetailContent* m_content;
    QPointer<ForumComposerView> m_postEditor;
    QPointer<ForumCommentEditorSheet> m_commentEditor;
    QPointer<ForumCommentEditorSheet> m_replySheet;
    QPointer<ForumReportSheet> m_report;
    QUuid m_reportID;
    QPointer<QMessageBox> m_confirmation;
};
