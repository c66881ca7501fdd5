// An author's badge: its symbol and label in the badge's colour, with no background.
#pragma once

#include "Integrations/Backend/ForumIdentityVocabulary.h"

#include <QWidget>
#include <optional>

class QBoxLayout;

class ForumBadgeView : public QWidget {

public:
    explicit ForumBadgeView(ForumBadgeState badge, QWidget* parent = nullptr);

    // Puts the view of `badge` at `index` of `row` in place of `shown`, which then names it (none
    // when there is no badge).
    static void place(QBoxLayout* row, int index, QWidget*& shown,
                      const std::optional<ForumBadgeState>& badge);
};
