// A sheet's line for what went wrong: the warning symbol and the text in the danger colour.
#pragma once

#include <QWidget>

namespace DesignSystem {
class TintedLabel;
}

class ForumProblemLine : public QWidget {

public:
    explicit ForumProblemLine(QWidget* parent = nullptr);

    // Hidden while there is nothing to say.
    void say(const std::optional<QString>& problem);
    QString text() const;

private:
    DesignSystem::TintedLabel* m_text;
};
