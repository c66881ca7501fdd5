// The column beside a verse-scoped workspace that lists every verse of the loaded chapter: one
// verse chosen in the study workspace, verses ticked in the comparison and the conversation.
// A row's press goes to the page; each row is a button named for a screen reader, with its
// state as the value.
#pragma once

#include "Bible/Workspace/BibleWorkspacePage.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class BibleSidebarButton;
namespace DesignSystem {
class TintedLabel;
}

class BibleChapterVerseSidebar : public QWidget {
public:
    static constexpr int width = 310;
    // The hairline stood on end between a workspace's content and this list.
    static QWidget* divider();

    // The list shows and changes the selection of its own workspace, whichever is active when
    // the page is built.
    BibleChapterVerseSidebar(BibleWorkspacePage& page, BibleWorkspace workspace,
                             QWidget* parent = nullptr);

    void refresh();
    const QList<BibleSidebarButton*>& rows() const { return m_rows; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildRows();
    void scrollToFocus();

    BibleWorkspacePage& m_page;
    BibleWorkspace m_workspace;
    DesignSystem::TintedLabel* m_chapterLabel;
    QScrollArea* m_scroll;
    QVBoxLayout* m_list;
    QList<BibleSidebarButton*> m_rows;
    std::optional<BibleKit::BibleChapter> m_shownChapter;
    std::optional<BibleKit::BibleReference> m_lastFocus;
};
