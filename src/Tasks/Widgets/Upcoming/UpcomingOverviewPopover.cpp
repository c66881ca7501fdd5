/*
 * Builds a fixed-width panel once, then switches it between a waiting line and a scrollable
 * report. Data comes in through present: it picks which half is visible and, when a report is
 * ready, builds a new report widget and hands it to the scroll area, which deletes the previous
 * one. The labels and rows kept from that build feed the text getters. Choosing a horizon does not
 * alter the report by itself: daysSelected goes out, and the panel stays as it is until its owner
 * calls present again.
 */
#include "Tasks/Widgets/Upcoming/UpcomingOverviewPopover.h"

#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Upcoming/UpcomingOverviewLogic.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollArea>

using namespace DesignSystem;

namespace {

// The wrap lets a long summary or suggestion grow downwards: the panel's width is fixed and its
// horizontal scroll bar is off, so an unwrapped line would run past the right edge out of reach.
QLabel* overviewText(const QString& text, TextStyle style, const AdaptiveColor& color,
                     QWidget* parent, QFont::Weight weight = QFont::Normal)
{
    auto* label = new TintedLabel(text, textFont(style, weight), color, parent);
    label->setWordWrap(true);
    return label;
}

// The text takes the stretch, so it wraps in the width the symbol leaves. present finds the author
// label in such a row by its type, so another QLabel added here could be taken for it.
QWidget* overviewHeading(const QString& symbol, const QString& text, const AdaptiveColor& color,
                         QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new SymbolLabel(symbol, color, 14, row));
    layout->addWidget(
        overviewText(text, TextStyle::headline, SystemColor::primaryLabel(), row, QFont::DemiBold),
        1);
    return row;
}

} // namespace

UpcomingOverviewPopover::UpcomingOverviewPopover(int selectedDays, QWidget* parent)
    : QWidget(parent)
{
    auto* content = new QWidget;
    // 412 less 22 of padding on both sides leaves 368 for the content.
    content->setFixedWidth(popoverWidth - 2 * padding);
    m_body = new QVBoxLayout(content);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new SymbolLabel(QStringLiteral("eyes"), BrandColor::dawn(), 18, content));
    header->addWidget(overviewText(QStringLiteral("Visão geral do Velmo"), TextStyle::headline,
                                   SystemColor::primaryLabel(), content, QFont::DemiBold));
    header->addStretch(1);
    auto* tabs = new AppSegmentedTabs(QStringLiteral("Período do overview"),
                                      {{2, QStringLiteral("2 dias")},
                                       {7, QStringLiteral("7 dias")},
                                       {30, QStringLiteral("30 dias")}},
                                      selectedDays, 30, content);
    // Of the 368 available, this leaves 158 for the symbol, the title and the gaps, so the title
    // may wrap.
    tabs->setFixedWidth(210);
    // The tab values travel as QVariant and leave as the plain day counts 2, 7 or 30.
    connect(tabs, &AppSegmentedTabs::selectionChanged, this,
            [this](const QVariant& days) { emit daysSelected(days.toInt()); });
    header->addWidget(tabs);
    m_body->addLayout(header);
    m_body->addWidget(new Divider(0, content));

    m_waiting = new QWidget(content);
    m_waiting->setMinimumHeight(160);
    auto* waiting = new QHBoxLayout(m_waiting);
    waiting->setSpacing(10);
    auto* progress = new QProgressBar(m_waiting);
    // Equal minimum and maximum make the bar a busy indicator: only a loading flag is known here,
    // not how far the work has come.
    progress->setRange(0, 0);
    progress->setFixedSize(60, 6);
    progress->setTextVisible(false);
    progress->setAccessibleName(QStringLiteral("Gerando overview"));
    waiting->addWidget(progress);
    waiting->addWidget(overviewText(QStringLiteral("O Velmo está organizando os dados do período…"),
                                    TextStyle::body, SystemColor::secondaryLabel(), m_waiting),
                       1);
    m_body->addWidget(m_waiting);

    m_scroll = new QScrollArea(content);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The report follows the viewport's width, so its labels wrap there; with the horizontal bar
    // off, anything wider could not be reached.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setMaximumHeight(430);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Its own Tab stop, where the arrow keys scroll a long overview.
    m_scroll->setAccessibleName(QStringLiteral("Visão geral do Velmo"));
    m_body->addWidget(m_scroll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppPopoverSurface(popoverWidth, padding, false, content, this));
    // Starts in the waiting state, so the empty scroll area stays hidden until a first report is
    // given.
    present(std::nullopt, true);
}

void UpcomingOverviewPopover::present(const std::optional<UpcomingOverviewReport>& report,
                                      bool isLoading)
{
    // Loading wins over a report already at hand: while a new horizon is read, the previous
    // reading is hidden rather than shown under the wrong tab. With no report and no loading, the
    // waiting line stays too.
    const bool waiting = isLoading || !report;
    m_waiting->setVisible(waiting);
    m_scroll->setVisible(!waiting);
    if (waiting)
        return;
    const UpcomingOverviewSnapshot& s = report->snapshot;
    // Each report gets a widget of its own, so no label or row of an earlier one has to be updated
    // or removed. The member pointers move to the new labels before setWidget deletes the old
    // ones.
    m_report = new QWidget;
    auto* column = new QVBoxLayout(m_report);
    column->setContentsMargins(0, 2, 8, 2);
    column->setSpacing(18);
    column->addWidget(report->generatedOnDevice
                          ? overviewHeading(QStringLiteral("cpu"),
                                            QStringLiteral("Análise local do Velmo"),
                                            BrandColor::dawn(), m_report)
                          : overviewHeading(QStringLiteral("checkmark.shield"),
                                            QStringLiteral("Análise verificável local"),
                                            SystemColor::secondaryLabel(), m_report));
    // The heading is the column's first item, and its label is looked up by type; anything
    // inserted above it would break this line.
    m_author = column->itemAt(0)->widget()->findChild<QLabel*>();
    m_summary =
        overviewText(report->summary, TextStyle::body, SystemColor::primaryLabel(), m_report);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(m_summary);

    auto* suggestions = new QVBoxLayout;
    suggestions->setSpacing(8);
    suggestions->addWidget(overviewHeading(QStringLiteral("lightbulb"), QStringLiteral("Sugestões"),
                                           SystemColor::secondaryLabel(), m_report));
    for (const QString& suggestion : report->suggestions)
        suggestions->addWidget(overviewText(QStringLiteral("•  ") + suggestion, TextStyle::callout,
                                            SystemColor::primaryLabel(), m_report));
    column->addLayout(suggestions);

    const auto decimal = [](qsizetype value) { return QString::number(value); };
    // The order here is the order on screen and in coverageRows. With partial calendar data the
    // count of free days gives way to a text, since a day whose meetings were not read would pass
    // for a free one.
    const QList<std::pair<QString, QString>> figures{
        {QStringLiteral("Itens agendados"), decimal(s.scheduledItemCount)},
        {QStringLiteral("Tarefas"), decimal(s.taskCount)},
        {QStringLiteral("Rotinas"), decimal(s.routineCount)},
        {QStringLiteral("Reuniões/eventos"), decimal(s.meetingCount)},
        {QStringLiteral("Sem data definida"), decimal(s.unscheduledTaskCount)},
        {QStringLiteral("Planejamento passado"), decimal(s.overdueTaskCount)},
        {QStringLiteral("Com duração conhecida"),
         decimal(UpcomingOverviewLogic::percentage(s.plannedItemCount, s.scheduledItemCount)) +
             QLatin1Char('%')},
        {QStringLiteral("Dias sem tarefas/reuniões"),
         s.calendarDataComplete ? decimal(s.daysWithoutTasksOrMeetings().size())
                                : QStringLiteral("Dados parciais")},
        {QStringLiteral("Dias para revisar"), decimal(s.overloadedDays().size())},
    };
    auto* coverage = new QVBoxLayout;
    coverage->setSpacing(8);
    coverage->addWidget(overviewHeading(QStringLiteral("calendar.badge.clock"),
                                        QStringLiteral("Cobertura do período"),
                                        SystemColor::secondaryLabel(), m_report));
    // present can run many times on one popover; without this the rows of earlier reports would
    // pile up.
    m_coverage.clear();
    for (const auto& [label, value] : figures) {
        auto* row = new QHBoxLayout;
        row->addWidget(
            overviewText(label, TextStyle::callout, SystemColor::secondaryLabel(), m_report));
        auto* shown = overviewText(value, TextStyle::callout, SystemColor::primaryLabel(), m_report,
                                   QFont::DemiBold);
        shown->setAlignment(Qt::AlignRight);
        row->addWidget(shown);
        coverage->addLayout(row);
        // Kept as text beside the labels, so the rows can be read back without walking the
        // layouts.
        m_coverage << label + QStringLiteral(": ") + value;
    }
    column->addLayout(coverage);
    column->addWidget(overviewText(
        QStringLiteral(
            "Esta é uma leitura para apoiar sua decisão: o Velmo não mudou tarefas nem compromissos. Cálculos de carga usam somente durações informadas; quando algum calendário não responde ou um item não tem duração, essa limitação aparece claramente no resultado."),
        TextStyle::caption, SystemColor::secondaryLabel(), m_report));
    // Called once the layout is filled, as QScrollArea asks for a widget whose layout is already
    // set. It takes ownership and deletes the widget it held.
    m_scroll->setWidget(m_report);
    // Must follow setWidget, which turns the background fill on.
    m_report->setAutoFillBackground(false);
    // A short report sets its own height and a long one stops at the area's maximum: a hint of 300
    // gives 300, one of 600 gives 430 and scrolls.
    m_scroll->setMinimumHeight(std::min(430, m_report->sizeHint().height()));
}

QString UpcomingOverviewPopover::authorText() const
{
    // isVisibleTo asks whether the area would show once the popover does, so the text can be read
    // before the popover is on screen. While waiting it is empty, even if an earlier report's
    // label still exists.
    return m_author && m_scroll->isVisibleTo(this) ? m_author->text() : QString();
}

QString UpcomingOverviewPopover::summaryText() const
{
    return m_summary && m_scroll->isVisibleTo(this) ? m_summary->text() : QString();
}

QStringList UpcomingOverviewPopover::coverageRows() const
{
    // Unlike the two texts above, this does not look at the waiting state: it gives the rows of
    // the last report presented, and an empty list before the first.
    return m_coverage;
}

#include "moc_UpcomingOverviewPopover.cpp"
