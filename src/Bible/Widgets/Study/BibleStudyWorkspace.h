// The study workspace as the Bible page shows it: the study column stretched beside the
// chapter verse list at its right edge. It keeps the pronunciation player of its words.
#pragma once

#include "Bible/Speech/BibleSpeechSynthesizer.h"

#include <QWidget>

#include <memory>

class BibleChapterVerseSidebar;
class BibleOriginalSpeechPlayer;
class BibleStudyView;
class BibleWorkspacePage;

class BibleStudyWorkspace final : public QWidget {
    Q_OBJECT
public:
    // No synthesiser: the desktop's.
    explicit BibleStudyWorkspace(BibleWorkspacePage& page,
                                 std::unique_ptr<BibleSpeechSynthesizer> synthesizer = nullptr,
                                 QWidget* parent = nullptr);
    ~BibleStudyWorkspace() override;

    BibleStudyView* studyView() const { return m_study; }
    BibleChapterVerseSidebar* verseSidebar() const { return m_sidebar; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();

    std::unique_ptr<BibleOriginalSpeechPlayer> m_player;
    BibleStudyView* m_study;
    BibleChapterVerseSidebar* m_sidebar;
    bool m_refreshPending = false;
    // Changed while out of sight.
    bool m_isStale = false;
};
