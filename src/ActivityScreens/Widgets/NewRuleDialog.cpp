/*
 * Lays out a sheet whose controls write into the page model's form and whose rows are made from
 * the form's drafts. An edit inside a row only runs refreshState(), which sets the logic picker,
 * the hint and the create button. A new field or kind, or another number of drafts, runs
 * rebuildRows(), at once from the add buttons and a turn later from the rows. Cancelling and
 * creating are calls to the page model, and the dialog does not close itself in either.
 */
#include "ActivityScreens/Widgets/NewRuleDialog.h"

#include "ActivityScreens/Widgets/RuleLogicPicker.h"
#include "ActivityScreens/Widgets/RuleRowFrame.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"

#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/Widgets/RuleActionRow.h"
#include "ActivityScreens/Widgets/RuleTriggerRow.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(DesignSystem::textFont(DesignSystem::TextStyle::headline, QFont::DemiBold));
    return label;
}

} // namespace

NewRuleDialog::NewRuleDialog(AttributionRulesPageModel& page, QWidget* parent)
    : QDialog(parent), m_page(page)
{
    setWindowTitle(QStringLiteral("Criar nova regra"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(minimumSheetSize);
    auto* outer = new QVBoxLayout(this);
    auto* cancel = new DesignSystem::AppActionButton(QStringLiteral("Cancelar"), {},
                                                     [this] { m_page.setCreatingRule(false); });
    auto* top = new QHBoxLayout;
    top->addWidget(cancel);
    top->addStretch();
    auto* title = new QLabel(QStringLiteral("Criar nova regra"));
    title->setFont(DesignSystem::textFont(DesignSystem::TextStyle::headline, QFont::DemiBold));
    top->addWidget(title);
    top->addStretch();
    outer->addLayout(top);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(14);
    column->addWidget(heading(QStringLiteral("Nova regra")));
    column->addWidget(new QLabel(QStringLiteral("Nome da regra")));
    m_name = new QLineEdit(m_page.form().ruleName);
    DesignSystem::ControlOutlineStyle::apply(m_name);
    m_name->setPlaceholderText(QStringLiteral("Ex.: Organizar GitHub"));
    m_name->setAccessibleName(QStringLiteral("Nome da regra"));
    m_name->setMaximumWidth(640);
    // textEdited comes from typing and not from setText(), so rebuildRows() can put the name back
    // without writing to the form again.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_page.form().ruleName = text;
        refreshState();
    });
    column->addWidget(m_name);

    auto* triggerHeading = new QHBoxLayout;
    triggerHeading->addWidget(heading(QStringLiteral("Gatilhos")));
    triggerHeading->addStretch();
    // Made once and kept even when it has no use; refreshState() shows or hides it and
    // rebuildRows() sets its choice.
    m_logic = RuleLogicPicker::make(QStringLiteral("Combinar"), m_page.form().ruleLogic,
                                    [this](RuleLogic logic) { m_page.form().ruleLogic = logic; });
    triggerHeading->addWidget(m_logic);
    column->addLayout(triggerHeading);
    m_triggers = new QVBoxLayout;
    column->addLayout(m_triggers);
    // This button stands outside the two lists that rebuildRows() empties, so it can rebuild
    // straight from its own click.
    auto* addTrigger = RuleRowFrame::editButton(QStringLiteral("Adicionar gatilho"),
                                                QStringLiteral("plus"), [this] {
                                                    m_page.form().addTriggerDraft();
                                                    rebuildRows();
                                                });
    column->addWidget(addTrigger, 0, Qt::AlignLeft);

    column->addWidget(heading(QStringLiteral("Ações")));
    m_actions = new QVBoxLayout;
    column->addLayout(m_actions);
    auto* addAction =
        RuleRowFrame::editButton(QStringLiteral("Adicionar ação"), QStringLiteral("plus"), [this] {
            m_page.form().addActionDraft();
            rebuildRows();
        });
    column->addWidget(addAction, 0, Qt::AlignLeft);

    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // Only frames the form, whose fields take Tab themselves and are scrolled to.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    // The stretch gives spare height to the form, and the row with the create button keeps its own
    // height.
    outer->addWidget(scroll, 1);

    // Below the scrolling cards, so "Criar regra" stays in view however many there are.
    m_hint = new QLabel(NewRuleForm::incompleteHint);
    m_hint->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    m_hint->setWordWrap(true);
    m_create = new DesignSystem::AppActionButton(
        QStringLiteral("Criar regra"), {.variant = DesignSystem::AppActionButtonVariant::primary},
        [this] { m_page.createRule(); });
    auto* createRow = new QHBoxLayout;
    createRow->addWidget(m_hint, 1);
    createRow->addWidget(m_create);
    outer->addLayout(createRow);
    // Has to come last: it uses the name field, the logic picker, both lists, the hint and the
    // create button.
    rebuildRows();
}

void NewRuleDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The place is worked out at each showing, since the owner may have moved or changed size
    // after the dialog was made. The parent can be a nested widget, so its window is asked: only a
    // top-level geometry is in the screen coordinates that setGeometry() needs here. Without a
    // parent, the default placement stays.
    if (const QWidget* owner = parentWidget())
        setGeometry(sheetFrame(owner->window()->geometry()));
    // The sheet opens to be filled in: the keyboard starts on the rule's name, not on the
    // first button made ("Cancelar").
    m_name->setFocus(Qt::OtherFocusReason);
}

QRect NewRuleDialog::sheetFrame(const QRect& window)
{
    // The room is the window less a margin of 24 on each side, but not below the minimum sheet. A
    // window of 1000 by 700 leaves 952 by 652, so the preferred 600 by 720 becomes 600 by 652.
    const QSize room =
        (window.size() - QSize(2 * sheetMargin, 2 * sheetMargin)).expandedTo(minimumSheetSize);
    const QSize size = preferredSheetSize.boundedTo(room);
    // That sheet starts 200 right of and 24 below the window's corner. A window of 400 by 300 gets
    // the minimum 420 by 360, and the offsets become -10 and -30: the sheet stays centred and
    // reaches past the edges.
    return QRect(window.topLeft() + QPoint((window.width() - size.width()) / 2,
                                           (window.height() - size.height()) / 2),
                 size);
}

void NewRuleDialog::rebuildRows()
{
    // Put only widgets in these two lists: item->widget() is null for a spacer or a nested layout,
    // and it is used directly here.
    for (QVBoxLayout* list : {m_triggers, m_actions})
        while (QLayoutItem* item = list->takeAt(0)) {
            // deleteLater() leaves the old row alive until control is back in the event loop;
            // hiding it keeps it from showing among the new rows.
            item->widget()->hide();
            item->widget()->deleteLater();
            // takeAt() hands the item over to the caller, and deleting it does not delete its
            // widget.
            delete item;
        }
    const NewRuleForm& form = m_page.form();
    m_name->setText(form.ruleName);
    RuleLogicPicker::show(*m_logic, form.ruleLogic);
    for (const RuleTriggerDraft& draft : form.triggerDrafts)
        m_triggers->addWidget(triggerRow(draft));
    for (const RuleActionDraft& draft : form.actionDrafts)
        m_actions->addWidget(actionRow(draft));
    for (QVBoxLayout* list : {m_triggers, m_actions})
        DesignSystem::showLaidOutChildren(*list);
    refreshState();
}

// Rebuilding from inside a row's own signal would delete the sender: wait a turn.
void NewRuleDialog::rebuildRowsLater()
{
    // With the dialog as context, the call is dropped if the dialog is destroyed first. Each
    // request gets its own rebuild; a second one just draws the same drafts again.
    QTimer::singleShot(0, this, &NewRuleDialog::rebuildRows);
}

QWidget* NewRuleDialog::triggerRow(const RuleTriggerDraft& draft)
{
    // The handlers keep the id and not the reference, because the form's drafts can change or move
    // before a signal arrives.
    const QUuid id = draft.id;
    // Whether a row can be removed is fixed when it is made and depends on the whole form, so
    // adding or removing one draft means remaking the other rows too.
    auto* row =
        new RuleTriggerRow(draft, m_page.form().canRemoveTrigger() ? RuleRowLook::removableFormCard
                                                                   : RuleRowLook::formCard);
    connect(row, &RuleTriggerRow::fieldPicked, this, [this, id](AttributionRuleField field) {
        m_page.form().changeTriggerField(id, field);
        refreshState();
        rebuildRowsLater();
    });
    // No rebuild here: the row already shows the edit, and remaking it would take the focus and
    // cursor from the field being typed in.
    connect(row, &RuleTriggerRow::triggerEdited, this, [this](const RuleTriggerDraft& edited) {
        m_page.form().replaceTriggerDraft(edited);
        refreshState();
    });
    // The create button and hint follow a turn later, as rebuildRows() ends in refreshState().
    connect(row, &RuleTriggerRow::removeRequested, this, [this, id] {
        m_page.form().removeTriggerDraft(id);
        rebuildRowsLater();
    });
    return row;
}

QWidget* NewRuleDialog::actionRow(const RuleActionDraft& draft)
{
    const QUuid id = draft.id;
    // Tasks and projects are read from the page at each build, so a rebuilt row offers the current
    // ones.
    auto* row = new RuleActionRow(draft, m_page.inputs().tasks, m_page.inputs().projects,
                                  m_page.form().canRemoveAction() ? RuleRowLook::removableFormCard
                                                                  : RuleRowLook::formCard);
    connect(row, &RuleActionRow::kindPicked, this, [this, id](RuleActionKind kind) {
        m_page.form().changeActionKind(id, kind);
        refreshState();
        rebuildRowsLater();
    });
    connect(row, &RuleActionRow::actionEdited, this, [this](const RuleActionDraft& edited) {
        m_page.form().replaceActionDraft(edited);
        refreshState();
    });
    connect(row, &RuleActionRow::removeRequested, this, [this, id] {
        m_page.form().removeActionDraft(id);
        rebuildRowsLater();
    });
    return row;
}

void NewRuleDialog::refreshState()
{
    const NewRuleForm& form = m_page.form();
    m_logic->setVisible(form.showsLogicPicker());
    // Asked once for both, so the hint is visible exactly when the button is unavailable.
    const bool acceptable = form.canCreateRule();
    m_hint->setVisible(!acceptable);
    m_create->setAvailability(acceptable, std::nullopt, NewRuleForm::createDisabledReason);
}
