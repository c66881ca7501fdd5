/*
 * Builds the automation page and keeps it in step with the page model. Clicks only call the model;
 * its changed signal runs refresh, which reads the model again and updates rows, heading,
 * placeholder, apply button, toast and new-rule dialog. The widgets therefore hold no state of
 * their own that matters, apart from the toast, whose message is also written back to the model.
 * Deletion is the one action that asks the person first.
 */
#include "ActivityScreens/Widgets/AttributionRulesView.h"

#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/Widgets/AttributionRuleListModel.h"
#include "ActivityScreens/Widgets/AttributionRuleRowDelegate.h"
#include "ActivityScreens/Widgets/NewRuleDialog.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Model/Rules/AttributionRule.h"

#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// The order matters at the end: refresh touches the list model, the toast and the widgets kept in
// members, so all of them must exist before it is first called.
AttributionRulesView::AttributionRulesView(AttributionRulesPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_rows(new AttributionRuleListModel(page, this))
{
    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->addWidget(new DesignSystem::AppActionButton(
        QStringLiteral("Nova regra"),
        {.systemImage = QStringLiteral("plus"),
         .variant = DesignSystem::AppActionButtonVariant::primary},
        [this] { m_page.setCreatingRule(true); }));
    // Kept in a member, unlike the button before it, because refresh changes its availability.
    m_apply = new DesignSystem::AppActionButton(QStringLiteral("Aplicar regras"),
                                                {.systemImage = QStringLiteral("gearshape.2")},
                                                [this] { m_page.applyRules(); });
    actionRow->addWidget(m_apply);

    auto* column = new QVBoxLayout(this);
    // No bottom margin, so the list scrolls right to the lower edge of the page.
    column->setContentsMargins(20, 20, 20, 0);
    column->setSpacing(20);
    column->addWidget(
        new DesignSystem::ScreenHeader(QStringLiteral("Automação"), {.actions = actions}));

    // A widget around the layout lets refresh hide label and totals in one call; a layout alone
    // cannot be hidden.
    m_rulesHeading = new QWidget;
    auto* heading = new QHBoxLayout(m_rulesHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    auto* rulesLabel = new QLabel(QStringLiteral("Regras"));
    rulesLabel->setFont(DesignSystem::BrandFonts::sectionLabel());
    heading->addWidget(rulesLabel);
    heading->addStretch();
    m_summary = new QLabel;
    m_summary->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    m_summary->setForegroundRole(QPalette::PlaceholderText);
    heading->addWidget(m_summary);
    column->addWidget(m_rulesHeading);

    // Shown in place of the heading when there are no rules. The list below stays visible in both
    // cases, since suggestions can exist without any rule.
    m_empty = new QWidget;
    m_empty->setMinimumHeight(280);
    auto* empty = new QVBoxLayout(m_empty);
    empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* emptyTitle = new QLabel(QStringLiteral("Nenhuma regra criada"));
    emptyTitle->setFont(DesignSystem::textFont(DesignSystem::TextStyle::title3, QFont::DemiBold));
    empty->addWidget(emptyTitle, 0, Qt::AlignHCenter);
    auto* emptyText = new QLabel(QStringLiteral(
        "Crie uma regra para o Orv-Velmo reagir automaticamente aos seus gatilhos."));
    emptyText->setForegroundRole(QPalette::PlaceholderText);
    empty->addWidget(emptyText, 0, Qt::AlignHCenter);
    empty->addWidget(new DesignSystem::AppActionButton(
                         QStringLiteral("Criar nova regra"),
                         {.systemImage = QStringLiteral("plus"),
                          .variant = DesignSystem::AppActionButtonVariant::primary},
                         [this] { m_page.setCreatingRule(true); }),
                     0, Qt::AlignHCenter);
    column->addWidget(m_empty);

    m_list = new QListView;
    m_list->setModel(m_rows);
    // The view does not take ownership of a delegate set on it, so the list is made its parent.
    auto* delegate = new AttributionRuleRowDelegate(m_page, m_list);
    connect(delegate, &AttributionRuleRowDelegate::deleteRequested, this,
            &AttributionRulesView::confirmDeletion);
    m_list->setItemDelegate(delegate);
    // Lets the viewport receive mouse moves with no button pressed, which the hover look of rule
    // cards relies on.
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the rows out again when the view is resized, since their cards span its full width.
    m_list->setResizeMode(QListView::Adjust);
    // The selected card is the page model's choice and is drawn by the delegate, so the view keeps
    // no second selection.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAccessibleName(QStringLiteral("Regras"));
    column->addWidget(m_list, 1);

    m_toast = new DesignSystem::ToastMessage(this);
    DesignSystem::toast(this, m_toast, DesignSystem::AppToastTone::info, 2500);
    // Carries a change made by the toast itself, such as a cleared message, back to the page. When
    // refresh sets the toast's text, both sides are already equal, so nothing is written back and
    // the two cannot call each other in a loop.
    connect(m_toast, &DesignSystem::ToastMessage::messageChanged, this, [this] {
        if (m_toast->message() != m_page.operationMessage())
            m_page.setOperationMessage(m_toast->message());
    });
    connect(&m_page, &AttributionRulesPageModel::changed, this, &AttributionRulesView::refresh);
    refresh();
}

// Safe to repeat: each part is set from the model's current state, and the dialog is opened or
// closed only when it differs from that state.
void AttributionRulesView::refresh()
{
    m_rows->reload();
    const bool hasRules = !m_page.inputs().rules.isEmpty();
    m_rulesHeading->setVisible(hasRules);
    m_empty->setVisible(!hasRules);
    m_summary->setText(m_page.metricsSummary());
    const bool canApply = m_page.canApplyRules();
    // The reason is passed only while the button is disabled.
    m_apply->setAvailability(
        canApply, std::nullopt,
        canApply ? std::nullopt : std::optional(AttributionRulesPageModel::applyDisabledReason));
    m_toast->setMessage(m_page.operationMessage());
    // The null test keeps one dialog open through further changes while a rule is being created.
    if (m_page.isCreatingRule() && !m_dialog) {
        m_dialog = new NewRuleDialog(m_page, this);
        // Cancelling only resets the page's flag; the dialog is taken down by the branch below
        // when refresh next runs.
        connect(m_dialog, &QDialog::rejected, this, [this] { m_page.setCreatingRule(false); });
        m_dialog->show();
    } else if (!m_page.isCreatingRule() && m_dialog) {
        m_dialog->hide();
        // Deletion waits for the event loop because this can run inside one of the dialog's own
        // signals. The pointer is cleared at once, so a later request gets a new dialog.
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
}

// Blocks until the person answers, and deletes only on the destructive button. Escape counts as
// the cancel button, the only one with the reject role.
void AttributionRulesView::confirmDeletion(AttributionRule* rule)
{
    QMessageBox confirm(QMessageBox::Warning,
                        QStringLiteral("Excluir a regra \"") + rule->name() + QStringLiteral("\"?"),
                        QStringLiteral("Excluir a regra \"") + rule->name() + QStringLiteral("\"?"),
                        QMessageBox::NoButton, this);
    confirm.setInformativeText(QStringLiteral("Essa ação não pode ser desfeita."));
    QPushButton* remove =
        confirm.addButton(QStringLiteral("Excluir"), QMessageBox::DestructiveRole);
    confirm.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    confirm.exec();
    // With custom buttons the result of exec() does not identify the choice, so the clicked button
    // is compared instead.
    if (confirm.clickedButton() == remove)
        m_page.deleteRule(rule);
}
