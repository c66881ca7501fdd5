// One collapsible section of the study sidebar: a header button with the section's title,
// symbol and a chevron, and its content below it only while expanded. Pressing the header asks
// the owner to expand or collapse it; the owner keeps which sections are open.
#pragma once

#include <QWidget>

#include <functional>

class BibleSidebarButton;
class QVBoxLayout;

namespace DesignSystem {
class SymbolLabel;
}

class BibleSidebarSection final : public QWidget {
    Q_OBJECT
public:
    BibleSidebarSection(const QString& title, const QString& systemImage, QWidget* content,
                        QWidget* parent = nullptr);

    void setExpanded(bool isExpanded);
    bool isExpanded() const { return m_isExpanded; }
    BibleSidebarButton* header() const { return m_header; }
    QWidget* content() const { return m_content; }

signals:
    void toggleRequested();

private:
    BibleSidebarButton* m_header;
    DesignSystem::SymbolLabel* m_chevron;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    bool m_isExpanded = true;
};
