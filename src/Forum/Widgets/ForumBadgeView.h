// An author's badge: its symbol and label in the badge's colour, with no background.
#pragma once

#include "Integrations/Backend/ForumIdentityVocabulary.h"

#include <QWidget>

class ForumBadgeView : public QWidget {
    Q_OBJECT

public:
    explicit ForumBadgeView(ForumBadgeState badge, QWidget* parent = nullptr);
};
