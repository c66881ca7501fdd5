/*
 * Edits one stored rule on the first page of a stack and lists its executions on the second.
 * Controls write straight into the rule, its triggers and its actions. refresh() brings the mode
 * buttons, the figures and the history up to date without touching the fields, so typing is not
 * disturbed. What changes the set of rows or the fields in a row goes through
 * rebuildEditorLater(), which remakes the whole editor once the signal has returned and ends in
 * refresh().
 */
#include "ActivityScreens/Widgets/RuleDetailView.h"

#include "ActivityScreens/Widgets/ItemRowListModel.h"
#include "ActivityScreens/Widgets/RuleRowFrame.h"

#include "ActivityScreens/Widgets/RuleLogicPicker.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"

#include "ActivityScreens/RuleEditing.h"
#include "ActivityScreens/Widgets/RuleActionRow.h"
#include "ActivityScreens/Widgets/RuleExecutionHistoryDelegate.h"
#include "ActivityScreens/Widgets/RuleTriggerRow.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Layout/AppSectionSurfaces.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The section takes a widget, so the layout is given a holder, which then owns the layout and
// becomes the parent of the widgets already in it.
QWidget* section(const QString& title, const QString& symbol, bool brand, QLayout* content)
{
    auto* holder = new QWidget;
    holder->setLayout(content);
    return new DesignSystem::AppDetailSidebarSection(title, symbol, brand, holder);
}

// The scroll area takes ownership of the content and keeps it as wide as its viewport, so it
// scrolls only up and down.
QScrollArea* scrolling(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

// The lists are read through m_model because the parameter has been moved from by then. Members
// are initialised in the order of their declaration, so m_model must stay declared ahead of both
// lists.
RuleDetailView::RuleDetailView(std::unique_ptr<RuleDetailModel> model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_tasks(m_model->tasks()),
      m_projects(m_model->projects()), m_historyRows(new ItemRowListModel(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    DesignSystem::AppIconButtonOptions options;
    options.glyphSize = 13;
    auto* modeRow = new QHBoxLayout;
    modeRow->setContentsMargins(8, 8, 8, 0);
    // One button per mode, each with its own title and symbol.
    for (const bool history : {false, true}) {
        // The model gives a title and a symbol only for the mode it is in, so it is switched to
        // each mode in turn while that mode's button is made.
        if (m_model->showsHistory() != history)
            m_model->toggleHistory();
        auto* button = new DesignSystem::AppIconButton(
            m_model->modeButtonTitle(), m_model->modeButtonSymbol(), options, [this] {
                m_model->toggleHistory();
                refresh();
            });
        (history ? m_backToRule : m_mode) = button;
        modeRow->addWidget(button);
    }
    // The loop leaves the model in history mode whatever it started in; this puts it back, so the
    // view opens on the editor.
    m_model->toggleHistory();
    modeRow->addStretch();
    column->addLayout(modeRow);
    m_pages = new QStackedWidget;
    auto* editor = new QWidget;
    m_editorColumn = new QVBoxLayout(editor);
    m_editorColumn->setContentsMargins(16, 16, 16, 16);
    m_editorColumn->setSpacing(16);
    // The order of these two pages matters: refresh() picks the editor as index 0 and the history
    // as index 1.
    m_pages->addWidget(scrolling(editor));
    m_pages->addWidget(historyContent());
    column->addWidget(m_pages);
    // Comes last because it ends in refresh(), which uses both mode buttons, the stack and the
    // history widgets.
    rebuildEditor();
}

// Defined here, where RuleDetailModel is a complete type, as unique_ptr needs in order to delete
// it.
RuleDetailView::~RuleDetailView() = default;

void RuleDetailView::reload()
{
    m_model->reload();
    // The lists hold pointers, so this notices tasks or projects added, removed or reordered, but
    // not a changed title. When they are equal, the editor keeps its fields, with their focus and
    // cursor.
    if (m_model->tasks() != m_tasks || m_model->projects() != m_projects) {
        m_tasks = m_model->tasks();
        m_projects = m_model->projects();
        rebuildEditor();
    }
    refresh();
}

void RuleDetailView::rebuildEditor()
{
    while (QLayoutItem* item = m_editorColumn->takeAt(0)) {
        // The column also holds a stretch, whose item has no widget.
        if (QWidget* old = item->widget()) {
            // The old content lives on until the event loop deletes it, so it is hidden now to
            // keep it from showing beside the new one.
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_editorColumn);
    // editorContent() also points m_figures at the new container, which has to happen before
    // refresh() below fills it.
    m_editorColumn->addWidget(editorContent());
    m_editorColumn->addStretch();
    refresh();
}

// Rebuilding from inside a row's own signal would delete the sender: wait a turn.
void RuleDetailView::rebuildEditorLater()
{
    // The view is the timer's context, so a pending rebuild is dropped if the view is destroyed
    // first.
    QTimer::singleShot(0, this, &RuleDetailView::rebuildEditor);
}

QWidget* RuleDetailView::editorContent()
{
    // This reference serves only while the content is built. The handlers ask m_model for the rule
    // each time, so they do not depend on it later.
    AttributionRule& rule = m_model->rule();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* title = new QLabel(rule.name());
    title->setFont(DesignSystem::BrandFonts::serifTitle());
    column->addWidget(title);

    auto* ruleForm = new QFormLayout;
    auto* name = new QLineEdit(rule.name());
    DesignSystem::ControlOutlineStyle::apply(name);
    name->setPlaceholderText(QStringLiteral("Nome da regra"));
    // Typing updates the rule and the title above, without a refresh() at each key. The name on
    // the history page catches up in refreshHistory(), which also runs when the mode button is
    // pressed.
    connect(name, &QLineEdit::textEdited, this, [this, title](const QString& text) {
        m_model->rule().setName(text);
        title->setText(text);
    });
    ruleForm->addRow(QStringLiteral("Nome"), name);
    auto* enabled = new DesignSystem::AppSwitch(QStringLiteral("Regra ativa"));
    // Set before the signal is connected, so building the editor does not write to the rule.
    enabled->setChecked(rule.isEnabled());
    connect(enabled, &QAbstractButton::toggled, this, [this](bool on) {
        m_model->rule().setIsEnabled(on);
        refresh();
    });
    ruleForm->addRow(enabled);
    column->addWidget(section(QStringLiteral("Regra"),
                              QStringLiteral("point.3.connected.trianglepath.dotted"), false,
                              ruleForm));

    auto* triggers = new QVBoxLayout;
    // Asked only while the editor is built. Adding or removing a trigger rebuilds it, and so the
    // picker comes and goes with the number the model then sees.
    if (m_model->showsLogicPicker()) {
        auto* logic =
            RuleLogicPicker::make(QStringLiteral("Combinar gatilhos"), rule.logic(),
                                  [this](RuleLogic picked) { m_model->rule().setLogic(picked); });
        auto* logicForm = new QFormLayout;
        logicForm->addRow(QStringLiteral("Combinar gatilhos"), logic);
        triggers->addLayout(logicForm);
    }
    for (RuleTrigger* trigger : m_model->sortedTriggers()) {
        triggers->addWidget(triggerRow(*trigger));
        if (m_model->canRemoveTriggers()) {
            // The handler keeps the trigger's pointer, as the row above does, so the rebuild has
            // to follow a removal to replace them both.
            auto* remove = RuleRowFrame::editButton(QStringLiteral("Remover gatilho"),
                                                    QStringLiteral("trash"), [this, trigger] {
                                                        m_model->removeTrigger(trigger);
                                                        rebuildEditorLater();
                                                    });
            triggers->addWidget(remove, 0, Qt::AlignLeft);
        }
    }
    // Unlike the mode buttons, this one is part of the content being replaced, so its rebuild
    // waits a turn.
    auto* addTrigger = RuleRowFrame::editButton(QStringLiteral("Adicionar gatilho"),
                                                QStringLiteral("plus"), [this] {
                                                    m_model->addTrigger();
                                                    rebuildEditorLater();
                                                });
    triggers->addWidget(addTrigger, 0, Qt::AlignLeft);
    column->addWidget(section(QStringLiteral("Gatilhos"),
                              QStringLiteral("point.3.connected.trianglepath.dotted"), false,
                              triggers));

    auto* actions = new QVBoxLayout;
    for (RuleAction* action : m_model->sortedActions()) {
        actions->addWidget(actionRow(*action));
        if (m_model->canRemoveActions()) {
            // Works as for triggers: the action is removed at once, and the row and this button go
            // with the rebuild.
            auto* remove = RuleRowFrame::editButton(QStringLiteral("Remover ação"),
                                                    QStringLiteral("trash"), [this, action] {
                                                        m_model->removeAction(action);
                                                        rebuildEditorLater();
                                                    });
            actions->addWidget(remove, 0, Qt::AlignLeft);
        }
    }
    auto* addAction =
        RuleRowFrame::editButton(QStringLiteral("Adicionar ação"), QStringLiteral("plus"), [this] {
            m_model->addAction();
            rebuildEditorLater();
        });
    actions->addWidget(addAction, 0, Qt::AlignLeft);
    column->addWidget(
        section(QStringLiteral("Ações"), QStringLiteral("gearshape.2"), false, actions));

    // Left empty here: refresh() fills it. Having a container of its own lets the figures be
    // remade while the fields above stay as they are.
    m_figures = new QWidget;
    new QVBoxLayout(m_figures);
    column->addWidget(m_figures);
    return content;
}

QWidget* RuleDetailView::triggerRow(RuleTrigger& trigger)
{
    // The row edits a draft made from the stored trigger, and the handlers below carry each change
    // back. They hold the trigger by reference, so it must live as long as the row can send
    // signals.
    auto* row = new RuleTriggerRow(RuleEditing::draftOf(trigger), RuleRowLook::editorRow);
    connect(row, &RuleTriggerRow::fieldPicked, this, [this, &trigger](AttributionRuleField field) {
        RuleEditing::changeField(trigger, field);
        refresh();
        rebuildEditorLater();
    });
    // The row already shows this edit, so a refresh is enough and the field being typed in
    // survives.
    connect(row, &RuleTriggerRow::triggerEdited, this,
            [this, &trigger](const RuleTriggerDraft& edited) {
                RuleEditing::applyEdit(trigger, edited);
                refresh();
            });
    return row;
}

QWidget* RuleDetailView::actionRow(RuleAction& action)
{
    // The pickers get the lists that reload() compares against, so what they offer and what counts
    // as changed stay in step.
    auto* row = new RuleActionRow(RuleEditing::draftOf(action), m_tasks, m_projects,
                                  RuleRowLook::editorRow);
    connect(row, &RuleActionRow::kindPicked, this, [this, &action](RuleActionKind kind) {
        // Only the kind is written here; the rebuild then makes a row with that kind's fields from
        // the action as it stands.
        action.setKind(kind);
        refresh();
        rebuildEditorLater();
    });
    connect(row, &RuleActionRow::actionEdited, this,
            [this, &action](const RuleActionDraft& edited) {
                RuleEditing::applyEdit(action, edited);
                refresh();
            });
    return row;
}

QWidget* RuleDetailView::historyContent()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    auto* title = new QLabel(QStringLiteral("Histórico"));
    title->setFont(DesignSystem::BrandFonts::serifTitle());
    column->addWidget(title);
    auto* name = new QLabel(m_model->rule().name());
    // refreshHistory() finds the label by this object name, so the two strings must match.
    name->setObjectName(QStringLiteral("historyRuleName"));
    name->setFont(DesignSystem::textFont(DesignSystem::TextStyle::subheadline));
    name->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(name);
    // Shares the page with the list below; refreshHistory() shows one of the two.
    m_historyEmpty = new QWidget;
    auto* empty = new QVBoxLayout(m_historyEmpty);
    auto* emptyTitle = new QLabel(QStringLiteral("Nenhuma execução registrada"));
    emptyTitle->setFont(DesignSystem::textFont(DesignSystem::TextStyle::title3, QFont::DemiBold));
    empty->addWidget(emptyTitle, 0, Qt::AlignHCenter);
    auto* emptyText = new QLabel(
        QStringLiteral("Os próximos disparos aparecerão aqui, com cada etapa e seu resultado."));
    emptyText->setWordWrap(true);
    emptyText->setForegroundRole(QPalette::PlaceholderText);
    empty->addWidget(emptyText, 0, Qt::AlignHCenter);
    column->addWidget(m_historyEmpty);
    m_history = new QListView;
    m_history->setModel(m_historyRows);
    // The view does not take ownership of its delegate, so the list is also given as the parent
    // that deletes it.
    m_history->setItemDelegate(new RuleExecutionHistoryDelegate(m_history));
    m_history->setFrameShape(QFrame::NoFrame);
    // Scrolling by item would jump a whole row at a time, which is coarse when rows are tall.
    m_history->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_history->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the rows out again whenever the list is resized, and not just the first time.
    m_history->setResizeMode(QListView::Adjust);
    m_history->setSelectionMode(QAbstractItemView::NoSelection);
    // Lets the page's background show through the list.
    m_history->viewport()->setAutoFillBackground(false);
    m_history->setAccessibleName(QStringLiteral("Histórico"));
    column->addWidget(m_history, 1);
    return page;
}

void RuleDetailView::refresh()
{
    // One of the two buttons is visible at a time, so a plain toggle in both handlers leads to the
    // right mode.
    m_mode->setVisible(!m_model->showsHistory());
    m_backToRule->setVisible(m_model->showsHistory());
    m_pages->setCurrentIndex(m_model->showsHistory() ? 1 : 0);
    if (m_figures) {
        QLayout* layout = m_figures->layout();
        while (QLayoutItem* item = layout->takeAt(0)) {
            // Deleting at once works here because the signals that lead to refresh() come from the
            // mode buttons and the editor's fields, which are outside m_figures. A control placed
            // in the figures that calls refresh() would be deleted during its own signal.
            delete item->widget();
            delete item;
        }
        const DesignSystem::ShowsLaidOutChildren showsAdded(*layout);
        auto* usage = new QFormLayout;
        for (const auto& [label, value] : m_model->usageRows())
            usage->addRow(label, new QLabel(value));
        layout->addWidget(section(QStringLiteral("Utilização"),
                                  QStringLiteral("clock.arrow.circlepath"), false, usage));
        auto* advice = new QVBoxLayout;
        for (const QString& line : m_model->improvementSuggestions()) {
            auto* text = new QLabel(line);
            text->setWordWrap(true);
            text->setForegroundRole(QPalette::PlaceholderText);
            advice->addWidget(text);
        }
        layout->addWidget(section(QStringLiteral("Sugestões do Velmo"), QStringLiteral("lightbulb"),
                                  true, advice));
    }
    refreshHistory();
}

void RuleDetailView::refreshHistory()
{
    // The rows already in the model point into the list replaced here, so setItems() has to run
    // before the view paints again.
    m_groups = m_model->historyGroups();
    // A row carries its group's place in m_groups, which is made anew each time, so every row
    // that stays is drawn again.
    QList<ItemRow> rows;
    rows.reserve(m_groups.size());
    // Must be taken by reference: the row stores the element's address, and that of a loop copy
    // would be invalid after the turn. For the same reason m_groups may not be changed later
    // without setting the rows again.
    for (const RuleExecutionGroup& group : m_groups) {
        // The group's id is the key, so an execution already listed is recognised as the same row
        // after a refresh.
        ItemRow row{group.id,
                    {{Qt::UserRole, QVariant::fromValue(static_cast<const void*>(&group))}}};
        // first() needs a non-empty list. A group without events still gets a row, but no
        // accessible text; the others read as the first event's app name, a comma and its time.
        if (!group.events.isEmpty())
            row.values.insert(Qt::AccessibleTextRole,
                              group.events.first()->appName() + QStringLiteral(", ") +
                                  formattedPTBR(group.events.first()->occurredAt(),
                                                DateStyle::abbreviated, TimeStyle::standard));
        rows.push_back(std::move(row));
    }
    m_historyRows->setItems(rows);
    m_historyEmpty->setVisible(m_groups.isEmpty());
    m_history->setVisible(!m_groups.isEmpty());
    // Picks up a name edited on the other page since the label was made.
    if (auto* name = findChild<QLabel*>(QStringLiteral("historyRuleName")))
        name->setText(m_model->rule().name());
}

#include "moc_RuleDetailView.cpp"
