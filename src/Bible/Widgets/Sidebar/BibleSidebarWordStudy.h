// The "Estudo da palavra original" section of the study sidebar: a card for every original
// word of the selected verses, in a sideways row per language (right to left for Hebrew)
// beside the captions of its lines, the full glosses of the selected word with their sources,
// a retry when the glosses failed, and the selected word's lemma, decoded morphology and
// number of occurrences, which opens the occurrence popover. While shown
// it keeps the glosses of the shown words loaded; hidden, it lets them go.
#pragma once

#include "Bible/Widgets/Sidebar/BibleWordCard.h"

#include <BibleKit/Domain/BibleWordStudy.h>

#include <QPointer>
#include <QWidget>

class BibleFeatureModel;
class BibleOccurrenceBrowser;
namespace DesignSystem {
class AnchoredPopover;
}
class BibleWorkspacePage;
class QScrollArea;
class QVBoxLayout;

class BibleSidebarWordStudy final : public QWidget {
    Q_OBJECT
public:
    BibleSidebarWordStudy(BibleWorkspacePage& page, BibleOriginalSpeechPlayer& player,
                          double sidebarWidth, QWidget* parent = nullptr);
    ~BibleSidebarWordStudy() override;

    void refresh();
    void setSidebarWidth(double width);
    // Gives the keyboard to a word's card, as a press on the word in the originals does.
    void focusCard(const QString& tokenID);
    BibleWordCard* card(const QString& tokenID) const;
    DesignSystem::AnchoredPopover* openPopover() const { return m_popover; }

signals:
    // A card was pressed: the word to study.
    void cardPressed(const QString& tokenID);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString shownKey() const;
    QString glossKey() const;
    void loadGlossesWhenNeeded();
    QWidget* languageBlock(const QString& languageCode,
                           const QList<BibleKit::OriginalToken>& tokens);
    QWidget* studyGrid(const BibleKit::BibleWordStudy& study);
    void centreSelectedCards();

    BibleFeatureModel& m_model;
    BibleOccurrenceBrowser* m_occurrences;
    BibleOriginalSpeechPlayer& m_player;
    double m_sidebarWidth;
    QVBoxLayout* m_layout;
    QString m_shownKey;
    QString m_glossKey;
    bool m_glossDetailsExpanded = false;
    QList<BibleWordCard*> m_cards;
    QList<QScrollArea*> m_rows;
    QPointer<DesignSystem::AnchoredPopover> m_popover;
};
