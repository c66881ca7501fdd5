#include "Bible/Widgets/Study/BibleStudyWorkspace.h"

#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/Study/BibleStudyView.h"
#include "Bible/Workspace/BibleWorkspacePage.h"

#include <QHBoxLayout>
#include <QTimer>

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
    // Redrawn on the next turn, once for a burst of changes: the button that caused a change
    // is still handling its click.
    connect(&page, &BibleWorkspacePage::changed, this, [this] {
        if (m_refreshPending)
            return;
        m_refreshPending = true;
        QTimer::singleShot(0, this, [this] {
            m_refreshPending = false;
            m_study->refresh();
            m_sidebar->refresh();
        });
    });
}

// The column's buttons hold the player: they go first.
BibleStudyWorkspace::~BibleStudyWorkspace()
{
    delete m_study;
}

#include "moc_BibleStudyWorkspace.cpp"
