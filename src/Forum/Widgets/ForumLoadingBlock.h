// A spinner above a short caption, centred in a block of at least `minimumHeight`, read by a
// screen reader under one name.
#pragma once

#include <QWidget>

class ForumLoadingBlock : public QWidget {

public:
    ForumLoadingBlock(const QString& caption, const QString& accessibleName, int minimumHeight,
                      QWidget* parent = nullptr);
};
