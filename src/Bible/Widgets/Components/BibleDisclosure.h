// A collapsible part of a Bible workspace: a header button (chevron, the caller's header) and
// the content below it only while expanded. By default it keeps its own state and starts
// collapsed; a disclosure whose state an owner keeps only asks, and the owner sets it. The
// study sidebar's sections are disclosures too, in their own look: the chevron at the far end
// of the header and spoken of as a section.
#pragma once

#include "DesignSystem/Theme/TextStyle.h"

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
    // A section of the study sidebar, its symbol and title as the header; the sidebar keeps
    // which sections are open.
    static BibleDisclosure* sidebarSection(const QString& title, const QString& systemImage,
                                           QWidget* content);
    // A title led by its symbol, semibold in `style`: the header of a disclosure or a panel.
    static QWidget* symbolTitle(const QString& systemImage, const QString& title,
                                DesignSystem::TextStyle style, int spacing = 6);

    void setExpanded(bool isExpanded);
    bool isExpanded() const { return m_isExpanded; }
    BibleSidebarButton* headerButton() const { return m_button; }
    QWidget* content() const { return m_content; }

signals:
    // Pressed: an own-state disclosure has already toggled; an owner's sets it in reply.
    void toggleRequested(bool wantsExpanded);

private:
    enum class Look { part, sidebarSection };

    BibleDisclosure(const QString& title, QWidget* header, QWidget* content, State state,
                    Look look, QWidget* parent);

    BibleSidebarButton* m_button;
    DesignSystem::SymbolLabel* m_chevron;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    Look m_look;
    bool m_isExpanded = true;
};
