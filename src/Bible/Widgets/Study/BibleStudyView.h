// The study workspace's column: the offer to go back after a related passage, the chosen
// verse, the legend that says how to read the study, the verse word by word, the study of
// the chosen word, and the verse's notes, textual notes and related passages. While on screen it
// keeps the glosses of the verse's words loaded: again when another verse is studied or the model
// let its glosses go, and each time it is shown.
#pragma once

#include <QUuid>
#include <QWidget>

class BibleDisclosure;
class BibleInterlinearSection;
class BibleOriginalSpeechPlayer;
class BibleStudyPassageColumn;
class BibleWordStudySection;
class BibleWorkspacePage;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
}

class BibleStudyView final : public QWidget {
    Q_OBJECT
public:
    BibleStudyView(BibleWorkspacePage& page, BibleOriginalSpeechPlayer& player,
                   QWidget* parent = nullptr);

    void refresh();
    QWidget* returnBanner() const { return m_banner; }
    QWidget* selectedVersePanel() const { return m_versePanel; }
    BibleDisclosure* legend() const { return m_legend; }
    BibleInterlinearSection* interlinear() const { return m_interlinear; }
    BibleWordStudySection* wordStudy() const { return m_wordStudy; }
    BibleStudyPassageColumn* passage() const { return m_passage; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // How many times the column asked for its words' glosses.
    int glossLoads() const { return m_glossLoads; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshBanner();
    void refreshVersePanel();
    void loadGlossesWhenNeeded();
    void goBack();

    BibleWorkspacePage& m_page;
    QScrollArea* m_scroll;
    QWidget* m_banner;
    DesignSystem::AppActionButton* m_bannerButton = nullptr;
    QWidget* m_versePanel;
    QVBoxLayout* m_verseLayout;
    QString m_verseKey;
    BibleDisclosure* m_legend;
    BibleInterlinearSection* m_interlinear;
    BibleWordStudySection* m_wordStudy;
    BibleStudyPassageColumn* m_passage;
    // What the glosses were last loaded for; empty while off screen.
    QString m_glossIdentity;
    int m_glossLoads = 0;
};
