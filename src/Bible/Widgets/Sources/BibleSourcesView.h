// The sources and licences workspace: where the Bible's texts come from and the corpus's size,
// every installed dataset by category on its source card, and, collapsed at first, the
// datasets' notices. It shows what the feature model's first load filled and loads nothing.
#pragma once

#include "BibleKit/Domain/BibleSourceInfo.h"

#include <QWidget>

class BibleDisclosure;
class BibleFeatureModel;
class BibleSourceCard;
class QScrollArea;
class QVBoxLayout;

namespace DesignSystem {
class TintedLabel;
}

class BibleSourcesView : public QWidget {
    Q_OBJECT
public:
    explicit BibleSourcesView(const BibleFeatureModel& model, bool linksIsolated,
                              QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return m_scroll; }
    DesignSystem::TintedLabel* sizeValue() const { return m_sizeValue; }
    QStringList sectionTitles() const;
    QList<BibleSourceCard*> sourceCards() const;
    // Null while there are no notices.
    BibleDisclosure* credits() const { return m_credits; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QWidget* makeIntroduction();
    QWidget* makeCredits(const QString& notices);

    const BibleFeatureModel& m_model;
    bool m_linksIsolated;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    DesignSystem::TintedLabel* m_sizeValue = nullptr;
    QWidget* m_sections = nullptr;
    BibleDisclosure* m_credits = nullptr;
    QList<BibleKit::BibleSourceInfo> m_shownSources;
    QString m_shownNotices;
};
