/*
 * Creates one button per workspace, lets a click write the choice to the page, and marks as active
 * the button that matches the page's workspace. The page is the single record of the choice; the
 * bar keeps no copy, so refresh() must run after a change made elsewhere, as BibleView does.
 */
#include "Bible/Widgets/BibleWorkspaceBar.h"

#include "Bible/Widgets/BibleWorkspaceTabButton.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Layout/ClearScrollArea.h"

#include <QHBoxLayout>
#include <QScrollArea>

using Shape = BibleWorkspaceTabButton::Shape;

BibleWorkspaceBar::BibleWorkspaceBar(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(8);
    auto* tabs = new QWidget;
    auto* tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(8);
    for (const BibleWorkspace workspace : BibleWorkspaces::all()) {
        const bool isSources = workspace == BibleWorkspace::sources;
        auto* button = new BibleWorkspaceTabButton(BibleWorkspaces::barLabel(workspace),
                                                   BibleWorkspaces::barSymbol(workspace),
                                                   isSources ? Shape::circle : Shape::capsule);
        connect(button, &QAbstractButton::clicked, this, [this, workspace] {
            m_page.setWorkspace(workspace);
            // Marks the new tab at once, without waiting for the page to report the change.
            refresh();
        });
        // The sources button joins the map like the others but not the scrolling row; it is added
        // beside the scroll area below, so it cannot scroll out of sight.
        m_tabs[workspace] = button;
        if (!isSources)
            tabRow->addWidget(button);
    }
    tabRow->addStretch(1);
    QScrollArea* scroll = DesignSystem::clearScrollArea(tabs, DesignSystem::ScrollDirections::both);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // With both scroll bars off, the tabs' own height is all the strip needs.
    scroll->setFixedHeight(tabs->sizeHint().height());
    // The strip only frames the tabs, which take Tab themselves.
    scroll->setFocusPolicy(Qt::NoFocus);
    row->addWidget(scroll, 1);
    row->addWidget(m_tabs[BibleWorkspace::sources], 0);
    refresh();
}

void BibleWorkspaceBar::refresh()
{
    const BibleWorkspace active = m_page.workspace();
    for (const auto& [workspace, button] : m_tabs)
        button->setActive(workspace == active);
}

#include "moc_BibleWorkspaceBar.cpp"
