#include "ActivityScreens/Widgets/NewRuleDialog.h"

#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/RuleEditing.h"
#include "ActivityScreens/Widgets/RuleRowWidgets.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

template <class Draft> Draft& draftWithID(QList<Draft>& drafts, const QUuid& id)
{
    for (Draft& draft : drafts)
        if (draft.id == id)
            return draft;
    return drafts.first();
}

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
    setMinimumSize(560, 640);
    auto* outer = new QVBoxLayout(this);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"));
    connect(cancel, &QPushButton::clicked, this, [this] { m_page.setCreatingRule(false); });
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
    m_name->setPlaceholderText(QStringLiteral("Ex.: Organizar GitHub"));
    m_name->setMaximumWidth(640);
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_page.form().ruleName = text;
        refreshState();
    });
    column->addWidget(m_name);

    auto* triggerHeading = new QHBoxLayout;
    triggerHeading->addWidget(heading(QStringLiteral("Gatilhos")));
    triggerHeading->addStretch();
    m_logic = new QComboBox;
    m_logic->setAccessibleName(QStringLiteral("Combinar"));
    m_logic->addItems({QStringLiteral("Todos (E)"), QStringLiteral("Qualquer (OU)")});
    connect(m_logic, &QComboBox::activated, this,
            [this](int i) { m_page.form().ruleLogic = i == 1 ? RuleLogic::any : RuleLogic::all; });
    triggerHeading->addWidget(m_logic);
    column->addLayout(triggerHeading);
    m_triggers = new QVBoxLayout;
    column->addLayout(m_triggers);
    auto* addTrigger = new QPushButton(QStringLiteral("Adicionar gatilho"));
    connect(addTrigger, &QPushButton::clicked, this, [this] {
        m_page.form().addTriggerDraft();
        rebuildRows();
    });
    column->addWidget(addTrigger, 0, Qt::AlignLeft);

    column->addWidget(heading(QStringLiteral("Ações")));
    m_actions = new QVBoxLayout;
    column->addLayout(m_actions);
    auto* addAction = new QPushButton(QStringLiteral("Adicionar ação"));
    connect(addAction, &QPushButton::clicked, this, [this] {
        m_page.form().addActionDraft();
        rebuildRows();
    });
    column->addWidget(addAction, 0, Qt::AlignLeft);

    m_hint = new QLabel(NewRuleForm::incompleteHint);
    m_hint->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_hint);
    m_create = new QPushButton(QStringLiteral("Criar regra"));
    m_create->setDefault(true);
    connect(m_create, &QPushButton::clicked, this, [this] { m_page.createRule(); });
    auto* createRow = new QHBoxLayout;
    createRow->addStretch();
    createRow->addWidget(m_create);
    column->addLayout(createRow);
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    rebuildRows();
}

void NewRuleDialog::rebuildRows()
{
    for (QVBoxLayout* list : {m_triggers, m_actions})
        while (QLayoutItem* item = list->takeAt(0)) {
            item->widget()->hide();
            item->widget()->deleteLater();
            delete item;
        }
    NewRuleForm& form = m_page.form();
    m_name->setText(form.ruleName);
    m_logic->setCurrentIndex(form.ruleLogic == RuleLogic::any ? 1 : 0);
    // Rebuilding from inside a row's own signal would delete the sender: wait a turn.
    const auto later = [this] { QTimer::singleShot(0, this, &NewRuleDialog::rebuildRows); };
    const auto edited = [this] { refreshState(); };
    for (const RuleTriggerDraft& draft : form.triggerDrafts) {
        const QUuid id = draft.id;
        const auto d = [this, id]() -> RuleTriggerDraft& {
            return draftWithID(m_page.form().triggerDrafts, id);
        };
        RuleRowWidgets::TriggerAccess access{
            [d] { return d().field; },
            [d](AttributionRuleField f) { RuleEditing::changeField(d(), f); },
            [d] { return d().matchOperator; },
            [d](MatchOperator o) { d().matchOperator = o; },
            [d] { return d().value; },
            [d](const QString& v) { d().value = v; },
            [d] { return d().startHour; },
            [d](int h) { d().startHour = h; },
            [d] { return d().endHour; },
            [d](int h) { d().endHour = h; }};
        RuleRowWidgets::RowHooks hooks{later, edited, {}, true};
        if (form.canRemoveTrigger())
            hooks.remove = [this, id, later] {
                m_page.form().removeTriggerDraft(id);
                later();
            };
        m_triggers->addWidget(RuleRowWidgets::triggerRow(access, hooks));
    }
    for (const RuleActionDraft& draft : form.actionDrafts) {
        const QUuid id = draft.id;
        const auto d = [this, id]() -> RuleActionDraft& {
            return draftWithID(m_page.form().actionDrafts, id);
        };
        RuleRowWidgets::ActionAccess access{
            [d] { return d().kind; },
            [d](RuleActionKind k) { RuleEditing::changeKind(d(), k); },
            [d] { return d().task; },
            [d](IssueTask* t) { d().task = t; },
            [d] { return d().project; },
            [d](Project* p) { d().project = p; },
            [d] { return d().confidence; },
            [d](double c) { d().confidence = c; },
            [d] { return d().reviewStatus; },
            [d](ActivityReviewStatus s) { d().reviewStatus = s; },
            [d] { return d().tagValue; },
            [d](const QString& v) { d().tagValue = v; },
            [d] { return d().tagValue; },
            [d](const QString& v) { d().tagValue = v; },
            [d] { return d().createTaskPriority; },
            [d](TaskPriority p) { d().createTaskPriority = p; },
            [d] { return d().createTaskExecutionStatus; },
            [d](ExecutionStatus s) { d().createTaskExecutionStatus = s; }};
        RuleRowWidgets::RowHooks hooks{later, edited, {}, true};
        if (form.canRemoveAction())
            hooks.remove = [this, id, later] {
                m_page.form().removeActionDraft(id);
                later();
            };
        m_actions->addWidget(RuleRowWidgets::actionRow(access, m_page.inputs().tasks,
                                                       m_page.inputs().projects, hooks));
    }
    refreshState();
}

void NewRuleDialog::refreshState()
{
    const NewRuleForm& form = m_page.form();
    m_logic->setVisible(form.showsLogicPicker());
    const bool acceptable = form.canCreateRule();
    m_hint->setVisible(!acceptable);
    DesignSystem::appDisabled(m_create, !acceptable, NewRuleForm::createDisabledReason);
}
