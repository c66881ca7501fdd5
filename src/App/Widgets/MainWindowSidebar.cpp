/*
 * Builds the sidebar's column once from the item list, then keeps it in step with the window
 * state. A press on a row or on the footer's destination button asks the state to navigate; the
 * state's changed signal leads to refresh(), which rebuilds the project rows if they differ and
 * then marks the selected destination by its id. Fixed rows and project rows share one hash,
 * m_rows, so selection and lookup treat them alike. The rebuild has to come before the marking, or
 * new rows would miss their selection.
 */
#include "App/Widgets/MainWindowSidebar.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/SidebarItems.h"
#include "App/Widgets/SidebarDestinationRow.h"
#include "Commands/WriteGate.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SidebarRow.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/AppTheme.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace {

TaskFilter projectDestination(const Project& project)
{
    return TaskFilter::project(project.stableID(), ProjectStructurePolicy::displayPath(project));
}

// With no filter chosen the window counts as being on today, so that destination is marked.
QString selectedID(const MainWindowState& state)
{
    return state.selectedFilter().value_or(TaskFilter(TaskFilter::Kind::today)).id();
}

} // namespace

MainWindowSidebar::MainWindowSidebar(MainWindowState& state, const QList<SidebarItem>& items,
                                     QWidget* parent)
    : QScrollArea(parent), m_state(state), m_column(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A short window shows the bar, so the rows below the fold are seen to be there.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The column follows the viewport's size, which gives the stretch of a flexibleSpace item its
    // spare height in a tall window.
    setWidgetResizable(true);
    // Neither the viewport nor the column fills its own background, so the surface from
    // paintEvent() shows behind the rows.
    viewport()->setAutoFillBackground(false);
    m_column->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(m_column);
    layout->setContentsMargins(8, 22, 8, 16);
    layout->setSpacing(0);
    for (const SidebarItem& item : items) {
        switch (item.kind) {
        case SidebarItem::Kind::sectionHeader: {
            if (item.showsDivider) {
                layout->addSpacing(4);
                auto* divider = new DesignSystem::Divider(0, m_column);
                divider->setContentsMargins(8, 0, 8, 0);
                layout->addWidget(divider);
                layout->addSpacing(16);
            }
            auto* header = new DesignSystem::BrandSectionLabel(item.title, m_column);
            header->setContentsMargins(4, 0, 4, 0);
            layout->addWidget(header);
            layout->addSpacing(4);
            break;
        }
        case SidebarItem::Kind::destination: {
            // A destination item must carry a filter, as it is read without a test. The copy is
            // for the click handler, which lives longer than this loop.
            const TaskFilter filter = *item.filter;
            auto* row =
                new SidebarDestinationRow(item.title.isEmpty() ? filter.title() : item.title,
                                          filter.iconName(), filter.selectedIconName(), m_column);
            connect(row, &QAbstractButton::clicked, this,
                    [this, filter] { m_state.navigateFromSidebar(filter); });
            // The id is the key for selection and row(). If two items named the same destination,
            // only the later row would stay in the hash and be marked.
            m_rows.insert(filter.id(), row);
            layout->addWidget(row);
            break;
        }
        case SidebarItem::Kind::spacer:
            layout->addSpacing(8);
            break;
        case SidebarItem::Kind::placeholder: {
            auto* placeholder =
                new SidebarDestinationRow(item.title, item.systemImage, item.systemImage, m_column);
            // This row is disabled, has no click handler and is left out of m_rows, so it can be
            // neither pressed nor selected.
            placeholder->setEnabled(false);
            placeholder->setCursor(Qt::ArrowCursor);
            placeholder->setAccessibleDescription(SidebarItems::comingSoonHint);
            placeholder->setToolTip(SidebarItems::comingSoonValue);
            placeholder->setFadedOpacity(0.42);
            layout->addWidget(placeholder);
            break;
        }
        case SidebarItem::Kind::projectRows:
            // Stays empty here and only holds the place among the fixed rows; rebuildProjectRows()
            // fills it. The item list needs this entry as soon as the state lists a project.
            m_projectRows = new QVBoxLayout;
            m_projectRows->setSpacing(0);
            layout->addLayout(m_projectRows);
            break;
        case SidebarItem::Kind::flexibleSpace:
            // The gap is at least 16 high; the stretch then takes the spare height and pushes what
            // follows to the bottom.
            layout->addSpacing(16);
            layout->addStretch(1);
            break;
        case SidebarItem::Kind::footer:
            layout->addWidget(makeFooter(item));
            break;
        }
    }
    setWidget(m_column);
    connect(&state, &MainWindowState::changed, this, &MainWindowSidebar::refresh);
    // Runs after the loop, since it works on the project layout, the rows and the footer button
    // made there.
    refresh();
}

// Gives null for an unknown id. A project's row lasts only until the next rebuild, so look it up
// again instead of keeping the pointer.
SidebarDestinationRow* MainWindowSidebar::row(const QString& destinationID) const
{
    return m_rows.value(destinationID);
}

// The theme button is made in either case, the destination button only when the item has a filter.
// Without one m_footerButton stays null, which refresh() tests for.
QWidget* MainWindowSidebar::makeFooter(const SidebarItem& item)
{
    auto* footer = new QWidget(m_column);
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(0, 0, 0, 0);
    if (item.filter) {
        const TaskFilter destination = *item.filter;
        DesignSystem::AppIconButtonOptions options;
        options.accessibilityHint = item.hint;
        m_footerButton = new DesignSystem::AppIconButton(
            item.title.isEmpty() ? destination.title() : item.title, destination.iconName(),
            options, [this, destination] { m_state.navigateFromSidebar(destination); }, footer);
        m_footerDestinationID = destination.id();
        layout->addWidget(m_footerButton);
    }
    DesignSystem::AppIconButtonOptions themeOptions;
    themeOptions.accessibilityHint = QString::fromLatin1(DesignSystem::appThemePickerHelp);
    m_theme = new DesignSystem::AppIconButton(
        QStringLiteral("Tema"), QStringLiteral("circle.lefthalf.filled"), themeOptions,
        [this] { chooseTheme(); }, footer);
    layout->addStretch(1);
    layout->addWidget(m_theme);
    return footer;
}

// Stores the chosen theme under its defaults key and does nothing else: applying it is left to the
// code that reads that key.
void MainWindowSidebar::chooseTheme()
{
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
    const QString key = QString::fromLatin1(DesignSystem::appThemeDefaultsKey);
    const DesignSystem::AppTheme current = DesignSystem::storedAppTheme(defaults.stringValue(key));
    QMenu menu(this);
    for (const DesignSystem::AppTheme theme : DesignSystem::allAppThemes()) {
        QAction* action = menu.addAction(DesignSystem::label(theme));
        action->setCheckable(true);
        action->setChecked(theme == current);
        connect(action, &QAction::triggered, this, [&defaults, key, theme] {
            defaults.setString(key, DesignSystem::rawValue(theme));
        });
    }
    // The menu opens upwards from the button: one 90 high starts 90 above the button's top edge,
    // so its lower edge meets the button. exec() returns only once the menu has closed, which is
    // why it can live on the stack.
    menu.exec(m_theme->mapToGlobal(QPoint(0, -menu.sizeHint().height())));
}

void MainWindowSidebar::refresh()
{
    rebuildProjectRows();
    const QString selected = selectedID(m_state);
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        it.value()->setSelected(it.key() == selected);
    if (m_footerButton) {
        // The options are read, changed in one field and set again, so the accessibility hint
        // given at creation is kept.
        auto options = m_footerButton->options();
        options.isSelected = selected == m_footerDestinationID;
        m_footerButton->setOptions(options);
    }
}

// Rebuilt only when the listed projects change, so a click in progress keeps its row.
void MainWindowSidebar::rebuildProjectRows()
{
    const QList<Project*> projects = m_state.sidebarProjects();
    // One entry per project joins what its row draws, for example "p1\nCasa\nblue\n1" for a pinned
    // one. The order counts as well. Anything new that a row draws from its project belongs in
    // this text, or a change of it would not redraw the row.
    QList<QString> shown;
    for (const Project* project : projects)
        shown.append(project->stableID() + QLatin1Char('\n') + project->name() + QLatin1Char('\n') +
                     project->colorName() +
                     (project->isPinned() ? QStringLiteral("\n1") : QStringLiteral("\n0")));
    // With no projects on the first run both lists are empty, and the project layout is not
    // touched.
    if (shown == m_shownProjects)
        return;
    m_shownProjects = shown;
    // The project entries leave the hash before their widgets are deleted below, so m_rows never
    // holds a pointer to a deleted row.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it.key().startsWith(QLatin1String("project:")))
            it = m_rows.erase(it);
        else
            ++it;
    }
    // takeAt() hands over the layout item, and deleting that item does not delete its widget, so
    // both are deleted. The row and the pin button go with the line that is their parent.
    while (QLayoutItem* item = m_projectRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_projectRows);
    for (Project* project : projects) {
        const TaskFilter filter = projectDestination(*project);
        auto* line = new QWidget(m_column);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto* row = new SidebarDestinationRow(project->name(), QStringLiteral("folder"),
                                              QStringLiteral("folder.fill"), line);
        row->setIconTint(DesignSystem::ProjectPalette::color(project->colorName()));
        connect(row, &QAbstractButton::clicked, this,
                [this, filter] { m_state.navigateFromSidebar(filter); });
        const bool pinned = project->isPinned();
        DesignSystem::AppIconButtonOptions options;
        options.hitTarget = 18;
        options.glyphSize = 12;
        auto* pin = new DesignSystem::AppIconButton(
            pinned ? QStringLiteral("Desafixar da sidebar") : QStringLiteral("Fixar na sidebar"),
            pinned ? QStringLiteral("pin.fill") : QStringLiteral("pin"), options,
            // Later: the save redraws these rows, this button's among them.
            [this, project] {
                m_state.later([this, project] {
                    m_state.writeGate().run(WriteGate::saveFailedText,
                                            [project](Store::ModelContext& store) {
                                                // Flips the value found when the write runs, not the
                                                // one the button was drawn with.
                                                project->setIsPinned(!project->isPinned());
                                                project->setUpdatedAt(store.clock().now());
                                            });
                });
            },
            line);
        // Names the project, as in "Fixar Casa na barra lateral", because otherwise the pin
        // buttons would all read alike to a screen reader.
        pin->setAccessibleName(
            (pinned ? QStringLiteral("Desafixar ") : QStringLiteral("Fixar ")) + project->name() +
            (pinned ? QStringLiteral(" da barra lateral") : QStringLiteral(" na barra lateral")));
        pin->setAccessibleDescription(pinned ? QStringLiteral("Fixado")
                                             : QStringLiteral("Não fixado"));
        // The stretch gives the row the line's spare width, while the pin button keeps its own
        // size at the end.
        layout->addWidget(row, 1);
        layout->addWidget(pin);
        m_rows.insert(filter.id(), row);
        m_projectRows->addWidget(line);
    }
}

// A scroll area's paint events are those of its viewport, so the painter has to be opened on the
// viewport and not on this widget.
void MainWindowSidebar::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(),
                     DesignSystem::BrandColor::sidebarChromeSurface().resolve(this));
    QScrollArea::paintEvent(event);
}
