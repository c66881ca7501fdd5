/*
 * Joins the study column and the verse list, and redraws both when one of the page's parts they
 * depend on changes. Changes pass through scheduleRefresh(), which gathers them into one redraw
 * or, while hidden, marks the workspace stale for showEvent() to settle. The player is created
 * before the column that uses it and has to outlive it.
 */
#include "Bible/Widgets/Study/BibleStudyWorkspace.h"

#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/Study/BibleStudyView.h"
#include "Bible/Workspace/BibleWorkspacePage.h"

#include <QHBoxLayout>
#include <QTimer>

#include <utility>

BibleStudyWorkspace::BibleStudyWorkspace(BibleWorkspacePage& page,
                                         std::unique_ptr<BibleSpeechSynthesizer> synthesizer,
                                         QWidget* parent)
    : QWidget(parent),
      m_player(synthesizer ? std::make_unique<BibleOriginalSpeechPlayer>(std::move(synthesizer))
                           : std::make_unique<BibleOriginalSpeechPlayer>()),
      m_study(new BibleStudyView(page, *m_player)),
      m_sidebar(new BibleChapterVerseSidebar(page, BibleWorkspace::study))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_study, 1);
    row->addWidget(m_sidebar);
    using Part = BibleWorkspacePage::Part;
    page.connectParts(Part::translations | Part::chapter | Part::selection | Part::evidence |
                          Part::wordStudy | Part::glosses | Part::settings |
                          Part::workspaceSelection | Part::notes,
                      this, [this] { scheduleRefresh(); });
}

// Redrawn on the next turn, once for a burst of changes: the button that caused a change is
// still handling its click. Out of sight it waits until shown.
void BibleStudyWorkspace::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // With `this` as the timer's context, a pending redraw is dropped if the workspace is
    // destroyed first. Visibility is read when the timer fires, not when the change came.
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        m_isStale = !isVisible();
        if (!m_isStale)
            refresh();
    });
}

void BibleStudyWorkspace::refresh()
{
    m_study->refresh();
    m_sidebar->refresh();
}

void BibleStudyWorkspace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The mark is cleared as it is read, so being shown again without a new change redraws nothing
    // here.
    if (std::exchange(m_isStale, false))
        refresh();
}

// The column's buttons hold the player: they go first.
BibleStudyWorkspace::~BibleStudyWorkspace()
{
    // Left to the QWidget base, the column would be deleted only after the members, and so after
    // m_player.
    delete m_study;
}

#include "moc_BibleStudyWorkspace.cpp"
