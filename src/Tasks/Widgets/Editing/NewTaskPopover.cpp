/*
 * Shows one of three forms under a pair of tabs, chosen by a model that it refers to but does not
 * own, so the model must outlive it. A tab click sets the item kind in the model, and the model's
 * changed signal calls refresh(), which discards, makes and shows forms to match. The manual form
 * lives as long as the popover, while the other two exist only while chosen. The finished signal
 * comes either from the model or from a rule made successfully.
 */
#include "Tasks/Widgets/Editing/NewTaskPopover.h"

#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Editing/NewTaskPopoverModel.h"
#include "Tasks/Widgets/Editing/AutomationQuickCreateForm.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"
#include "Tasks/Widgets/Editing/QuickTaskManualForm.h"

#include <QTimer>

using namespace DesignSystem;
using ItemKind = NewTaskPopoverModel::ItemKind;
using TaskMode = NewTaskPopoverModel::TaskMode;

NewTaskPopover::NewTaskPopover(NewTaskPopoverModel& model, CreateRule createRule,
                               MakeCaptureForm makeCaptureForm, QWidget* parent)
    : QWidget(parent), m_model(model), m_createRule(std::move(createRule)),
      m_makeCaptureForm(std::move(makeCaptureForm))
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto* header = new QVBoxLayout;
    header->setSpacing(3);
    header->addWidget(EditingWidgetParts::tintedText(QStringLiteral("Novo item"), TextStyle::title3,
                                                     SystemColor::primaryLabel(), QFont::DemiBold));
    auto* subtitle = EditingWidgetParts::tintedText(
        QStringLiteral("Escolha o que deseja criar para abrir o fluxo certo."), TextStyle::caption,
        SystemColor::secondaryLabel());
    subtitle->setWordWrap(true);
    header->addWidget(subtitle);
    column->addLayout(header);
    m_tabs = new AppHeaderTabs(
        QStringLiteral("Tipo de item"), {int(ItemKind::task), int(ItemKind::automation)},
        [](const QVariant& kind) { return NewTaskPopoverModel::title(ItemKind(kind.toInt())); },
        int(m_model.itemKind()));
    m_tabs->setFixedHeight(AppHeaderTabs::stripHeight);
    for (QWidget* tab : m_tabs->tabs())
        pointerCursor(tab, true, false);
    connect(m_tabs, &AppHeaderTabs::selectionChanged, this,
            [this](const QVariant& kind) { m_model.setItemKind(ItemKind(kind.toInt())); });
    column->addWidget(m_tabs);
    m_forms = new QVBoxLayout;
    m_forms->setContentsMargins(0, 0, 0, 0);
    m_manual = new QuickTaskManualForm(m_model);
    m_forms->addWidget(m_manual);
    column->addLayout(m_forms);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // 480 less 18 on each side is 444. AppPopoverSurface below gets the same 480 and 18, so change
    // them together.
    content->setFixedWidth(480 - 2 * 18);
    outer->addWidget(new AppPopoverSurface(480, 18, false, content));
    connect(&m_model, &NewTaskPopoverModel::finished, this, &NewTaskPopover::finished);
    connect(&m_model, &NewTaskPopoverModel::changed, this, &NewTaskPopover::refresh);
    refresh();
    // The title takes the focus shortly after the popover appears.
    QTimer::singleShot(100, m_manual, [this] {
        // The choice is read when the timer fires, so a switch to another form within the 100 ms
        // leaves the title without focus.
        m_model.setTitleFocused(m_model.itemKind() == ItemKind::task &&
                                m_model.taskMode() == TaskMode::manual);
        m_manual->refresh();
    });
}

void NewTaskPopover::refresh()
{
    m_tabs->setSelection(int(m_model.itemKind()));
    const bool automation = m_model.itemKind() == ItemKind::automation;
    const bool assistant = !automation && m_model.taskMode() == TaskMode::askVelmo;
    // The other forms start empty each time they show.
    if (!automation && m_automation) {
        // refresh() may be running inside a signal from this very form, so it is deleted later,
        // not at once. Taking it out of the layout and clearing the member now lets a new form be
        // made on the next visit.
        m_automation->deleteLater();
        m_forms->removeWidget(std::exchange(m_automation, nullptr));
    }
    if (!assistant && m_capture) {
        m_capture->deleteLater();
        m_forms->removeWidget(std::exchange(m_capture, nullptr));
    }
    if (automation && !m_automation) {
        m_automation = new AutomationQuickCreateForm(
            [this](const QString& name, AttributionRuleField field, const QString& text) {
                // An empty m_createRule gives false, as a refused rule does, and finished is not
                // sent. On success finished goes out before this returns to the form, so a
                // listener should not delete the popover directly.
                const bool made = m_createRule && m_createRule(name, field, text);
                if (made)
                    emit finished();
                return made;
            },
            AutomationQuickCreateFormModel::textFields());
        m_forms->addWidget(m_automation);
    }
    if (assistant && !m_capture && m_makeCaptureForm) {
        // The switch back to the manual form waits for the next turn of the event loop, because it
        // makes refresh() drop the very form that is calling.
        m_capture = m_makeCaptureForm(
            [this] { QTimer::singleShot(0, this, [this] { m_model.showManualForm(); }); });
        m_forms->addWidget(m_capture);
    }
    // Only the form shown counts for the popover's size.
    QWidget* shown = automation ? m_automation : assistant && m_capture ? m_capture : m_manual;
    // Without a capture form, shown has fallen back to the manual one. The casts give the list a
    // single type, and forms that do not exist are null and skipped.
    for (QWidget* form :
         {static_cast<QWidget*>(m_manual), static_cast<QWidget*>(m_automation), m_capture})
        if (form)
            form->setVisible(form == shown);
    m_manual->refresh();
    // The window holding the popover follows the size of the form shown, once laid out.
    QTimer::singleShot(0, this, [this] { window()->adjustSize(); });
}

#include "moc_NewTaskPopover.cpp"
