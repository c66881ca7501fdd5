// One labelled row of the routine editor, laid out as the task inspector's rows are (that
// control sits in a higher layer): the title at its natural width on the leading side, the
// control at most 210 points wide at the trailing edge. A row that is not enabled dims only its
// title, to 0.45.
#pragma once

#include <QWidget>

namespace DesignSystem {
class TintedLabel;
}

class RoutineFieldRow final : public QWidget {
public:
    RoutineFieldRow(const QString& title, QWidget* content, QWidget* parent = nullptr);
    void setRowEnabled(bool isEnabled);
    QWidget* content() const { return m_content; }

private:
    DesignSystem::TintedLabel* m_title;
    QWidget* m_content;
};
