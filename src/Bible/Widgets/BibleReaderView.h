// The reader workspace: the reading pane (the chapter, or the verse search's results once the
// search holds two characters) over the reader's background, and, while verses are selected,
// the resize handle and the study sidebar at its stored width.
#pragma once

#include <QPointer>
#include <QWidget>

class BibleChapterView;
class BibleSearchResultsView;
class BibleSidebarResizeHandle;
class BibleWorkspacePage;
class QStackedLayout;
class QVBoxLayout;

class BibleReaderView : public QWidget {
    Q_OBJECT
public:
    explicit BibleReaderView(BibleWorkspacePage& page, QWidget* parent = nullptr);

    // Mounts the study sidebar (the reader owns it from then on).
    void setStudySidebar(QWidget* sidebar);
    QWidget* studySidebar() const { return m_sidebar; }
    // The frame the sidebar sits in: shown while verses are selected.
    QWidget* studySidebarFrame() const { return m_sidebarFrame; }
    BibleChapterView* chapterView() const { return m_chapter; }
    BibleSearchResultsView* searchResults() const { return m_results; }
    void refresh();

private:
    void showTranslationInfo();

    BibleWorkspacePage& m_page;
    QStackedLayout* m_pane;
    BibleChapterView* m_chapter;
    BibleSearchResultsView* m_results;
    QWidget* m_unavailable;
    QWidget* m_loading;
    BibleSidebarResizeHandle* m_handle;
    QWidget* m_sidebarFrame;
    QVBoxLayout* m_sidebarSlot;
    QWidget* m_sidebar = nullptr;
    QPointer<QWidget> m_translationInfo;
};
