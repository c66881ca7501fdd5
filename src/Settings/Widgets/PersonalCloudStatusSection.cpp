/*
 * Builds the personal sync card once, then redraws it from the coordinator's state. The
 * constructor lays out every row, including those a given state may hide, and only then subscribes
 * to the coordinator and the page model. Both sources lead to the same refresh, which turns the
 * state and its blockers into display text and decides which rows show. The one write goes the
 * other way: the adoption button opens a confirmation, and accepting it calls the coordinator. The
 * section does not redraw itself afterwards; it waits for a change signal.
 */
#include "Settings/Widgets/PersonalCloudStatusSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/DisclosureToggle.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Platform/Core/Clock.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Sync/PersonalCloud/PersonalCloudStatePresentation.h"
#include "Sync/PersonalCloud/PersonalCloudSyncCoordinator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DesignSystem;
using Tone = PersonalCloudStatePresentation::Tone;

namespace {

AdaptiveColor statusToneColor(Tone tone)
{
    // There is no default label, so a compiler that checks enum switches can report a newly added
    // tone. The return below covers a value outside the enumerators.
    switch (tone) {
    case Tone::neutral:
        return SystemColor::primaryLabel();
    case Tone::info:
        return SemanticColor::info();
    case Tone::success:
        return SemanticColor::success();
    case Tone::warning:
        return SemanticColor::warning();
    case Tone::danger:
        return SemanticColor::danger();
    }
    return SystemColor::primaryLabel();
}

// Unlike the base class's makeCaption, the text can also be selected with the keyboard. The label
// is made without a parent; the layout it is added to gives it one.
QLabel* captionText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(textFont(TextStyle::caption));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

// Static because the constructor passes it to the base class before this object's members exist.
// The text becomes the fixed footer, which refresh never changes, so it shows in every state.
QString PersonalCloudStatusSection::notAvailableHereText()
{
    return QStringLiteral(
        "A sincronização pessoal com a nuvem não está disponível neste computador: todas as suas funções estão desligadas neste build, por isso nada é enviado, baixado nem apagado fora daqui.");
}

PersonalCloudStatusSection::PersonalCloudStatusSection(SettingsPageModel& page,
                                                       PersonalCloudSyncCoordinator& coordinator,
                                                       QWidget* parent)
    : SettingsFormSection(page, QStringLiteral("Sincronização pessoal"), notAvailableHereText(),
                          parent),
      m_coordinator(coordinator)
{
    m_stateRow = new QWidget;
    auto* row = new QHBoxLayout(m_stateRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new QLabel(QStringLiteral("Dados pessoais")));
    row->addStretch(1);
    // The title starts at index 2, after the label (0) and the stretch (1). refresh inserts the
    // symbol at that index, so this order must stay in step with it.
    m_title = new QLabel;
    row->addWidget(m_title);
    // One element for a screen reader: the label, with the state as its value.
    m_stateRow->setFocusPolicy(Qt::TabFocus);
    m_stateRow->setAccessibleName(QStringLiteral("Dados pessoais"));
    addRow(m_stateRow);

    m_detail = captionText({});
    addRow(m_detail);

    // The toggle and its list share one row, so a single setRowVisible call on this group hides
    // both along with the hairline.
    auto* group = new QWidget;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(0);
    m_blockersToggle = new DisclosureToggle({}, textFont(TextStyle::caption));
    m_blockerList = new QWidget;
    auto* list = new QVBoxLayout(m_blockerList);
    list->setContentsMargins(0, 4, 0, 0);
    list->setSpacing(6);
    // The list starts hidden to match the unchecked toggle. From here on the toggle alone drives
    // its visibility, so a refresh that replaces the lines leaves an opened list open.
    m_blockerList->setVisible(false);
    connect(m_blockersToggle, &QToolButton::toggled, m_blockerList, &QWidget::setVisible);
    groupLayout->addWidget(m_blockersToggle, 0, Qt::AlignLeading);
    groupLayout->addWidget(m_blockerList);
    addRow(group);

    m_adopt =
        new AppActionButton(QStringLiteral("Usar estes dados com a conta da nuvem pessoal atual…"),
                            {.systemImage = QStringLiteral("person.crop.circle"),
                             .variant = AppActionButtonVariant::destructive,
                             .controlSize = ControlSize::small},
                            [this] { confirmAdoption(); });
    auto* adoptRow = new QHBoxLayout;
    adoptRow->addWidget(m_adopt);
    adoptRow->addStretch(1);
    // Keeps the wrapper that addRowLayout made, not the button: hairlines are looked up by row
    // widget, so hiding only the button would leave an empty row and its line.
    m_adoptRow = addRowLayout(adoptRow);

    connect(&m_coordinator, &PersonalCloudSyncCoordinator::stateChanged, this,
            [this] { refresh(); });
    // Must stay last: it runs refresh at once, and refresh uses every widget made above. The
    // virtual call reaches this class's refresh because this constructor is already running.
    connectRefresh();
}

void PersonalCloudStatusSection::addTo(SettingsSectionRegistry& registry,
                                       PersonalCloudSyncCoordinator& coordinator)
{
    registry.add(SettingsSection::tracking, SettingsSectionOrder::personalCloud,
                 [&coordinator](SettingsPageModel& page) {
                     return new PersonalCloudStatusSection(page, coordinator);
                 });
}

// Runs for coordinator changes and page model changes alike, so it rebuilds from the current state
// and may run any number of times.
void PersonalCloudStatusSection::refresh()
{
    const PersonalCloudSyncState& state = m_coordinator.state();
    const auto& blockers = m_coordinator.blockers();
    const auto shown = PersonalCloudStatePresentation::make(state, blockers);

    // The tone colours the symbol only: warning and success text fall below AA on the card.
    delete m_symbol;
    // The symbol is replaced rather than updated. Deleting the old one also takes it out of the
    // row's layout, which puts the title back at index 2, and inserting there places the new
    // symbol just before the title. On the first run the pointer is null and the delete does
    // nothing.
    m_symbol = new SymbolLabel(shown.systemImage, statusToneColor(shown.tone), 14);
    m_symbol->setAccessibleName(shown.title);
    static_cast<QHBoxLayout*>(m_stateRow->layout())->insertWidget(2, m_symbol);
    DesignSystem::showLaidOutChildren(*m_stateRow->layout());
    m_title->setText(shown.title);
    m_stateRow->setAccessibleDescription(shown.title);
    m_detail->setText(shown.detail);

    const auto listed = PersonalCloudStatePresentation::describableBlockers(state, blockers);
    // A layout item does not own its widget, so both are deleted. Taking index 0 each time empties
    // the list without skipping entries.
    while (QLayoutItem* item = m_blockerList->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_blockerList->layout());
    for (const PersonalCloudReadinessBlocker& blocker : listed) {
        auto* line = new QWidget;
        auto* lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(6);
        lineLayout->addWidget(
            new SymbolLabel(QStringLiteral("circle"), SystemColor::secondaryLabel(), 10), 0,
            Qt::AlignTop);
        lineLayout->addWidget(captionText(blocker.summary), 1);
        m_blockerList->layout()->addWidget(line);
    }
    // The count is of the listed blockers, not of all the coordinator holds: three describable
    // ones give "Gates abertos (3)". With none, the whole group goes away.
    m_blockersToggle->setText(QStringLiteral("Gates abertos (%1)").arg(listed.size()));
    setRowVisible(m_blockersToggle->parentWidget(), !listed.isEmpty());
    setRowVisible(m_adoptRow,
                  PersonalCloudStatePresentation::requiresAccountAdoptionDecision(state));
}

// Returns as soon as the dialog is open; the answer arrives later through buttonClicked. Until
// then nothing has changed.
void PersonalCloudStatusSection::confirmAdoption()
{
    auto* dialog = new QMessageBox(
        QMessageBox::Warning,
        QStringLiteral("Passar os dados deste computador para a conta da nuvem pessoal atual?"),
        QStringLiteral("Passar os dados deste computador para a conta da nuvem pessoal atual?"),
        QMessageBox::NoButton, this);
    dialog->setInformativeText(QStringLiteral(
        "Os dados deste computador passam a pertencer à conta da nuvem pessoal que está usando o sistema agora. Nada é enviado nem apagado por esta escolha; muda apenas o dono registrado, e o registro da conta anterior é substituído."));
    QPushButton* adopt =
        dialog->addButton(QStringLiteral("Usar a conta atual"), QMessageBox::DestructiveRole);
    // Cancel is the default button, so pressing Enter straight away does not adopt the account. As
    // the only button with the reject role, it also answers Escape.
    dialog->setDefaultButton(
        dialog->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    // The dialog deletes itself once closed, and being a child of the section it also goes if the
    // section is destroyed first.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Only a click on the adopt button acts; other ways of closing the dialog leave the stored
    // owner alone. The clock is read at the click, so the time passed on is that of the decision,
    // not of the dialog's opening.
    connect(dialog, &QMessageBox::buttonClicked, this, [this, adopt](QAbstractButton* button) {
        if (button == adopt)
            m_coordinator.adoptCurrentAccountForLocalStore(page().clock().now());
    });
    dialog->open();
}

#include "moc_PersonalCloudStatusSection.cpp"
