// The "Originais" section of the study sidebar: the selected verses' original words run by
// run, each run with its reference, its pronunciation button and the explanation of how the
// pronunciation is made, and the first three textual notes of the focused verse. Pressing a
// word hands it to the sidebar, which opens its study.
#pragma once

#include "Bible/Widgets/Sidebar/BibleSidebarTokenLine.h"

#include <BibleKit/Study/BibleSelectionRange.h>

#include <QPointer>
#include <QWidget>

class BibleFeatureModel;
class BibleOriginalSpeechPlayer;
namespace DesignSystem {
class AnchoredPopover;
}
class QVBoxLayout;

class BibleSidebarOriginals final : public QWidget {
    Q_OBJECT
public:
    static inline const QString pronunciationInfoLabel =
        QStringLiteral("Como esta pronúncia é produzida");

    BibleSidebarOriginals(BibleFeatureModel& model, BibleOriginalSpeechPlayer& player,
                          BibleSidebarTokenLine::Select select, QWidget* parent = nullptr);
    ~BibleSidebarOriginals() override;

    // Redraws from the model when what it shows changed.
    void refresh();
    BibleSidebarButton* wordButton(const QString& tokenID) const;
    DesignSystem::AnchoredPopover* pronunciationInfo() const { return m_info; }

    // The explanation of the pronunciation popover.
    static QWidget* pronunciationInfoContent();

private:
    QString shownKey() const;
    QWidget* runBlock(const BibleKit::BibleSelectionRange& range);
    void showPronunciationInfo(QWidget* anchor);

    BibleFeatureModel& m_model;
    BibleOriginalSpeechPlayer& m_player;
    BibleSidebarTokenLine::Select m_select;
    QVBoxLayout* m_layout;
    QString m_shownKey;
    QList<BibleSidebarTokenLine*> m_lines;
    QPointer<DesignSystem::AnchoredPopover> m_info;
};
