/*
 * Shows one row per skill, with a switch, a description, a status line and a cancel button. The
 * constructor builds the rows once and stores their changing widgets in m_rows under the skill;
 * refresh() asks the model for fresh rows and finds the widgets by that key. Switches and cancel
 * buttons only call the model, whose changed signal brings the result back.
 */
#include "Settings/Widgets/VelmoSkillSettingsSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;
using Assistant::VelmoSkill;
using SkillsSection = Assistant::VelmoSkillSettingsSectionModel;

VelmoSkillSettingsSection::VelmoSkillSettingsSection(SettingsPageModel& page,
                                                     Assistant::VelmoSkillControl& control,
                                                     QWidget* parent)
    : SettingsFormSection(page, SkillsSection::header(), SkillsSection::footer(), parent),
      m_model(control)
{
    for (const SkillsSection::Row& row : m_model.rows()) {
        // The handlers below outlive this loop, so they capture this copy of the skill and not the
        // row.
        const VelmoSkill skill = row.skill;
        auto* stack = new QVBoxLayout;
        stack->setSpacing(6);
        auto* rowWidget = addRowLayout(stack);
        rowWidget->setObjectName(rawValue(skill));
        stack->setContentsMargins(0, 4, 0, 4);

        RowWidgets widgets;
        widgets.toggle = makeSwitch(row.title);
        connect(widgets.toggle, &QCheckBox::toggled, this,
                [this, skill](bool on) { m_model.setEnabled(skill, on); });
        stack->addWidget(widgets.toggle);

        auto* description = new QLabel(row.description);
        description->setWordWrap(true);
        description->setFont(textFont(TextStyle::caption));
        description->setForegroundRole(QPalette::PlaceholderText);
        stack->addWidget(description);

        auto* statusRow = new QHBoxLayout;
        statusRow->setSpacing(8);
        widgets.status = new QLabel;
        widgets.status->setFont(textFont(TextStyle::caption));
        widgets.status->setWordWrap(true);
        statusRow->addWidget(widgets.status, 1, Qt::AlignVCenter);
        widgets.cancel = new AppActionButton(SkillsSection::cancelTitle(),
                                             {.systemImage = QStringLiteral("xmark")},
                                             [this, skill] { m_model.cancel(skill); });
        // The cancel buttons share one title, so the row's title tells a screen reader which skill
        // each belongs to.
        widgets.cancel->setAccessibleDescription(row.title);
        statusRow->addWidget(widgets.cancel, 0, Qt::AlignVCenter);
        stack->addLayout(statusRow);
        // The struct is copied into the map, so its pointers must be set by now.
        m_rows.emplace(skill, widgets);
    }
    connect(&m_model, &SkillsSection::changed, this, [this] { refresh(); });
    connectRefresh();
}

void VelmoSkillSettingsSection::refresh()
{
    for (const SkillsSection::Row& row : m_model.rows()) {
        // at() throws for an unknown key, so the model must not return a skill here that it did
        // not list during construction.
        const RowWidgets& widgets = m_rows.at(row.skill);
        setCheckedQuietly(widgets.toggle, row.isOn);
        widgets.status->setText(row.statusLine);
        widgets.status->setAccessibleName(row.title + QStringLiteral(": ") + row.statusLine);
        widgets.cancel->setVisible(row.showsCancel);
    }
}
