// One labelled row of the inspector: the title on the leading side, wrapping onto as many
// lines as it needs, and the control at most 210 points wide at the trailing edge. A row that
// is not enabled only dims its title; its control is left as it is.
#pragma once

#include <QWidget>

namespace DesignSystem {
class TintedLabel;
}

class TaskDetailFieldRow final : public QWidget {
public:
    TaskDetailFieldRow(const QString& title, bool isEnabled, QWidget* content,
                       QWidget* parent = nullptr);
    void setRowEnabled(bool isEnabled);
    DesignSystem::TintedLabel* titleLabel() const { return m_title; }
    QWidget* content() const { return m_content; }

    static constexpr double disabledOpacity = 0.45;

private:
    DesignSystem::TintedLabel* m_title;
    QWidget* m_content;
};
