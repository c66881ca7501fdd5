/*
 * Lists tasks and projects with their time per application, built anew whenever the metrics, the
 * form, the expanded row or the listed count differ from what is shown. Clicks change no widget
 * here: they go to the page model, and their effect appears when present() is next called.
 * present() builds a whole new body, swaps it for the old one and gives the keyboard focus back to
 * the same row. The row, detail and button pointers belong to the current body, so callers must
 * not keep them across a rebuild.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardContextCard.h"

#include "ActivityScreens/Dashboard/DashboardContextMatrix.h"
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardContextRow.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLegendItem.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"

#include <QBoxLayout>

using namespace DesignSystem;
namespace M = DashboardContextMatrix;
namespace Texts = DashboardTexts;

namespace {

// The expanded row's detail: the names and every application's time, selectable.
QWidget* contextDetail(const DashboardMetrics::ContextRow& row)
{
    auto* detail = new QWidget;
    auto* column = new QVBoxLayout(detail);
    column->setContentsMargins(8, 0, 8, 8);
    column->setSpacing(6);
    // Returns the label it was given, so that it can wrap a label right where it is added.
    const auto selectable = [](TintedLabel* label) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return label;
    };
    column->addWidget(selectable(DashboardLabels::primary(row.taskName, TextStyle::subheadline)));
    column->addWidget(selectable(DashboardLabels::secondary(row.projectName, TextStyle::caption)));
    // Goes through all of the row's cells, not the shorter list of series that the matrix and the
    // bars use.
    for (const DashboardMetrics::AppTime& cell : row.cells) {
        auto* line = new QHBoxLayout;
        line->addWidget(selectable(DashboardLabels::primary(cell.name, TextStyle::caption)), 1);
        auto* value =
            selectable(DashboardLabels::primary(Texts::duration(cell.seconds), TextStyle::caption));
        // The duration keeps to one line at its own width, and the name, with the stretch, takes
        // what is left.
        value->setWordWrap(false);
        value->setAlignment(Qt::AlignRight);
        line->addWidget(value);
        column->addLayout(line);
    }
    return detail;
}

QWidget* legendOf(const QList<AppSeries>& series)
{
    auto* legend = new QWidget;
    auto* flow = new FlowLayout(12, legend);
    for (const AppSeries& s : series) {
        // The series for the rest gets a wider chip, 14 by 8, where the others get a square of 8.
        DashboardLegendItem::Chip chip{s.tone, s.isOther, s.isOther ? QSizeF(14, 8) : QSizeF(8, 8),
                                       true};
        flow->addWidget(new DashboardLegendItem(s.name, chip, M::legendAccessibleName(s)));
    }
    return legend;
}

} // namespace

DashboardContextCard::DashboardContextCard(DashboardPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
}

void DashboardContextCard::present(const DashboardMetrics& metrics, qreal width)
{
    // Rows follow a new width by themselves; only another content builds them again.
    Shown shown{metrics, M::usesMatrix(width), m_page.expandedContext(),
                m_page.visibleContextCount()};
    // The width counts just through usesMatrix(), so a resize that stays within one form ends
    // here. On the first call m_shown is empty and equals nothing, so the content is built even
    // for empty metrics.
    if (m_shown == shown)
        return;
    m_shown = std::move(shown);
    // Has to come before m_rows is cleared, since it searches those rows.
    const std::optional<DashboardMetrics::ContextID> focused = focusedRow();
    // The accessors stop handing out parts of the old body before it goes. build() sets the detail
    // and the button only if they exist, so they must start from null.
    m_rows.clear();
    m_detail = nullptr;
    m_showMore = nullptr;
    // The new content is made apart and takes the old one's place in one show and one layout
    // pass, rather than one of each for every part.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    build(*column, metrics, width);
    if (m_body) {
        // Hidden first, because a layout gives no room to a hidden widget while the deletion
        // waits. Deletion is deferred since this call may come from a click on one of the old
        // rows, whose handler would still be running.
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = body;
    m_column->addWidget(body);
    // Shown now, not on the next turn, so that the card's height counts it at once.
    DesignSystem::showLaidOutChildren(*m_column);
    // The rows are new widgets, so the focused one is found by its id. If no row had the focus, or
    // its task is no longer listed, none matches and the focus is left alone.
    for (DashboardContextRow* row : std::as_const(m_rows))
        if (focused == row->row().id)
            row->setFocus();
}

void DashboardContextCard::build(QVBoxLayout& column, const DashboardMetrics& metrics, qreal width)
{
    m_matrix = M::usesMatrix(width);
    m_subtitle = M::subtitle(m_matrix);
    column.addWidget(DashboardLabels::sectionTitle(M::title));
    column.addWidget(DashboardLabels::secondary(m_subtitle, TextStyle::caption));
    // With no rows the card ends after this text, without legend, totals or footnote.
    if (metrics.contextRows.isEmpty()) {
        column.addWidget(DashboardLabels::secondary(M::emptyText, TextStyle::subheadline));
        return;
    }
    // The header or legend, the rows and the matrix totals all get this one list, which keeps the
    // applications in the same order throughout.
    const QList<AppSeries> series = M::appSeries(metrics.apps);
    if (m_matrix)
        column.addWidget(new DashboardMatrixHeader(series));
    else
        column.addWidget(legendOf(series));

    auto* rows = new QWidget;
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    const M::Listing listing = M::listing(metrics.contextRows, m_page.visibleContextCount());
    // Computed once from the whole metrics and given to each row, so that bar lengths can be
    // compared between rows.
    const double scale = M::barScale(metrics);
    // The listed rows are the first ones in the order of the metrics: with 12 rows and 5 listed,
    // indices 0 to 4 are built.
    for (qsizetype i = 0; i < listing.listed; ++i) {
        const DashboardMetrics::ContextRow& row = metrics.contextRows[i];
        const bool expanded = m_page.expandedContext() == row.id;
        auto* button =
            new DashboardContextRow(row, series, metrics.seconds, scale, m_matrix, expanded);
        // Copied for the click handler, which outlives this call, while the reference to the row
        // points into the caller's metrics.
        const DashboardMetrics::ContextID id = row.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { m_page.toggleContext(id); });
        rowColumn->addWidget(button);
        m_rows.append(button);
        // The detail goes directly under its row. If the expanded row is not among those listed,
        // m_detail stays null.
        if (expanded) {
            m_detail = contextDetail(row);
            rowColumn->addWidget(m_detail);
        }
    }
    column.addWidget(rows);

    // The summary and its button exist only while rows are held back; otherwise m_showMore stays
    // null.
    if (listing.hidden > 0) {
        auto* summary = new QWidget;
        auto* line = new QHBoxLayout(summary);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(DashboardLabels::secondary(M::hiddenSummary(listing), TextStyle::caption),
                        1);
        auto* more = new AppActionButton(M::showMore, {.controlSize = ControlSize::small},
                                         [this] { m_page.showMoreContexts(); });
        m_showMore = more;
        line->addWidget(more);
        column.addWidget(summary);
    }
    if (m_matrix) {
        column.addWidget(new DashboardMatrixTotals(metrics, series));
    } else {
        // The bar form has no columns to sum, so it closes with the overall time alone.
        auto* total = new QWidget;
        auto* line = new QHBoxLayout(total);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(DashboardLabels::primary(M::observedTotal, TextStyle::subheadline), 1);
        line->addWidget(
            DashboardLabels::primary(Texts::duration(metrics.seconds), TextStyle::subheadline));
        total->setAccessibleName(M::observedTotal + QStringLiteral(": ") +
                                 Texts::duration(metrics.seconds));
        column.addWidget(total);
    }
    column.addWidget(DashboardLabels::secondary(M::footnote(m_matrix), TextStyle::caption));
}

// Counts the focus of a row itself; focus elsewhere in the card, such as on the button for more
// rows, gives no id.
std::optional<DashboardMetrics::ContextID> DashboardContextCard::focusedRow() const
{
    for (const DashboardContextRow* row : m_rows)
        if (row->hasFocus())
            return row->row().id;
    return std::nullopt;
}

QString DashboardContextCard::subtitleText() const
{
    return m_subtitle;
}
