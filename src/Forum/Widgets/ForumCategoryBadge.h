// A post's category: its symbol and label in the category's colour on a capsule of that
// colour at a low opacity.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"

#include <QWidget>

class ForumCategoryBadge : public QWidget {

public:
    explicit ForumCategoryBadge(ForumCategory category, QWidget* parent = nullptr);

    void setCategory(ForumCategory category);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ForumCategory m_category;
};
