// The main window's sidebar column: the rows of SidebarItems, the pinned projects (and the
// selected one) with their pin buttons, and the footer with its destination's button (the
// forum's) and the theme choice, on the sidebar surface, scrolling vertically without indicators.
// Rows draw the window's destination and ask the state to navigate; the pin button pins or unpins.
#pragma once

#include "App/MainWindow/SidebarItems.h"

#include <QHash>
#include <QScrollArea>

class MainWindowState;
class SidebarDestinationRow;
class QVBoxLayout;
namespace DesignSystem {
class AppIconButton;
}

class MainWindowSidebar : public QScrollArea {
public:
    MainWindowSidebar(MainWindowState& state, const QList<SidebarItem>& items,
                      QWidget* parent = nullptr);

    // The row of a destination by its id ("today", "project:<stableID>", ...).
    SidebarDestinationRow* row(const QString& destinationID) const;
    // The footer's destination button; null when no area placed one there.
    DesignSystem::AppIconButton* footerButton() const { return m_footerButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void rebuildProjectRows();
    QWidget* makeFooter(const SidebarItem& item);
    void chooseTheme();

    MainWindowState& m_state;
    QWidget* m_column;
    QVBoxLayout* m_projectRows = nullptr;
    QList<QString> m_shownProjects;
    QHash<QString, SidebarDestinationRow*> m_rows;
    DesignSystem::AppIconButton* m_footerButton = nullptr;
    QString m_footerDestinationID;
    DesignSystem::AppIconButton* m_theme = nullptr;
};
