/*
 * Stacks the chapter, the search results, the unavailable notice and a blank loading pane, and
 * sets an optional study sidebar with its resize handle beside them. refresh() alone decides which
 * pane shows and whether the sidebar does, from the page's model; page changes and a new sidebar
 * both lead there. A width chosen on the handle goes to the page, and refresh() reads it back from
 * the page.
 */
#include "Bible/Widgets/BibleReaderView.h"

#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Widgets/BibleReaderBackground.h"
#include "Bible/Widgets/BibleSearchResultsView.h"
#include "Bible/Widgets/BibleSidebarResizeHandle.h"
#include "Bible/Widgets/BibleTranslationInfoPopover.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

BibleReaderView::BibleReaderView(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_chapter(new BibleChapterView(page)),
      m_results(new BibleSearchResultsView(page)),
      m_unavailable(new DesignSystem::ContentUnavailableView(
          QStringLiteral("book.closed"), BibleReaderPresentation::unavailableChapterTitle,
          BibleReaderPresentation::unavailableChapterDescription)),
      m_loading(new QWidget),
      m_handle(new BibleSidebarResizeHandle(BibleWorkspacePage::minimumStudySidebarWidth,
                                            BibleWorkspacePage::maximumStudySidebarWidth)),
      m_sidebarFrame(new QWidget)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The widgets are created without a parent; adding them to these layouts makes them
    // descendants of this view, which then deletes them.
    auto* background = new BibleReaderBackground;
    m_pane = new QStackedLayout(background);
    m_pane->addWidget(m_chapter);
    m_pane->addWidget(m_results);
    m_pane->addWidget(m_unavailable);
    m_pane->addWidget(m_loading);
    row->addWidget(background, 1);
    row->addWidget(m_handle);
    // The frame keeps its place and width in the row, so the sidebar inside it can be replaced
    // without touching the rest.
    m_sidebarSlot = new QVBoxLayout(m_sidebarFrame);
    m_sidebarSlot->setContentsMargins(0, 0, 0, 0);
    m_sidebarSlot->setSpacing(0);
    row->addWidget(m_sidebarFrame);

    connect(m_handle, &BibleSidebarResizeHandle::widthChosen, this,
            [this](double width) { m_page.setStudySidebarWidth(width); });
    connect(m_chapter, &BibleChapterView::translationInfoRequested, this,
            &BibleReaderView::showTranslationInfo);
    using Part = BibleWorkspacePage::Part;
    m_page.connectParts(Part::search | Part::chapter | Part::selection | Part::settings |
                            Part::translations,
                        this, [this] { refresh(); });
    // Sets the first state, without waiting for a change on the page.
    refresh();
}

void BibleReaderView::setStudySidebar(QWidget* sidebar)
{
    // The view owns its sidebar: the former one is deleted here, so the argument must not be the
    // widget already set. Null leaves the view without one.
    delete m_sidebar;
    m_sidebar = sidebar;
    if (sidebar)
        m_sidebarSlot->addWidget(sidebar);
    refresh();
}

void BibleReaderView::refresh()
{
    const BibleFeatureModel& model = m_page.model();
    // The order sets the priority: a search hides the chapter, and a chapter at hand shows even
    // while the model is loading. The unavailable notice needs both no chapter and no loading;
    // otherwise the blank pane stays.
    QWidget* shown = m_loading;
    if (BibleReaderPresentation::showsSearchResults(model.searchText())) {
        m_results->refresh();
        shown = m_results;
    } else if (model.chapter()) {
        shown = m_chapter;
    } else if (!model.isChapterLoading()) {
        shown = m_unavailable;
    }
    m_pane->setCurrentWidget(shown);

    // The sidebar needs both a widget and at least one selected verse; the handle appears and
    // disappears with it.
    const bool showsSidebar = m_sidebar && !model.selectedReferences().isEmpty();
    const double width = m_page.studySidebarWidth();
    m_handle->setWidthValue(width);
    m_handle->setVisible(showsSidebar);
    m_sidebarFrame->setVisible(showsSidebar);
    m_sidebarFrame->setFixedWidth(int(std::round(width)));
}

void BibleReaderView::showTranslationInfo()
{
    // A second request while the popover is open closes it instead of opening another.
    if (m_translationInfo) {
        m_translationInfo->close();
        return;
    }
    const auto& chapter = m_page.model().chapter();
    if (!chapter)
        return;
    DesignSystem::AppIconButton* anchor = m_chapter->infoButton();
    // The callback holds a guarded pointer, since it may run after the button is gone; otherwise
    // it returns keyboard focus there.
    auto* popover = new BibleTranslationInfoPopover(
        chapter->translation, [anchor = QPointer<DesignSystem::AppIconButton>(anchor)] {
            if (anchor)
                anchor->setFocus(Qt::PopupFocusReason);
        });
    m_translationInfo = popover;
    // The size must be settled before the move, which uses the width to align the right edges.
    // With the button's right edge at 900 and a popover 320 wide, the popover starts at 580, 6
    // below the button.
    popover->adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height() + 6));
    popover->move(below - QPoint(popover->width(), 0));
    popover->show();
    popover->setFocus(Qt::PopupFocusReason);
}

#include "moc_BibleReaderView.cpp"
