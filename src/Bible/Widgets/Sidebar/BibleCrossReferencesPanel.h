// The related passages of the studied verse: what they are, one chip per passage (at most 12)
// with its votes, and the source line of the dataset. A chip in the reader's sidebar moves the
// reader to the passage while the sidebar keeps the verse being studied.
#pragma once

#include <QWidget>

class BibleFeatureModel;
class QVBoxLayout;

class BibleCrossReferencesPanel final : public QWidget {
    Q_OBJECT
public:
    explicit BibleCrossReferencesPanel(BibleFeatureModel& model, QWidget* parent = nullptr);

    void refresh();

private:
    BibleFeatureModel& m_model;
    QVBoxLayout* m_layout;
    QString m_shownKey;
};
