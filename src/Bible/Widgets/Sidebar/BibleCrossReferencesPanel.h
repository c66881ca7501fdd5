// The related passages of the studied verse: what they are, one chip per passage (at most 12)
// with its votes, and the source line of the dataset. A chip in the reader's sidebar moves the
// reader to the passage while the sidebar keeps the verse being studied; a workspace that
// shows the passage itself gives its own way to open it.
#pragma once

#include <BibleKit/Domain/BibleReference.h>

#include <QWidget>

#include <functional>

class BibleFeatureModel;
class QVBoxLayout;

class BibleCrossReferencesPanel final : public QWidget {
    Q_OBJECT
public:
    using Opener = std::function<void(const BibleKit::BibleReference&)>;

    explicit BibleCrossReferencesPanel(BibleFeatureModel& model, Opener opens = {},
                                       QWidget* parent = nullptr);

    void refresh();

private:
    BibleFeatureModel& m_model;
    Opener m_opens;
    QVBoxLayout* m_layout;
    QString m_shownKey;
};
