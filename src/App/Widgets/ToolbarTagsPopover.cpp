/*
 * Keeps the tag list and the creation row in step with two sources: rebuildRows draws the tags
 * from the window state's queries, and refreshCreation shows what m_model says of the tag being
 * made. Edits in the creation row go into the model first and are then drawn from it. Actions on
 * existing tags go to m_actions, and the rows follow when a signal of the state leads to a
 * rebuild. m_shown holds what was last drawn, so that a signal that changes nothing visible leaves
 * the rows alone.
 */
#include "App/Widgets/ToolbarTagsPopover.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/ToolbarPopoverActions.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/TagDefinition.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Tags/TagListPageModel.h"
#include "Tasks/Tags/TagToolbarTexts.h"
#include "Tasks/Widgets/Tags/TagColorPopover.h"
#include "Tasks/Widgets/Tags/TagDeletionConfirmation.h"
#include "Tasks/Widgets/Tags/TagNameField.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

using namespace DesignSystem;

namespace {

constexpr int inset = 14;
// Shared by the tag rows, their main area and the "new tag" button, so that all have one height.
constexpr int rowHeight = 34;

// The faint rounded backdrop of a tag row and of the creation row.
class RowBackdrop : public QWidget {
public:
    RowBackdrop(qreal opacity, QWidget* parent = nullptr) : QWidget(parent), m_opacity(opacity) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        fillRounded(painter, rect(), 7,
                    faded(SystemColor::secondaryLabel().resolve(this), m_opacity));
    }

private:
    qreal m_opacity;
};

// A tag's main area: the dot, "#name" and the task count; it chooses the tag, and its context
// menu offers the deletion.
class TagSelectButton : public StyledButton {
public:
    // Reads the tag only while it is built and keeps just the `remove` callback. Its texts never
    // change afterwards; a renamed tag or a new count gets a new button from rebuildRows.
    TagSelectButton(const TagDefinition& tag, int count, std::function<void()> remove,
                    QWidget* parent)
        : StyledButton(ButtonStyle::popoverAction, parent), m_remove(std::move(remove))
    {
        setForeground(SystemColor::primaryLabel());
        setFixedHeight(rowHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(tag.name());
        setAccessibleDescription(TagListPageModel::taskCountText(count));
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(6, 0, 6, 0);
        line->setSpacing(8);
        auto* dot = new SymbolLabel(QStringLiteral("circle.fill"),
                                    ProjectPalette::color(tag.colorName()), 9, this);
        line->addWidget(dot);
        auto* name = new QLabel(QStringLiteral("#") + tag.name(), this);
        // A tag's name is free text: left to guess, QLabel would render one such as "<b>x</b>" as
        // markup.
        name->setTextFormat(Qt::PlainText);
        // Ignored lets the name take the width that is left, so a long one is cut off instead of
        // pushing the count out of the row.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(name, 1);
        line->addSpacing(8);
        auto* number = new QLabel(QString::number(count), this);
        number->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
        number->setForegroundRole(QPalette::PlaceholderText);
        line->addWidget(number);
        // Without this the labels would be the widgets under the pointer; now the button itself
        // gets the hover, the click and the context menu.
        for (QWidget* child : {static_cast<QWidget*>(dot), static_cast<QWidget*>(name),
                               static_cast<QWidget*>(number)})
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu menu(this);
        menu.addAction(TagListPageModel::deleteItem, this, [this] { m_remove(); });
        menu.exec(event->globalPos());
    }

private:
    std::function<void()> m_remove;
};

// The common look of the save and cancel buttons. The result has no parent until a layout takes it
// in.
AppIconButton* creationButton(const QString& title, const QString& symbol,
                              std::function<void()> action)
{
    AppIconButtonOptions options;
    options.hitTarget = 24;
    options.glyphSize = 13;
    options.foreground = BrandColor::inkText();
    return new AppIconButton(title, symbol, options, std::move(action));
}

} // namespace

// The parts made in the initialiser list have no parent yet; the layouts and the scroll area below
// adopt them. makeHeader and makeCreationRow fill the remaining pointers, so both must run before
// the first rebuildRows and refreshCreation at the end.
ToolbarTagsPopover::ToolbarTagsPopover(MainWindowState& state, ToolbarPopoverActions& actions,
                                       QWidget* parent)
    : QWidget(parent), m_state(state), m_actions(actions), m_list(new QScrollArea),
      m_rows(new QVBoxLayout),
      m_empty(new ContentUnavailableView(QStringLiteral("tag"), TagToolbarTexts::emptyTitle,
                                         TagToolbarTexts::emptyDescription)),
      m_newTag(new StyledButton(ButtonStyle::popoverAction))
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(makeHeader());

    m_list->setFrameShape(QFrame::NoFrame);
    // The rows' widget takes the viewport's width, so rows fill the list and need no horizontal
    // scroll bar.
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    // Only frames the rows, which take Tab themselves; the area scrolls to the row Tab reaches.
    m_list->setFocusPolicy(Qt::NoFocus);
    auto* rows = new QWidget;
    auto* rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(4);
    rowsColumn->addLayout(m_rows);
    // Takes up spare height below the rows, which would otherwise spread out over it.
    rowsColumn->addStretch(1);
    m_list->setWidget(rows);
    rows->setAutoFillBackground(false); // the scroll area turns it on
    column->addWidget(m_list);
    m_empty->setMinimumHeight(120);
    column->addWidget(m_empty);
    column->addWidget(new Divider);

    // Leading-aligned, so its label is laid out inside rather than drawn centred.
    auto* newTagLabel = new QHBoxLayout(m_newTag);
    newTagLabel->setContentsMargins(8, 0, 8, 0);
    newTagLabel->setSpacing(6);
    auto* plus = new SymbolLabel(QStringLiteral("plus"), SystemColor::primaryLabel(), 12);
    auto* newTagText = new QLabel(TagToolbarTexts::newTag);
    for (QWidget* part : {static_cast<QWidget*>(plus), static_cast<QWidget*>(newTagText)}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        newTagLabel->addWidget(part);
    }
    newTagLabel->addStretch(1);
    m_newTag->setForeground(SystemColor::primaryLabel());
    m_newTag->setFixedHeight(rowHeight);
    m_newTag->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_newTag->setAccessibleName(TagToolbarTexts::newTag);
    m_newTag->setAccessibleDescription(TagToolbarTexts::newTagHint);
    // m_name is still null when this is connected; the handler reads it at the click, after
    // makeCreationRow has set it. refreshCreation has to come before the focus, since it makes the
    // row visible. With m_name as the timer's context, the call is dropped if the field is gone by
    // then.
    connect(m_newTag, &QAbstractButton::clicked, this, [this] {
        m_model.beginCreation();
        refreshCreation();
        // Once the row is on screen, the name takes the focus.
        QTimer::singleShot(0, m_name, [this] { m_name->focusField(); });
    });
    column->addWidget(m_newTag);
    column->addWidget(makeCreationRow());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // 360 less an inset of 14 on both sides leaves 332 for the content.
    content->setFixedWidth(popoverWidth - 2 * inset);
    layout->addWidget(new AppPopoverSurface(popoverWidth, inset, false, content));

    // Queued: a row's own click may change the tags, and its row must outlive that click.
    connect(&state, &MainWindowState::searchChanged, this, &ToolbarTagsPopover::rebuildRows,
            Qt::QueuedConnection);
    connect(&state, &MainWindowState::changed, this, &ToolbarTagsPopover::rebuildRows,
            Qt::QueuedConnection);
    rebuildRows();
    // Needed although rebuildRows ends with the same call: with no tags its new list equals the
    // empty m_shown and it returns early, which would leave the creation row and the "new tag"
    // button both unhidden.
    refreshCreation();
}

// Leaves the count blank; rebuildRows fills it in and gives the header its accessible name.
QWidget* ToolbarTagsPopover::makeHeader()
{
    m_header = new QWidget;
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolLabel(QStringLiteral("tag"), SystemColor::primaryLabel(), 14));
    auto* title = new QLabel(TagToolbarTexts::title);
    title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    row->addWidget(title);
    row->addStretch(1);
    m_count = new QLabel;
    m_count->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
    m_count->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_count);
    return m_header;
}

QWidget* ToolbarTagsPopover::makeCreationRow()
{
    m_creation = new QWidget;
    auto* column = new QVBoxLayout(m_creation);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* backdrop = new RowBackdrop(0.08);
    backdrop->setMinimumHeight(36);
    auto* row = new QHBoxLayout(backdrop);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    m_name = new TagNameField(TagToolbarTexts::nameTitle);
    // Every edit refreshes the row, so the save button is enabled or disabled as the name is
    // typed.
    connect(m_name, &TagNameField::textEdited, this, [this](const QString& name) {
        m_model.setName(name);
        refreshCreation();
    });
    connect(m_name, &TagNameField::submitted, this, &ToolbarTagsPopover::save);
    row->addWidget(m_name, 1, Qt::AlignVCenter);
    m_draftColor = new TagColorPopover(m_model.draft().colorName);
    // A colour changes nothing else in the row, so the button's selection is updated without a
    // full refresh.
    connect(m_draftColor, &TagColorPopover::colorChosen, this, [this](const QString& colorName) {
        m_model.setColorName(colorName);
        m_draftColor->setSelection(colorName);
    });
    row->addWidget(m_draftColor, 0, Qt::AlignTop);
    m_save = creationButton(TagToolbarTexts::save, QStringLiteral("checkmark"), [this] { save(); });
    row->addWidget(m_save, 0, Qt::AlignTop);
    // The field keeps its own text, which refreshCreation does not touch: without clear() the
    // abandoned name would be there when the row opens again.
    m_cancel = creationButton(TagToolbarTexts::cancel, QStringLiteral("xmark"), [this] {
        m_model.cancelCreation();
        m_name->clear();
        refreshCreation();
    });
    row->addWidget(m_cancel, 0, Qt::AlignTop);
    column->addWidget(backdrop);

    m_error = new QLabel;
    m_error->setFont(textFont(TextStyle::caption));
    QPalette danger = m_error->palette();
    danger.setColor(QPalette::WindowText, SemanticColor::danger().resolve(this));
    m_error->setPalette(danger);
    m_error->setWordWrap(true);
    column->addWidget(m_error);
    return m_creation;
}

QLineEdit* ToolbarTagsPopover::nameField() const
{
    return m_name->lineEdit();
}

// Finds the row's main button, not the whole row, by the object name rebuildRows gave it; null
// when no row has that name. As rebuilds are queued, a new tag is found only once the event loop
// has run.
QWidget* ToolbarTagsPopover::tagRow(const QString& name) const
{
    return findChild<QWidget*>(QStringLiteral("tag:") + name);
}

TagColorPopover* ToolbarTagsPopover::colorButton(const QString& name) const
{
    return findChild<TagColorPopover*>(QStringLiteral("color:") + name);
}

// Both the field's submission and the save button end here. The field's text is copied into the
// model first, so what is saved is what is shown. The model is given createTag as a callback and
// reports whether the tag was made.
void ToolbarTagsPopover::save()
{
    m_model.setName(m_name->text());
    const bool made = m_model.saveCreation(
        [this](const TagEditorDraft& draft) { return m_actions.createTag(draft); });
    // A tag that was made empties the field for the next one. A failed save with a draft the model
    // still finds savable returns the focus to the name, to be corrected; otherwise the focus
    // stays where it is.
    if (made)
        m_name->clear();
    else if (m_model.canSave())
        m_name->focusField();
    refreshCreation();
}

// Derives the whole creation area from the model and the current number of tags, keeping no state
// of its own, so it can be called after any change and as often as needed.
void ToolbarTagsPopover::refreshCreation()
{
    const bool adding = m_model.isAdding();
    m_newTag->setVisible(!adding);
    m_creation->setVisible(adding);
    m_draftColor->setSelection(m_model.draft().colorName);
    // Changes a copy of the present options and writes it back, which keeps the sizes and colour
    // creationButton chose.
    AppIconButtonOptions options = m_save->options();
    options.isEnabled = m_model.canSave();
    options.disabledReason = TagToolbarTexts::emptyName;
    m_save->setOptions(options);
    m_error->setText(m_model.creationError().value_or(QString()));
    m_error->setVisible(m_model.creationError().has_value());
    const int tagCount = int(m_state.queries().tagDefinitions().size());
    // One value decides both widgets, so the list and the empty state never show together.
    const auto area = TagToolbarPopoverModel::listArea(tagCount, adding);
    m_list->setVisible(area == TagToolbarPopoverModel::ListArea::tags);
    m_empty->setVisible(area == TagToolbarPopoverModel::ListArea::emptyState);
}

// Runs on each search or state signal, many of which may not concern tags, so it first works out
// what the rows would show and compares.
void ToolbarTagsPopover::rebuildRows()
{
    const QList<TagDefinition*>& tags = m_state.queries().tagDefinitions();
    const QList<IssueTask*>& tasks = m_state.queries().tasks();
    const QList<TagCount> counts = TagListPageModel::tagCounts(tags, tasks);
    QStringList shown;
    // One string per row, of ID, name, colour and count: if a tag's count goes from 3 to 4, only
    // the last part differs, and that is enough for a rebuild. The list keeps the order of the
    // counts, so a new order is noticed too. Anything a row comes to draw must be added here, or
    // its changes would not appear.
    for (const TagCount& count : counts)
        shown.append(count.definition->stableID() + QLatin1Char('\n') + count.definition->name() +
                     QLatin1Char('\n') + count.definition->colorName() + QLatin1Char('\n') +
                     QString::number(count.total));
    // Also absorbs the second of two queued calls when one action raises both signals.
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_count->setText(QString::number(tags.size()));
    m_header->setAccessibleName(TagToolbarTexts::tagCountText(int(tags.size())));
    // takeAt gives back the layout's item alone; the row would stay a visible child of the list if
    // it were not deleted as well. The deletion is immediate, so this must not run within a row's
    // own signal.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_rows);
    for (const TagCount& count : counts) {
        TagDefinition* tag = count.definition;
        auto* row = new RowBackdrop(0.06);
        row->setFixedHeight(rowHeight);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 0, 8, 0);
        line->setSpacing(8);
        // The callbacks below hold the tag's pointer and not a copy, so the definition has to
        // outlive its row.
        auto* select = new TagSelectButton(
            *tag, count.total,
            [this, tag] {
                // The deletion is handed to the confirmation as a callback, and the name in its
                // message is read when the question is asked.
                TagDeletionConfirmation::ask(this, TagListPageModel::deletionMessage(tag->name()),
                                             [this, tag] { m_actions.deleteTag(*tag); });
            },
            row);
        // The prefixes tell the two buttons of one tag apart; tagRow and colorButton look them up
        // by these exact names.
        select->setObjectName(QStringLiteral("tag:") + tag->name());
        connect(select, &QAbstractButton::clicked, this,
                [this, tag] { m_actions.selectTagFromToolbar(*tag); });
        line->addWidget(select, 1);
        auto* color = new TagColorPopover(tag->colorName(), row);
        color->setObjectName(QStringLiteral("color:") + tag->name());
        connect(color, &TagColorPopover::colorChosen, this, [this, tag](const QString& colorName) {
            m_actions.changeTagColorFromToolbar(*tag, colorName);
        });
        line->addWidget(color);
        m_rows->addWidget(row);
    }
    // The height follows the number of tags, so it is set again after each rebuild.
    m_list->setFixedHeight(TagToolbarPopoverModel::listHeight(int(tags.size())));
    // The number of tags may have reached or left zero, which can swap the list and the empty
    // state.
    refreshCreation();
}

#include "moc_ToolbarTagsPopover.cpp"
