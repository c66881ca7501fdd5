/*
 * Builds the fixed parts of the popover once and then lets refresh bring the variable parts in
 * line with the model: tag rows, list height, creation row, name and error. User actions only call
 * the model; nothing here changes a row or the creation row's visibility directly. The model's
 * changed signal comes back to refresh, so the model must outlive this widget, which holds it by
 * reference.
 */
#include "Tasks/Widgets/Editing/TaskTagPickerPopover.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Editing/TaskTagPickerModel.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"
#include "Tasks/Widgets/Tags/TagNameField.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>

using namespace DesignSystem;

namespace {

// A tag's row: "#name" in its colour and, when the task carries it, a checkmark.
StyledButton* tagRow(TaskTagPickerModel& model, const QString& name)
{
    auto* row = new StyledButton(ButtonStyle::popoverAction);
    row->setForeground(SystemColor::primaryLabel());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* label = EditingWidgetParts::tintedText(QStringLiteral("#") + name, TextStyle::caption,
                                                 model.color(name), QFont::Medium);
    label->setWordWrap(true);
    // The label lies over the button, so it has to let the mouse through for a click on the text
    // to reach the row. The checkmark below needs the same.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Inside a button a label would take the button's text role, not its own tint.
    label->setForegroundRole(QPalette::WindowText);
    layout->addWidget(label, 1);
    const bool carried = model.contains(name);
    if (carried) {
        auto* check = new SymbolLabel(QStringLiteral("checkmark"), SystemColor::primaryLabel(), 12);
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(check);
    }
    // The visible name belongs to a child label and the button has no text of its own, so the
    // accessible name is set explicitly.
    row->setAccessibleName(QStringLiteral("#") + name);
    row->setSelected(false);
    row->setCheckable(true);
    row->setChecked(carried);
    row->setMinimumHeight(32);
    // The name is captured by value and the model is the context of both the connection and the
    // timer. The delayed toggle therefore still runs when this row is already gone, and is dropped
    // if the model is destroyed first.
    QObject::connect(row, &QAbstractButton::clicked, &model, [&model, name] {
        // Rebuilding the rows deletes this one: toggle after its click has finished.
        QTimer::singleShot(0, &model, [&model, name] { model.toggle(name); });
    });
    return row;
}

AppIconButton* creationButton(const QString& title, const QString& symbol,
                              std::function<void()> action)
{
    AppIconButtonOptions options;
    options.hitTarget = 28;
    options.glyphSize = 16;
    options.tooltipDelayMs = 500;
    return new AppIconButton(title, symbol, options, std::move(action));
}

} // namespace

TaskTagPickerPopover::TaskTagPickerPopover(TaskTagPickerModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(EditingWidgetParts::tintedText(QStringLiteral("Etiquetas"),
                                                     TextStyle::headline,
                                                     SystemColor::primaryLabel(), QFont::DemiBold));
    m_list = new QScrollArea;
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget;
    rows->setAutoFillBackground(false);
    auto* rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    // Rows get a layout of their own inside rowsColumn, so refresh can replace them without
    // touching the stretch after them. That stretch keeps a short list at the top.
    m_rowLayout = new QVBoxLayout;
    m_rowLayout->setSpacing(4);
    rowsColumn->addLayout(m_rowLayout);
    rowsColumn->addStretch(1);
    m_list->setWidget(rows);
    m_list->viewport()->setAutoFillBackground(false);
    // The rows take Tab themselves; the list scrolls to the one that has it.
    m_list->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_list);
    column->addWidget(new Divider);
    // Also sets m_creation and m_name, which the "Nova etiqueta" handler and refresh use, so it
    // has to run before the refresh at the end.
    column->addWidget(makeCreationRow());
    m_newTag = new StyledButton(ButtonStyle::popoverAction);
    m_newTag->setText(QStringLiteral("Nova etiqueta"));
    m_newTag->setSymbol(QStringLiteral("plus"), 12);
    m_newTag->setForeground(SystemColor::primaryLabel());
    m_newTag->setContentPadding(QMargins(8, 8, 8, 8));
    m_newTag->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_newTag, &QAbstractButton::clicked, this, [this] {
        m_model.startAdding();
        m_name->clear();
    });
    column->addWidget(m_newTag);
    m_error =
        EditingWidgetParts::tintedText(QString(), TextStyle::caption, SemanticColor::danger());
    m_error->setWordWrap(true);
    column->addWidget(m_error);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The content fills what the surface leaves inside its padding: 300 less 12 on either side is
    // 276. The same 300 and 12 go to the surface on the next line, so change them together.
    content->setFixedWidth(300 - 2 * 12);
    outer->addWidget(new AppPopoverSurface(300, 12, false, content));
    // The signal only reports later changes; the call after it fills the rows for the first time.
    connect(&m_model, &TaskTagPickerModel::changed, this, &TaskTagPickerPopover::refresh);
    refresh();
}

// Builds the row for naming a new tag and keeps it in m_creation. Visibility is left to refresh,
// which follows the model's isAdding().
QWidget* TaskTagPickerPopover::makeCreationRow()
{
    m_creation = new QWidget;
    auto* row = new QHBoxLayout(m_creation);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_name = new TagNameField(QStringLiteral("Nome da etiqueta"));
    // The model receives the name as it is typed, so the submit handler and the save button can
    // both call create() without passing any text.
    connect(m_name, &TagNameField::textEdited, this,
            [this](const QString& text) { m_model.setNewName(text); });
    connect(m_name, &TagNameField::submitted, this, [this] { m_model.create(); });
    row->addWidget(m_name, 1, Qt::AlignVCenter);
    row->addWidget(creationButton(QStringLiteral("Salvar etiqueta"), QStringLiteral("checkmark"),
                                  [this] { m_model.create(); }));
    row->addWidget(creationButton(QStringLiteral("Cancelar criação"), QStringLiteral("xmark"),
                                  [this] { m_model.cancelAdding(); }));
    return m_creation;
}

// Replaces all rows instead of updating them, so order, colours and checkmarks come straight from
// the model. Pointers taken earlier from rows() are not valid after this call.
void TaskTagPickerPopover::refresh()
{
    // Hidden at once so that old and new rows never show together; deletion waits for the event
    // loop.
    for (StyledButton* row : m_rows) {
        m_rowLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    for (const QString& name : m_model.names()) {
        StyledButton* row = tagRow(m_model, name);
        m_rowLayout->addWidget(row);
        m_rows.push_back(row);
    }
    DesignSystem::showLaidOutChildren(*m_rowLayout);
    m_list->setFixedHeight(m_model.listHeight());
    // Has to be read before setVisible changes it. It is true only when the creation row goes from
    // hidden to shown, so later refreshes, such as those while a name is being typed, do not ask
    // for focus again. isHidden() looks at the row's own state, so it also works before the
    // popover's window is on screen.
    const bool appears = m_model.isAdding() && m_creation->isHidden();
    m_creation->setVisible(m_model.isAdding());
    if (appears) // the name field takes the focus once it is on screen
        QTimer::singleShot(0, m_name, [this] { m_name->focusField(); });
    // The button and the creation row take turns: exactly one of them is set visible.
    m_newTag->setVisible(!m_model.isAdding());
    // The field follows the model's name, so it also empties once the model has dropped the name.
    if (m_model.newName().isEmpty())
        m_name->clear();
    else
        m_name->setText(m_model.newName());
    // With no error the text is emptied and the label hidden, so it takes no room in the column.
    m_error->setText(m_model.error().value_or(QString()));
    m_error->setVisible(m_model.error().has_value());
}
