/*
 * Shows the recorded responses to routines and lets one of them be corrected. Control runs in a
 * loop: the widgets call m_history, its changed signal runs refresh(), and refresh() reads the
 * counts, texts and list back from it, so the handlers here never write to those widgets
 * themselves. The same refresh() opens the correction sheet or the failure alert when the model
 * holds a record to correct or a feedback text, and closing either one reports back to the model.
 * The constructor builds the fixed parts once, while the content of the scroll area is built anew
 * at each refresh.
 */
#include "Routines/Widgets/RoutineHistorySheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/MetricTile.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Core/CountPhrase.h"
#include "Routines/RoutineHistoryPresentation.h"
#include "Routines/Widgets/RoutineCorrectionSheet.h"
#include "Routines/Widgets/RoutineSheetText.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using DesignSystem::TextStyle;

// A faint capsule of the secondary colour behind the mark, resolved at each paint so
// that it follows the window's appearance.
class CorrectedCapsule final : public QWidget {
public:
    CorrectedCapsule()
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 1, 6, 1);
        QLabel* text = routineSheetText(QStringLiteral("Corrigida"), TextStyle::caption2, true);
        // Kept to one line: with the fixed size policy below, the capsule takes the size of its
        // unwrapped text plus the margins.
        text->setWordWrap(false);
        layout->addWidget(text);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            DesignSystem::SystemColor::secondaryLabel().withOpacity(0.1).resolve(this));
        // Half the height as the radius rounds the ends fully at whatever height the font gives:
        // 18 high means a radius of 9.
        const qreal radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

struct StateLook {
    QString symbol;
    DesignSystem::AdaptiveColor tint;
};

// There is no default case, so a compiler that checks switches over enums can point out a state
// added later. The empty look at the end answers for a value that no case names.
StateLook lookOf(RoutineResponseState state)
{
    switch (state) {
    case RoutineResponseState::pending:
        return {QStringLiteral("timer"), DesignSystem::SemanticColor::warning()};
    case RoutineResponseState::done:
        return {QStringLiteral("checkmark.circle.fill"), DesignSystem::SemanticColor::success()};
    case RoutineResponseState::ignored:
        return {QStringLiteral("questionmark.circle.fill"), DesignSystem::SemanticColor::danger()};
    }
    return {};
}

QString snoozeCountLabel(qsizetype count)
{
    return CountPhrase::of(count, QStringLiteral("adiamento"), QStringLiteral("adiamentos"));
}

} // namespace

RoutineHistorySheet::RoutineHistorySheet(Platform::UserDefaults& defaults,
                                         const Platform::Clock& clock, QWidget* parent)
    : QDialog(parent), m_history(defaults, clock)
{
    setWindowTitle(RoutineHistoryModel::title);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(780, 610);
    resize(860, 680);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        routineSheetText(RoutineHistoryModel::title, TextStyle::title, false, QFont::Bold));
    titles->addWidget(routineSheetText(RoutineHistoryModel::subtitle, TextStyle::caption, true));
    header->addLayout(titles, 1);
    header->addWidget(
        new DesignSystem::AppActionButton(QStringLiteral("Fechar"), {}, [this] { accept(); }), 0,
        Qt::AlignTop);
    layout->addLayout(header);
    layout->addWidget(new DesignSystem::Divider);

    // The tabs carry each period as an int inside a QVariant. The starting period goes in and the
    // chosen one comes back in that same form, so the casts must stay in step.
    QList<QVariant> periods;
    for (const RoutineHistoryPeriod period : allCases<RoutineHistoryPeriod>())
        periods.append(int(period));
    m_period = new DesignSystem::AppHeaderTabs(
        QStringLiteral("Período"), periods,
        [](const QVariant& value) { return label(RoutineHistoryPeriod(value.toInt())); },
        int(m_history.period()));
    connect(m_period, &DesignSystem::AppHeaderTabs::selectionChanged, this,
            [this](const QVariant& value) {
                m_history.setPeriod(RoutineHistoryPeriod(value.toInt()));
            });
    layout->addWidget(m_period, 0, Qt::AlignLeft);

    auto* metrics = new QHBoxLayout;
    metrics->setSpacing(10);
    // refresh() fills the tiles by position, so the order of this table must match the indexes
    // used there: 0 done, 1 snoozed, 2 ignored, 3 stolen time. A tile moved or inserted here needs
    // the same change there.
    const std::tuple<QString, QString, DesignSystem::AdaptiveColor> cards[]{
        {QStringLiteral("Feito"), QStringLiteral("checkmark.circle.fill"),
         DesignSystem::SemanticColor::success()},
        {QStringLiteral("Adiados"), QStringLiteral("clock.arrow.circlepath"),
         DesignSystem::SemanticColor::warning()},
        {QStringLiteral("Sem resposta"), QStringLiteral("questionmark.circle"),
         DesignSystem::SemanticColor::danger()},
        {QStringLiteral("Tempo roubado"), QStringLiteral("hourglass"),
         DesignSystem::SemanticColor::purple()},
    };
    for (const auto& [title, symbol, tint] : cards) {
        auto* card = new DesignSystem::MetricTile(title, QStringLiteral("0"), symbol, tint);
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_metrics.append(card);
        metrics->addWidget(card, 1);
    }
    layout->addLayout(metrics);

    auto* banner = new QHBoxLayout;
    banner->setSpacing(6);
    m_bannerSymbol = new DesignSystem::SymbolLabel(QStringLiteral("pencil.circle"),
                                                   DesignSystem::SystemColor::secondaryLabel(), 13);
    m_banner = routineSheetText({}, TextStyle::caption, true);
    banner->addWidget(m_bannerSymbol);
    banner->addWidget(m_banner, 1);
    layout->addLayout(banner);
    layout->addWidget(new DesignSystem::Divider);

    m_scroll = new QScrollArea;
    // The content follows the viewport's width, which is what lets it do without a horizontal
    // scroll bar.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its own Tab stop, where the arrow keys scroll a long history.
    m_scroll->setAccessibleName(RoutineHistoryModel::title);
    layout->addWidget(m_scroll, 1);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(6);
    footer->addWidget(new DesignSystem::SymbolLabel(
        QStringLiteral("info.circle"), DesignSystem::SystemColor::secondaryLabel(), 13));
    m_footer = routineSheetText({}, TextStyle::caption, true);
    footer->addWidget(m_footer, 1);
    layout->addLayout(footer);

    // Connected and first called only here, because refresh() writes to the tiles, the banner, the
    // scroll area and the footer, and all of them must exist by then.
    connect(&m_history, &RoutineHistoryModel::changed, this, &RoutineHistorySheet::refresh);
    refresh();
}

RoutineHistorySheet::~RoutineHistorySheet()
{
    for (QWidget* dialog :
         {static_cast<QWidget*>(m_correction.data()), static_cast<QWidget*>(m_alert.data())}) {
        if (dialog) {
            // The finished handlers use m_history and the dialog pointers, so they are cut off
            // before the sheet's members go away.
            dialog->disconnect(this);
            delete dialog;
        }
    }
}

// Loaded once shown, on the next turn; until then it reads as empty.
void RoutineHistorySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Further show events come when the sheet is shown again or restored from being minimised; the
    // flag lets only the first one start a load.
    if (std::exchange(m_loaded, true))
        return;
    // With the sheet as its context, the pending load is dropped if the sheet is destroyed before
    // the timer fires.
    QTimer::singleShot(0, this, [this] { m_history.reload(); });
}

// Searches the current list at every depth, since each button sits inside a row widget. The next
// refresh() deletes that list, so the pointers must not be kept across one.
QList<QAbstractButton*> RoutineHistorySheet::correctButtons() const
{
    QList<QAbstractButton*> buttons;
    if (QWidget* list = m_scroll->widget()) {
        for (auto* button : list->findChildren<DesignSystem::AppActionButton*>())
            buttons.append(button);
    }
    return buttons;
}

// Takes everything from the model instead of asking what changed. The dialogs come last, and each
// opens only while its pointer is null, so repeated signals do not stack a second one on the
// first.
void RoutineHistorySheet::refresh()
{
    const RoutineResponseSummary summary = m_history.summary();
    m_metrics[0]->setValue(QString::number(summary.doneCount));
    m_metrics[1]->setValue(QString::number(summary.snoozeCount));
    m_metrics[2]->setValue(QString::number(summary.ignoredCount));
    m_metrics[3]->setValue(RoutineHistoryPresentation::duration(summary.stolenTimeSeconds));
    m_bannerSymbol->setSymbol(m_history.correctedToday() ? QStringLiteral("lock.fill")
                                                         : QStringLiteral("pencil.circle"));
    m_banner->setText(m_history.correctionBanner());
    m_footer->setText(m_history.deviationFooter());
    delete m_scroll->takeWidget();
    m_scroll->setWidget(makeList());
    // The correction is handled before the failure because presentFailure() makes the correction
    // sheet the alert's owner when there is one.
    if (m_history.recordToCorrect() && !m_correction)
        presentCorrection();
    if (m_history.feedback() && !m_alert)
        presentFailure();
}

// Returns a widget without a parent; setWidget() in refresh() gives it its owner. When there are
// no groups it is a placeholder text, otherwise one column with a heading for each day followed by
// that day's rows, in the order the model delivers them.
QWidget* RoutineHistorySheet::makeList()
{
    const QList<RoutineHistoryModel::DayGroup> groups = m_history.groupedRecords();
    if (groups.isEmpty())
        return new DesignSystem::ContentUnavailableView(
            QStringLiteral("bell.badge"), QStringLiteral("Ainda não há respostas neste período"),
            QStringLiteral(
                "Quando uma rotina disparar, Feito, Adiar e ausência de resposta aparecerão aqui."));
    auto* list = new QWidget;
    list->setAccessibleName(QStringLiteral("Ocorrências"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(4, 4, 12, 4);
    column->setSpacing(6);
    for (const RoutineHistoryModel::DayGroup& group : groups) {
        // The formatter needs a full date and time though only the date is printed. Midday keeps
        // clear of the hours that a daylight saving change can skip, midnight among them in some
        // zones.
        const QDateTime noon(group.day, QTime(12, 0));
        column->addWidget(
            routineSheetText(formattedPTBR(noon, DateStyle::complete, TimeStyle::omitted),
                             TextStyle::subheadline, true, QFont::DemiBold));
        for (const RoutineNotificationRecord& record : group.records)
            column->addWidget(makeRow(record));
    }
    // Takes up the spare height, so that a short history stays at the top instead of spreading
    // over the viewport.
    column->addStretch();
    return list;
}

// Builds one row from left to right: state symbol, name with the detail under it, the snooze count
// if there is one, and the correction button. All of it is fixed when built, so a changed record
// shows only after the next refresh().
QWidget* RoutineHistorySheet::makeRow(const RoutineNotificationRecord& record)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(10);
    const StateLook look = lookOf(record.state);
    auto* symbol = new DesignSystem::SymbolLabel(look.symbol, look.tint, 22);
    // The same width in every row, a little more than the symbol's size of 22, keeps the names
    // aligned although the symbols differ by state.
    symbol->setFixedWidth(24);
    layout->addWidget(symbol, 0, Qt::AlignTop);

    auto* texts = new QWidget;
    auto* lines = new QVBoxLayout(texts);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    nameLine->addWidget(
        routineSheetText(record.routineName, TextStyle::headline, false, QFont::DemiBold));
    if (record.correctedAt) {
        nameLine->addWidget(new CorrectedCapsule);
    }
    nameLine->addStretch();
    lines->addLayout(nameLine);
    const QString detail = RoutineHistoryPresentation::detail(record);
    lines->addWidget(routineSheetText(detail, TextStyle::caption, true));
    // Joins what the separate labels show into one spoken name: a corrected routine "Leitura" with
    // the detail "X" reads "Leitura, Corrigida, X", and without a correction "Leitura, X".
    texts->setAccessibleName(record.routineName +
                             (record.correctedAt ? QStringLiteral(", Corrigida") : QString()) +
                             QStringLiteral(", ") + detail);
    layout->addWidget(texts, 1);

    // A record that was never snoozed gets no counter at all, rather than a zero.
    if (!record.snoozedAt.isEmpty()) {
        auto* snoozes = new QWidget;
        auto* snoozeRow = new QHBoxLayout(snoozes);
        snoozeRow->setContentsMargins(0, 0, 0, 0);
        snoozeRow->setSpacing(3);
        snoozeRow->addWidget(new DesignSystem::SymbolLabel(
            QStringLiteral("clock.arrow.circlepath"), DesignSystem::SemanticColor::warning(), 12));
        auto* count = new DesignSystem::TintedLabel(QString::number(record.snoozedAt.size()),
                                                    DesignSystem::textFont(TextStyle::caption),
                                                    DesignSystem::SemanticColor::warning());
        snoozeRow->addWidget(count);
        // The visible label is a bare number, so the noun is given here for assistive technology.
        snoozes->setAccessibleName(snoozeCountLabel(record.snoozedAt.size()));
        layout->addWidget(snoozes);
    }
    // The help text is the button's hint in both cases, and when correction is not allowed it also
    // becomes the reason shown for the disabled button.
    const bool allowed = m_history.canCorrect(record);
    const QString help = m_history.correctionHelp(record);
    // The click handler holds its own copy of the record, because the groups that makeList() reads
    // from are local to it and gone by the time of a click.
    auto* correct = new DesignSystem::AppActionButton(
        QStringLiteral("Corrigir"),
        {.isEnabled = allowed,
         .controlSize = DesignSystem::ControlSize::small,
         .accessibilityHint = help,
         .disabledReason = allowed ? std::nullopt : std::optional(help)},
        [this, record] { m_history.beginCorrection(record); });
    layout->addWidget(correct, 0, Qt::AlignVCenter);
    return row;
}

// Must be called only while recordToCorrect() holds a value, as refresh() checks. open() returns
// at once, so the outcome arrives later through finished; meanwhile the sheet gets the model's
// answer to each attempt through the callback.
void RoutineHistorySheet::presentCorrection()
{
    m_correction = new RoutineCorrectionSheet(
        *m_history.recordToCorrect(), m_history.now(),
        [this](const RoutineCorrectionTarget& target) { return m_history.applyCorrection(target); },
        this);
    m_correction->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_correction, &QDialog::finished, this, [this](int outcome) {
        // The sheet object may still exist at this point, as its deletion on close can come later.
        // Clearing the pointer first means that a refresh() set off by the call below no longer
        // counts it as open.
        m_correction = nullptr;
        // Every way out other than acceptance, Escape included, tells the model to drop the
        // pending correction.
        if (outcome != QDialog::Accepted)
            m_history.cancelCorrection();
    });
    m_correction->open();
}

// Reads the feedback text without a check of its own, so it relies on refresh() calling it only
// when there is one.
void RoutineHistorySheet::presentFailure()
{
    // open() makes the alert modal to its owner's window. While the correction sheet is up the
    // alert has to belong to it, or it would be attached to the window behind.
    QWidget* owner = m_correction ? static_cast<QWidget*>(m_correction.data()) : this;
    m_alert = new QMessageBox(QMessageBox::Warning, RoutineHistoryModel::failureTitle,
                              RoutineHistoryModel::failureTitle, QMessageBox::Ok, owner);
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    m_alert->setInformativeText(*m_history.feedback());
    connect(m_alert, &QMessageBox::finished, this, [this] {
        // Released before the feedback is cleared, so that a refresh() caused by the clearing
        // finds no alert open and could show a new one.
        m_alert = nullptr;
        m_history.clearFeedback();
    });
    m_alert->open();
}
