/*
 * Lays out a form that turns one typed sentence into a task and lets the parsed fields be
 * corrected. Edits in the widgets go to the model, and the model's `changed` signal runs
 * `refresh`, which writes the model's values back into the widgets. The sentence, the pickers and
 * the read-only rows therefore show one shared state. The constructor builds the sections from top
 * to bottom and refreshes once at the end, because `refresh` uses widgets from all of the
 * builders.
 */
#include "Tasks/Widgets/AskVelmoTaskForm.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/Widgets/CaptureSentenceField.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimeEdit>

using namespace DesignSystem;

namespace {

// Made without a parent; the label gets one when the caller's layout is installed on a widget.
QLabel* makeLabel(const QString& text, TextStyle style, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setFont(textFont(style, weight));
    return label;
}

TintedLabel* makeTintedLabel(const QString& text, TextStyle style, const AdaptiveColor& color,
                             QFont::Weight weight = QFont::Normal)
{
    return new TintedLabel(text, textFont(style, weight), color);
}

// An empty result means that the entry carries no colour of its own. The switch has no default, so
// a compiler can warn when a new tone is not handled, and the last return covers values outside
// the enumeration.
std::optional<AdaptiveColor> toneColor(AskVelmoTaskFormModel::EntryTone tone)
{
    switch (tone) {
    case AskVelmoTaskFormModel::EntryTone::plain:
        return std::nullopt;
    case AskVelmoTaskFormModel::EntryTone::secondary:
        return SystemColor::secondaryLabel();
    case AskVelmoTaskFormModel::EntryTone::info:
        return SemanticColor::info();
    case AskVelmoTaskFormModel::EntryTone::warning:
        return SemanticColor::warning();
    case AskVelmoTaskFormModel::EntryTone::danger:
        return SemanticColor::danger();
    }
    return std::nullopt;
}

QList<AppTaskMenuEntry> menuEntries(const QList<AskVelmoTaskFormModel::MenuEntry>& entries)
{
    QList<AppTaskMenuEntry> result;
    for (const auto& e : entries) {
        AppTaskMenuEntry entry;
        entry.id = e.id;
        entry.title = e.title;
        entry.color = toneColor(e.tone);
        // An entry without a symbol keeps the field's default instead of being given an empty
        // name.
        if (!e.systemImage.isEmpty())
            entry.systemImage = e.systemImage;
        result.push_back(entry);
    }
    return result;
}

AppTaskFieldMenu::Values menuValues(const QString& title, const QList<AppTaskMenuEntry>& entries,
                                    const QString& selected)
{
    // Filled by position, so the order must follow the fields of `AppTaskFieldMenu::Values`. Both
    // menus come through here when they are built and on each refresh, which keeps their colours
    // the same.
    return {title,
            entries,
            selected,
            std::nullopt,
            TaskFieldColor::background(),
            SystemColor::primaryLabel(),
            false};
}

// A field's label: its symbol in a 16 px box, 6 px from its title.
QWidget* fieldLabel(const QString& symbol, const QString& title)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolLabel(symbol, SystemColor::secondaryLabel(), 16));
    row->addWidget(makeLabel(title, TextStyle::subheadline));
    // Keeps the symbol and title together on the left when the grid column is wider than they are.
    row->addStretch();
    return box;
}

// A switch without a text beside it, named for screen readers.
QCheckBox* makeSwitch(const QString& accessibleName)
{
    QCheckBox* toggle = EditingWidgetParts::pointerSwitch(QString());
    toggle->setAccessibleName(accessibleName);
    return toggle;
}

// The preview panel: rounded, on the secondary background.
class PreviewPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Resolved against this widget at each paint rather than stored, so a repaint picks up the
        // colour that applies then.
        painter.setBrush(SystemColor::controlBackground().resolve(this));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

// The model is used by reference and not owned: it must outlive the form, whose handlers call it
// on each edit.
AskVelmoTaskForm::AskVelmoTaskForm(AskVelmoTaskFormModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->addWidget(makeHeader());

    m_text = new CaptureSentenceField;
    m_text->setPlaceholderText(
        QStringLiteral("Ex.: revisar PR amanhã 15h #backend @Onboarding urgente ~2h"));
    // A screen reader names a text edit from this, never from its placeholder.
    m_text->setAccessibleName(QStringLiteral("Descreva a tarefa em uma frase"));
    connect(m_text, &CaptureSentenceField::textEdited, this,
            [this](const QString& text) { m_model.setText(text); });
    connect(m_text, &CaptureSentenceField::submitted, this, [this] { m_model.add(); });
    column->addWidget(m_text);

    column->addWidget(makeHint());
    column->addWidget(makePreview());
    column->addWidget(makeActions());
    column->addStretch();

    // The signal reports only later changes, so the first fill is called by hand. It must stay
    // after the builders, which set the member pointers that `refresh` follows.
    connect(&m_model, &AskVelmoTaskFormModel::changed, this, &AskVelmoTaskForm::refresh);
    refresh();
}

QWidget* AskVelmoTaskForm::makeHeader()
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new SymbolLabel(QStringLiteral("sparkles"), SystemColor::primaryLabel(), 18));
    row->addWidget(makeLabel(QStringLiteral("Pedir Velmo"), TextStyle::headline, QFont::DemiBold));
    row->addStretch();
    row->addWidget(new SymbolLabel(QStringLiteral("sparkles"), BrandColor::glory(), 12));
    // Empty until `refresh` puts the model's status text in it.
    m_status =
        makeTintedLabel(QString(), TextStyle::caption2, BrandColor::glory(), QFont::DemiBold);
    row->addWidget(m_status);
    column->addLayout(row);
    m_explanation = makeTintedLabel(
        QStringLiteral(
            "Descreva a tarefa em uma frase. O app extrai agendamento, prioridade, etiquetas e projeto — ajuste o que precisar abaixo."),
        TextStyle::caption, SystemColor::secondaryLabel());
    // Without wrapping, the full width of this long sentence would become the label's minimum
    // width and force the form wide.
    m_explanation->setWordWrap(true);
    column->addWidget(m_explanation);
    return header;
}

// The conventions stand in for the preview while nothing is typed; `refresh` shows one of the two
// and hides the other.
QWidget* AskVelmoTaskForm::makeHint()
{
    m_hint = new QWidget;
    auto* column = new QVBoxLayout(m_hint);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_hintTitle = makeTintedLabel(QStringLiteral("Convenções"), TextStyle::caption,
                                  SystemColor::secondaryLabel(), QFont::Bold);
    m_hintConventions = makeTintedLabel(
        QStringLiteral("#etiqueta   @projeto   ~2h ou ~30min   amanhã / sexta / dia 5 / 15h"),
        TextStyle::caption, SystemColor::secondaryLabel());
    column->addWidget(m_hintTitle);
    column->addWidget(m_hintConventions);
    return m_hint;
}

// Builds the editable fields as a grid of labels and controls, with an empty layout under it for
// the read-only rows. The signals are connected last, so the setup calls on the pickers reach no
// handler and leave the model as it is.
QWidget* AskVelmoTaskForm::makePreview()
{
    m_preview = new PreviewPanel;
    auto* column = new QVBoxLayout(m_preview);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    m_title = makeTintedLabel(QString(), TextStyle::headline, SystemColor::primaryLabel(),
                              QFont::DemiBold);
    m_title->setWordWrap(true);
    m_detail = makeTintedLabel(QString(), TextStyle::subheadline, SystemColor::secondaryLabel());
    m_detail->setWordWrap(true);
    column->addWidget(m_title);
    column->addWidget(m_detail);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    // The choice goes to the model by its id, and the selection to show comes back through
    // `refresh`, so the menu starts with none.
    m_priority = new AppTaskFieldMenu(
        menuValues(QStringLiteral("Prioridade"),
                   menuEntries(AskVelmoTaskFormModel::priorityMenuEntries()), {}),
        [this](const QString& id) { m_model.selectPriorityEntry(id); });
    // Stays at 150 px on the left of its cell, while the project menu starts at 150 px and grows
    // with the stretched column.
    m_priority->setFixedWidth(150);
    // Starts without entries: unlike the priorities, which come from a static function, the
    // projects are asked of the model on each refresh.
    m_project = new AppTaskFieldMenu(menuValues(QStringLiteral("Projeto"), {}, {}),
                                     [this](const QString& id) { m_model.selectProjectEntry(id); });
    m_project->setMinimumWidth(150);
    grid->addWidget(fieldLabel(QStringLiteral("flag"), QStringLiteral("Prioridade")), 0, 0);
    grid->addWidget(m_priority, 0, 1, Qt::AlignLeft);
    grid->addWidget(fieldLabel(QStringLiteral("folder"), QStringLiteral("Projeto")), 1, 0);
    grid->addWidget(m_project, 1, 1);

    // Puts a switch, its picker and a placeholder in one cell. Picker and placeholder are both in
    // the layout, and `refresh` shows just one of them, so the text takes the picker's place when
    // the switch is off.
    auto toggledRow = [](QCheckBox* toggle, QWidget* picker, QLabel* placeholder) {
        auto* cell = new QWidget;
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(toggle);
        row->addWidget(picker);
        row->addWidget(placeholder);
        row->addStretch();
        return cell;
    };
    m_hasDate = makeSwitch(QStringLiteral("Com data"));
    m_date = new QDateEdit;
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setAccessibleName(QStringLiteral("Data"));
    m_date->setAccessibleDescription(
        QStringLiteral("A data escolhida determina se a tarefa aparece em Hoje ou Próximas"));
    m_noDate = makeTintedLabel(QStringLiteral("Sem data — vai para Próximas"),
                               TextStyle::subheadline, SystemColor::secondaryLabel());
    grid->addWidget(fieldLabel(QStringLiteral("calendar"), QStringLiteral("Data")), 2, 0,
                    Qt::AlignVCenter);
    grid->addWidget(toggledRow(m_hasDate, m_date, m_noDate), 2, 1, Qt::AlignVCenter);

    m_hasTime = makeSwitch(QStringLiteral("Com horário"));
    m_time = new QTimeEdit;
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setAccessibleName(QStringLiteral("Horário"));
    m_noTime = makeTintedLabel(QStringLiteral("Sem horário"), TextStyle::subheadline,
                               SystemColor::secondaryLabel());
    // This label and its row are kept as members, unlike those of the other fields, because
    // `refresh` hides the whole line when the task has no date.
    m_timeLabel = fieldLabel(QStringLiteral("calendar.badge.clock"), QStringLiteral("Horário"));
    m_timeRow = toggledRow(m_hasTime, m_time, m_noTime);
    grid->addWidget(m_timeLabel, 3, 0, Qt::AlignVCenter);
    grid->addWidget(m_timeRow, 3, 1, Qt::AlignVCenter);

    m_hasDue = makeSwitch(QStringLiteral("Com prazo"));
    // One control holds both the day and the time of the deadline, so its value goes to the model
    // whole, without the merging that the scheduled date and time need.
    m_due = new QDateTimeEdit;
    m_due->setCalendarPopup(true);
    m_due->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    m_due->setAccessibleName(QStringLiteral("Prazo"));
    m_noDue = makeTintedLabel(QStringLiteral("Sem prazo"), TextStyle::subheadline,
                              SystemColor::secondaryLabel());
    grid->addWidget(fieldLabel(QStringLiteral("calendar"), QStringLiteral("Prazo")), 4, 0,
                    Qt::AlignVCenter);
    grid->addWidget(toggledRow(m_hasDue, m_due, m_noDue), 4, 1, Qt::AlignVCenter);
    // Spare width goes to the controls; the labels keep the width they ask for.
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    m_rows = new QVBoxLayout;
    m_rows->setSpacing(6);
    column->addLayout(m_rows);

    // Each edit goes to the model, which counts it before it changes anything.
    connect(m_hasDate, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setHasScheduledDate(on); });
    connect(m_hasTime, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setHasScheduledTime(on); });
    connect(m_hasDue, &QCheckBox::toggled, this, [this](bool on) { m_model.setHasDue(on); });
    // The date and time pickers edit two halves of one value in the model. Each handler reads the
    // current value and replaces its own half, so moving a task from day 5 at 15:00 to day 6 keeps
    // 15:00.
    connect(m_date, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        QDateTime when = m_model.scheduledDate();
        when.setDate(date);
        m_model.setScheduledDate(when);
    });
    // The other half: choosing 15:30 for day 5 at 09:00 gives day 5 at 15:30.
    connect(m_time, &QTimeEdit::timeChanged, this, [this](const QTime& time) {
        QDateTime when = m_model.scheduledDate();
        when.setTime(time);
        m_model.setScheduledDate(when);
    });
    connect(m_due, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime& due) { m_model.setDue(due); });
    return m_preview;
}

QWidget* AskVelmoTaskForm::makeActions()
{
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    // Filled by `refresh`, since the destination depends on what is scheduled at the time.
    m_destination = makeTintedLabel(QString(), TextStyle::caption, SystemColor::secondaryLabel());
    row->addWidget(m_destination);
    row->addStretch();
    auto makeButton = [](const QString& text) {
        auto* button = new StyledButton(ButtonStyle::popoverAction);
        button->setText(text);
        button->setForeground(SystemColor::primaryLabel());
        button->setContentPadding(QMargins(10, 0, 10, 0));
        button->setFixedHeight(34);
        return button;
    };
    m_back = makeButton(QStringLiteral("Voltar"));
    m_add = makeButton(QStringLiteral("Adicionar"));
    // Both buttons only call the model; nothing is closed or cleared by the form itself.
    connect(m_back, &QAbstractButton::clicked, this, [this] { m_model.cancel(); });
    connect(m_add, &QAbstractButton::clicked, this, [this] { m_model.add(); });
    row->addWidget(m_back);
    row->addWidget(m_add);
    return actions;
}

// Copies the model's state into the widgets as a whole instead of tracking what changed, so a
// field added to the form needs its line here as well. It also runs in answer to the user's own
// edits, so what it writes must not come back as a new edit.
void AskVelmoTaskForm::refresh()
{
    m_status->setText(m_model.skillStatusText());
    // While the user types, both texts are already equal and the field is left alone. Replacing
    // the whole content of a text edit on each key would disturb its cursor and undo history.
    if (m_text->text() != m_model.text())
        m_text->setText(m_model.text());
    const bool empty = m_model.isEmptyInput();
    m_hint->setVisible(empty);
    m_preview->setVisible(!empty);

    const auto& parsed = m_model.parsed();
    // A missing title still gets a line, in the secondary colour so that it reads as a
    // placeholder, while an empty detail is hidden and takes no room.
    const bool untitled = parsed.title.isEmpty();
    m_title->setText(untitled ? QStringLiteral("Sem título") : parsed.title);
    m_title->setColor(untitled ? SystemColor::secondaryLabel() : SystemColor::primaryLabel());
    m_detail->setText(parsed.detail);
    m_detail->setVisible(!parsed.detail.isEmpty());

    // The selection is given as the raw value of the priority, so the ids of the menu entries must
    // use the same strings for the current one to be found.
    m_priority->setValues(menuValues(QStringLiteral("Prioridade"),
                                     menuEntries(AskVelmoTaskFormModel::priorityMenuEntries()),
                                     NLTaskParsing::rawValue(m_model.priority())));
    m_project->setValues(menuValues(QStringLiteral("Projeto"),
                                    menuEntries(m_model.projectMenuEntries()),
                                    m_model.projectMenuID()));
    {
        // The setters below emit the same signals as a user's edit. Unblocked, their handlers
        // would send the values back to the model, which would count them as edits and could start
        // another refresh. The blockers cover the six controls with such handlers and end with
        // this inner scope, so later input is reported again.
        const QSignalBlocker blockers[] = {QSignalBlocker(m_hasDate), QSignalBlocker(m_hasTime),
                                           QSignalBlocker(m_hasDue),  QSignalBlocker(m_date),
                                           QSignalBlocker(m_time),    QSignalBlocker(m_due)};
        const QDateTime scheduled = m_model.scheduledDate();
        m_hasDate->setChecked(m_model.hasScheduledDate());
        m_hasTime->setChecked(m_model.hasScheduledTime());
        m_hasDue->setChecked(m_model.hasDue());
        // The pickers are filled even while their switch is off, so turning it on shows the
        // model's current values at once.
        m_date->setDate(scheduled.date());
        m_time->setTime(scheduled.time());
        m_due->setDateTime(m_model.dueValue());
    }
    m_date->setVisible(m_model.hasScheduledDate());
    m_noDate->setVisible(!m_model.hasScheduledDate());
    // Without a date, the label and the whole time row go, switch included. The two lines that
    // follow choose between picker and placeholder, which matters only while the row is shown.
    m_timeLabel->setVisible(m_model.hasScheduledDate());
    m_timeRow->setVisible(m_model.hasScheduledDate());
    m_time->setVisible(m_model.hasScheduledTime());
    m_noTime->setVisible(!m_model.hasScheduledTime());
    m_due->setVisible(m_model.hasDue());
    m_noDue->setVisible(!m_model.hasDue());

    // `takeAt` returns null once the layout is empty, which ends the loop. It detaches an item but
    // frees nothing, so the widget and the item are both deleted, the widget first because it is
    // reached through the item. Leaving the widgets would keep old rows on screen beside the new
    // ones.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Created after the old rows are gone and before the first new one is added, and kept in scope
    // until the function returns, so the loop runs within its lifetime.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_rows);
    for (const auto& previewRow : m_model.readOnlyPreviewRows()) {
        // Each row is made anew, so nothing may keep a pointer to one across refreshes. Deleting
        // the line also deletes its symbol, text and inner layout, which are its children.
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(new SymbolLabel(previewRow.icon, SystemColor::secondaryLabel(), 16));
        row->addWidget(makeLabel(previewRow.text, TextStyle::subheadline));
        row->addStretch();
        m_rows->addWidget(line);
    }

    m_destination->setText(m_model.scheduleDestinationText());
    // The model decides whether adding is possible, and the reason is handed over together with
    // the disabled state. Going back has no such condition, so `m_back` is left as it is.
    appDisabled(m_add, !m_model.canAdd(), AskVelmoTaskFormModel::addDisabledReason);
}
