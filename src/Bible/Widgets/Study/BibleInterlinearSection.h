// "Palavra por palavra": the studied verse word by word in its original language, a card per
// word (the form, its transliteration, the short Portuguese and English meanings and the
// grammar) in a grid that runs right to left for Hebrew. A card chooses its word for the study
// below; a screen reader meets the grid as a list of the words.
#pragma once

#include <QHash>
#include <QWidget>

class BibleFeatureModel;
class BibleOriginalSpeechPlayer;
class BibleStudyTile;
class QVBoxLayout;
namespace DesignSystem {
class AdaptiveGrid;
}

class BibleInterlinearSection final : public QWidget {
    Q_OBJECT
public:
    BibleInterlinearSection(BibleFeatureModel& model, BibleOriginalSpeechPlayer& player,
                            QWidget* parent = nullptr);

    void refresh();
    // Token id to the verse's own English gloss, from its syntactic analysis.
    QHash<QString, QString> contextGlosses() const;
    BibleStudyTile* card(const QString& tokenID) const;
    DesignSystem::AdaptiveGrid* grid() const { return m_grid; }

private:
    QWidget* makeCard(const QString& tokenID);

    BibleFeatureModel& m_model;
    BibleOriginalSpeechPlayer& m_player;
    QVBoxLayout* m_layout;
    DesignSystem::AdaptiveGrid* m_grid = nullptr;
    QHash<QString, QString> m_contextGlosses;
    QString m_shownKey;
};
