// The "Velmo" section of the study sidebar: the assistant analyses the selected verses from
// the local evidence alone; while it reads, a progress line; then its answer, marked as made
// on the device or as a verifiable summary, which can be copied into the note's draft.
#pragma once

#include <QWidget>

class BibleFeatureModel;
class BibleNoteEditor;
class QVBoxLayout;

namespace DesignSystem {
class AppActionButton;
}

class BibleSidebarVelmo final : public QWidget {
    Q_OBJECT
public:
    BibleSidebarVelmo(BibleFeatureModel& model, BibleNoteEditor& editor, QWidget* parent = nullptr);

    void refresh();
    DesignSystem::AppActionButton* analyzeButton() const { return m_analyze; }

private:
    BibleFeatureModel& m_model;
    BibleNoteEditor& m_editor;
    DesignSystem::AppActionButton* m_analyze;
    QVBoxLayout* m_body;
    QString m_shownKey;
};
