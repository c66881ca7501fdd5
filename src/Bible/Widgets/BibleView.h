// The Bible page: the consent screen until the module's conditions are accepted, then the
// module itself under its header: the loading screen, the failure screen with its retry, or the
// workspace bar, the reader's selection bar and the active workspace. The model's errors and
// the notes' outcomes show as toasts. Draws the page; every decision is the page's.
#pragma once

#include "Bible/Workspace/BibleWorkspace.h"

#include <QWidget>

#include <map>

class BibleAccessConsentView;
class BibleReaderView;
class BibleSelectionBar;
class BibleWorkspaceBar;
class BibleWorkspacePage;
class QStackedLayout;
namespace DesignSystem {
class ScreenHeader;
class TintedLabel;
class ToastMessage;
} // namespace DesignSystem

class BibleView : public QWidget {
    Q_OBJECT
public:
    explicit BibleView(BibleWorkspacePage& page, QWidget* parent = nullptr);

    BibleWorkspacePage& page() const { return m_page; }
    // Null once the conditions are accepted.
    BibleAccessConsentView* consentView() const { return m_consent; }
    DesignSystem::ScreenHeader* header() const { return m_header; }
    QWidget* studyNotice() const { return m_studyNotice; }
    QWidget* studyRetryButton() const { return m_studyRetry; }
    BibleWorkspaceBar* workspaceBar() const { return m_workspaceBar; }
    BibleSelectionBar* selectionBar() const { return m_selectionBar; }
    BibleReaderView* readerView() const { return m_reader; }
    QWidget* loadingView() const { return m_loading; }
    QWidget* failureView() const { return m_failure; }
    QWidget* workspaceArea() const { return m_workspaceArea; }
    QWidget* shownWorkspaceContent() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    QWidget* makeModulePage();
    QWidget* makeWorkspaceArea();
    QWidget* makeFailureView();
    // Above the workspaces while the study packs failed to open: why, what to do, and a retry.
    QWidget* makeStudyNotice();

    BibleWorkspacePage& m_page;
    QStackedLayout* m_gate;
    BibleAccessConsentView* m_consent = nullptr;
    QWidget* m_module;
    DesignSystem::ScreenHeader* m_header = nullptr;
    QStackedLayout* m_phases = nullptr;
    QWidget* m_loading = nullptr;
    QWidget* m_failure = nullptr;
    DesignSystem::TintedLabel* m_failureText = nullptr;
    QWidget* m_offline = nullptr;
    QWidget* m_studyNotice = nullptr;
    DesignSystem::TintedLabel* m_studyNoticeText = nullptr;
    QWidget* m_studyRetry = nullptr;
    QWidget* m_workspaceArea = nullptr;
    BibleWorkspaceBar* m_workspaceBar = nullptr;
    QWidget* m_selectionRow = nullptr;
    BibleSelectionBar* m_selectionBar = nullptr;
    QStackedLayout* m_workspaces = nullptr;
    BibleReaderView* m_reader = nullptr;
    std::map<BibleWorkspace, QWidget*> m_contents;
    DesignSystem::ToastMessage* m_errorToast;
    DesignSystem::ToastMessage* m_noteToast;
};
