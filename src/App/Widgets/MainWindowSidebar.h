// The main window's sidebar column: the rows of SidebarItems, the pinned projects (and the
// selected one) with their pin buttons, and the footer with the forum button and the theme
// choice, on the sidebar surface, scrolling vertically without indicators. Rows draw the
// window's destination and ask the state to navigate; the pin button pins or unpins.
#pragma once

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
    explicit MainWindowSidebar(MainWindowState& state, QWidget* parent = nullptr);

    // The row of a destination by its id ("today", "project:<stableID>", ...).
    SidebarDestinationRow* row(const QString& destinationID) const;
    DesignSystem::AppIconButton* forumButton() const { return m_forum; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void rebuildProjectRows();
    QWidget* makeFooter();
    void chooseTheme();

    MainWindowState& m_state;
    QWidget* m_column;
    QVBoxLayout* m_projectRows = nullptr;
    QList<QString> m_shownProjects;
    QHash<QString, SidebarDestinationRow*> m_rows;
    DesignSystem::AppIconButton* m_forum = nullptr;
    DesignSystem::AppIconButton* m_theme = nullptr;
};
