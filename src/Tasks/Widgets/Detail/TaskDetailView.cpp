/*
 * Lays out an inspector around a model it owns and keeps the two in step. Edits go from the
 * widgets to the model, and the model's changed signal comes back to refresh(), which rewrites the
 * widgets and then settles the layouts. A one-second timer updates the dedicated time alone;
 * refresh() starts it when there is an active session and stops it otherwise. Showing and hiding
 * call the model's appear() and disappear() in pairs, tracked by m_shown.
 */
#include "Tasks/Widgets/Detail/TaskDetailView.h"

#include "Tasks/Widgets/Board/ExecutionStatusMenuButton.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/PriorityBadge.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/Detail/TaskDetailTexts.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/Widgets/Detail/DetailWidgetParts.h"
#include "Tasks/Widgets/Detail/TaskDetailSaveIndicator.h"
#include "Tasks/Widgets/Detail/TaskDetailSectionContents.h"
#include "Tasks/Widgets/List/TaskDetailSection.h"
#include "Tasks/Widgets/List/TaskStateBanner.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

using namespace DesignSystem;
using namespace DetailWidgetParts;
using SectionID = TaskDetailModel::SectionID;

namespace {

struct DetailSectionEntry {
    SectionID id;
    QString title;
    QString systemImage;
};

// The order here is a contract. The constructor pairs entry i with contents[i], refresh() pairs it
// with m_sections[i], and section() uses the numeric value of the SectionID as an index, so the
// enum's values have to run from 0 to 5 in this same order. A section added or moved here must be
// changed in all of these places.
const QList<DetailSectionEntry>& detailSectionEntries()
{
    static const QList<DetailSectionEntry> entries{
        {SectionID::organization, QStringLiteral("Organização"), QStringLiteral("checklist")},
        {SectionID::planning, QStringLiteral("Planejamento"),
         QStringLiteral("calendar.badge.clock")},
        {SectionID::checklist, QStringLiteral("Subtarefas"), QStringLiteral("checklist")},
        {SectionID::reference, QStringLiteral("Referência"), QStringLiteral("link")},
        {SectionID::repository, QStringLiteral("Repositório"),
         QStringLiteral("app.connected.to.app.below.fill")},
        {SectionID::activity, QStringLiteral("Atividade"),
         QStringLiteral("clock.arrow.circlepath")},
    };
    return entries;
}

} // namespace

TaskDetailView::TaskDetailView(std::unique_ptr<TaskDetailModel> model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_ticker(new QTimer(this))
{
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildSummary());
    layout->addWidget(new Divider);

    // The scroll area is not set to resize its widget, so it does not fit the column to the
    // viewport; settleLayouts() does that on every refresh and resize.
    auto* scroll = new QScrollArea;
    m_scroll = scroll;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    m_column = new QWidget;
    auto* stack = new QVBoxLayout(m_column);
    stack->setContentsMargins(16, 12, 16, 18);
    stack->setSpacing(12);

    m_banner = new TaskStateBanner({});
    stack->addWidget(m_banner);

    m_failureNotice = buildFailureNotice();
    m_failureNotice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    stack->addWidget(m_failureNotice);

    m_contents = new TaskDetailSectionContents(*m_model, this);
    const QList<QWidget*> contents{m_contents->organization(), m_contents->planning(),
                                   m_contents->checklist(),    m_contents->reference(),
                                   m_contents->repository(),   m_contents->activity()};
    for (qsizetype i = 0; i < detailSectionEntries().size(); ++i) {
        const DetailSectionEntry& entry = detailSectionEntries()[i];
        auto* section = new TaskDetailSection(entry.title, entry.systemImage,
                                              m_model->isExpanded(entry.id), contents[i]);
        connect(section, &TaskDetailSection::expandedChanged, this,
                [this, id = entry.id](bool expanded) { m_model->setExpanded(id, expanded); });
        m_sections.push_back(section);
        stack->addWidget(section);
    }
    stack->addStretch(1);
    scroll->setWidget(m_column);
    layout->addWidget(scroll, 1);

    // Connected last, with one refresh() called by hand, because refresh() touches widgets made in
    // all the steps above.
    connect(m_model.get(), &TaskDetailModel::changed, this, &TaskDetailView::refresh);
    m_ticker->setInterval(1000);
    connect(m_ticker, &QTimer::timeout, this, &TaskDetailView::refreshDedicatedTime);
    refresh();
}

// Going away is the last disappearance; nothing is drawn any more, as the window around the
// view may be coming down too.
TaskDetailView::~TaskDetailView()
{
    // Disconnecting first keeps a changed signal raised by disappear() from reaching refresh() on
    // a view being destroyed. If hideEvent() has already called disappear(), m_shown is false and
    // it is not called twice.
    m_model->disconnect(this);
    if (m_shown)
        m_model->disappear();
}

QWidget* TaskDetailView::buildSummary()
{
    auto* summary = new QWidget;
    auto* column = new QVBoxLayout(summary);
    column->setContentsMargins(16, 12, 16, 15);
    column->setSpacing(11);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 24, 0);
    top->setSpacing(8);
    auto menu = std::make_unique<ExecutionStatusMenu>(
        m_model->task().executionStatus(),
        [this](ExecutionStatus status) { return m_model->canSelectExecutionStatus(status); },
        [this](ExecutionStatus status) {
            // refresh() follows at once, so the button shows the status the model ended up with,
            // even if that is not the one chosen.
            m_model->updateExecutionStatus(status);
            refresh();
        });
    // Set before the menu is moved into the button; after that, menu is null.
    menu->displaysTitle = true;
    m_status = new ExecutionStatusMenuButton(std::move(menu));
    top->addWidget(m_status);
    m_priority =
        new PriorityBadge(TaskRowContent::priorityLevel(m_model->task().priority()), false);
    top->addWidget(m_priority);
    m_saveIndicator = new TaskDetailSaveIndicator;
    top->addWidget(m_saveIndicator);
    top->addStretch(1);
    column->addLayout(top);

    m_title = new QLineEdit;
    m_title->setFrame(false);
    m_title->setPlaceholderText(QStringLiteral("Título da tarefa"));
    m_title->setAccessibleName(QStringLiteral("Título da tarefa"));
    m_title->setFont(BrandFonts::serifTitle());
    m_title->setAttribute(Qt::WA_MacShowFocusRect, false);
    // textEdited fires for typing but not for setText(), so a title written from the model is not
    // sent back to it as an edit.
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model->setTitle(text); });
    column->addWidget(m_title);
    column->addWidget(new Divider);

    m_description = new QPlainTextEdit;
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->setPlaceholderText(QStringLiteral("Adicione uma descrição útil..."));
    m_description->setTabChangesFocus(true);
    m_description->setAccessibleName(QStringLiteral("Descrição"));
    // Room for three lines plus 12: with a line spacing of 16 that is 3 * 16 + 12 = 60. Longer
    // text scrolls inside the field.
    m_description->setFixedHeight(QFontMetrics(m_description->font()).lineSpacing() * 3 + 12);
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when text is set from code, so text equal to the model's is
        // dropped here; otherwise showing a task would count as editing it.
        if (m_description->toPlainText() != m_model->task().detail())
            m_model->setDetail(m_description->toPlainText());
    });
    column->addWidget(m_description);
    column->addWidget(new Divider);

    auto* time = new QHBoxLayout;
    time->setSpacing(6);
    time->addWidget(new SymbolLabel(QStringLiteral("timer"), SystemColor::secondaryLabel(), 11));
    time->addWidget(secondaryCaption(QStringLiteral("Tempo dedicado")));
    time->addStretch(1);
    m_dedicatedTime = secondaryCaption({});
    // Digits of equal width keep the time from shifting as it ticks. The size is read through
    // QFontInfo because QFont::pixelSize() gives -1 for a font set in points.
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPixelSize(QFontInfo(m_dedicatedTime->font()).pixelSize());
    m_dedicatedTime->setFont(digits);
    time->addWidget(m_dedicatedTime);
    column->addLayout(time);
    return summary;
}

QWidget* TaskDetailView::buildFailureNotice()
{
    auto* notice = new QWidget;
    auto* column = new QVBoxLayout(notice);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        caption(TaskDetailTexts::unsavedNoticeText, TextStyle::caption, SemanticColor::warning()));
    column->addWidget(new AppActionButton(QStringLiteral("Salvar novamente"),
                                          {.systemImage = QStringLiteral("tray.and.arrow.down")},
                                          [this] { m_model->retrySave(); }),
                      0, Qt::AlignLeft);
    return notice;
}

// An id beyond the end of the list gives null.
TaskDetailSection* TaskDetailView::section(SectionID id) const
{
    return m_sections.value(qsizetype(id));
}

void TaskDetailView::takeKeyboard()
{
    m_status->setFocus(Qt::TabFocusReason);
}

void TaskDetailView::refresh()
{
    IssueTask& task = m_model->task();
    m_status->setStatus(task.executionStatus());
    static_cast<PriorityBadge*>(m_priority)
        ->setPriority(TaskRowContent::priorityLevel(task.priority()), false);
    m_saveIndicator->setIndicator(TaskDetailTexts::saveIndicator(m_model->saveState().phase(),
                                                                 m_model->hasInvalidDateDraft()));
    showText(*m_title, task.title());
    showText(*m_description, task.detail());
    refreshDedicatedTime();
    refreshBanner();
    m_failureNotice->setVisible(m_model->saveState().phase() == TaskDetailSaveState::Phase::failed);
    m_contents->refresh();
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        const SectionID id = detailSectionEntries()[i].id;
        m_sections[i]->setExpanded(m_model->isExpanded(id));
    }
    section(SectionID::repository)->setVisible(m_model->showsRepositorySection());
    // Comes after everything above that changes content or visibility, since the heights measured
    // here depend on both.
    settleLayouts();
    // A refresh during a session restarts the timer's second, but it has also just updated the
    // time itself, so the display does not fall behind.
    if (m_model->inputs().activeSession)
        m_ticker->start();
    else
        m_ticker->stop();
}

// Rows were rebuilt: size every layout now, innermost first, so the scrolling column never
// draws a frame at the height of its previous content.
void TaskDetailView::settleLayouts()
{
    const QList<QWidget*> widgets = m_column->findChildren<QWidget*>();
    // Rows added to a shown section would only show on the next event-loop turn, and count
    // for no size until then; show them now unless they were hidden on purpose. A child that
    // is a window of its own (a field's menu) shows only when it is opened.
    for (QWidget* widget : widgets)
        if (widget->isHidden() && !widget->isWindow() &&
            !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    // findChildren() lists a parent before its descendants, so walking backwards reaches the inner
    // layouts first and the outer ones measure finished rows. The column is not in its own list
    // and is handled after the loop.
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it)
        if (QLayout* layout = (*it)->layout()) {
            layout->invalidate();
            layout->activate();
        }
    m_column->layout()->invalidate();
    m_column->layout()->activate();
    // The column takes the viewport's width and the height its rows need at that width.
    const int width = m_scroll->viewport()->width();
    // Where text wraps, the height depends on the width, so it is asked for at the real width.
    // Rows needing 900 in a viewport of 600 give 900 and scroll; rows needing 400 give 600, and
    // the stretch at the end of the column takes the other 200.
    const int needed = m_column->hasHeightForWidth() ? m_column->heightForWidth(width)
                                                     : m_column->sizeHint().height();
    m_column->resize(width, std::max(needed, m_scroll->viewport()->height()));
}

// A new width can change where rows wrap, so the column's height has to be worked out again.
void TaskDetailView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    settleLayouts();
}

void TaskDetailView::refreshDedicatedTime()
{
    m_dedicatedTime->setText(m_model->dedicatedTimeText(m_model->now()));
}

void TaskDetailView::refreshBanner()
{
    const std::optional<TaskStateBannerContent> content =
        TaskStateBannerContent::forTask(m_model->task());
    m_banner->setVisible(content.has_value());
    if (content)
        m_banner->setContent(*content);
}

void TaskDetailView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    // The summary's fields stand on the header's own background.
    QPalette plain = palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    m_title->setPalette(plain);
    m_description->setPalette(plain);
}

void TaskDetailView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event also comes when a hidden ancestor or a minimised window returns; m_shown is
    // still set then, so appear() is not repeated.
    if (m_shown)
        return;
    m_shown = true;
    m_model->appear();
    refresh();
}

void TaskDetailView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // isHidden() is true only when the view itself was hidden. If an ancestor hides or the window
    // is minimised, the view gets this event but still counts as shown for the model, and
    // disappear() waits for a hide of the view itself or for the destructor.
    if (!m_shown || !isHidden())
        return;
    m_shown = false;
    m_model->disappear();
}
