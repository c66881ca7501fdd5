// A collapsible part of a Bible workspace: a header button (chevron, the caller's header) and
// the content below it only while expanded. By default it keeps its own state and starts
// collapsed; a disclosure whose state an owner keeps only asks, and the owner sets it.
#pragma once

#include <QWidget>

class BibleSidebarButton;
class QVBoxLayout;

namespace DesignSystem {
class SymbolLabel;
}

class BibleDisclosure : public QWidget {
    Q_OBJECT
public:
    enum class State { ownState, keptByOwner };

    // `title` names the header for a screen reader.
    BibleDisclosure(const QString& title, QWidget* header, QWidget* content,
                    State state = State::ownState, QWidget* parent = nullptr);

    void setExpanded(bool isExpanded);
    bool isExpanded() const { return m_isExpanded; }
    BibleSidebarButton* headerButton() const { return m_button; }
    QWidget* content() const { return m_content; }

signals:
    // Pressed: an own-state disclosure has already toggled; an owner's sets it in reply.
    void toggleRequested(bool wantsExpanded);

private:
    BibleSidebarButton* m_button;
    DesignSystem::SymbolLabel* m_chevron;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    bool m_isExpanded = true;
};
