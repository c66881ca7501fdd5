/*
 * Lets the user switch private mode and pause or resume recording, and shows the state of both.
 * Clicks go to the model and nothing is kept here: refresh reads the settings again and rewrites
 * every control from them. It runs once at construction, on each change the model reports and
 * after each use of the switch.
 */
#include "MenuBar/Widgets/MenuBarRecordingControls.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TrackingStatusWidgets.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "MenuBar/MenuBarStatusModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

using namespace DesignSystem;

static const QString noSettingsText =
    QStringLiteral("As configurações ainda não estão disponíveis");

MenuBarRecordingControls::MenuBarRecordingControls(MenuBarStatusModel& model, QWidget* parent)
    : QWidget(parent), m_model(model),
      m_switchSymbol(
          new SymbolLabel(QStringLiteral("record.circle"), SystemColor::primaryLabel(), 16)),
      m_switchText(new QLabel), m_switch(new QCheckBox), m_badge(new TrackingStatusBadge),
      m_pause(new AppActionButton(QStringLiteral("Pausar"),
                                  {.systemImage = QStringLiteral("pause.circle")})),
      m_resume(new AppActionButton(QStringLiteral("Retomar"),
                                   {.systemImage = QStringLiteral("play.circle")}))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* switchRow = new QHBoxLayout;
    switchRow->setSpacing(6);
    m_switchText->setFont(textFont(TextStyle::body));
    switchRow->addWidget(m_switchSymbol);
    switchRow->addWidget(m_switchText);
    switchRow->addStretch();
    pointerCursor(m_switch, true, false);
    switchRow->addWidget(m_switch);
    column->addLayout(switchRow);
    // Redrawn from the record afterwards: an action refused during a reset changes nothing.
    connect(m_switch, &QCheckBox::toggled, this, [this](bool isEnabled) {
        m_model.setPrivateMode(isEnabled);
        refresh();
    });

    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(10);
    statusRow->addWidget(m_badge, 0, Qt::AlignVCenter);
    statusRow->addSpacing(8);
    statusRow->addStretch();
    // One of the two shows, by whether tracking is on.
    for (AppActionButton* button : {m_pause, m_resume}) {
        // Both buttons send the same toggle, so the direction is the model's to decide and not
        // tied to the button that was clicked.
        statusRow->addWidget(button, 0, Qt::AlignVCenter);
        connect(button, &QAbstractButton::clicked, this, [this] { m_model.toggleTracking(); });
    }
    column->addLayout(statusRow);

    // Connected before the first refresh, which gives the still blank label, switch and buttons
    // their state.
    connect(&m_model, &MenuBarStatusModel::changed, this, &MenuBarRecordingControls::refresh);
    refresh();
}

AppActionButton* MenuBarRecordingControls::recordingButton() const
{
    // Asks whether the button would show if this widget did. Plain isVisible is false for both
    // buttons while the panel is closed, and the answer would then be m_resume even with tracking
    // on.
    return m_pause->isVisibleTo(this) ? m_pause : m_resume;
}

void MenuBarRecordingControls::refresh()
{
    // There may be no settings yet. The section then reads as not private, with the switch off and
    // disabled.
    const auto settings = m_model.trackingSettings();
    const bool isPrivate = settings && settings->privateModeEnabled;
    const QString switchTitle =
        isPrivate ? QStringLiteral("Modo privado") : QStringLiteral("Modo rastrear");
    m_switchSymbol->setSymbol(isPrivate ? QStringLiteral("lock") : QStringLiteral("record.circle"));
    m_switchText->setText(switchTitle);
    m_switch->setAccessibleName(switchTitle);
    {
        // Showing the record's value is not a change of it.
        const QSignalBlocker quiet(m_switch);
        // Unblocked, a changed value would emit toggled, and its handler would write to the model
        // and call refresh again from inside this one.
        m_switch->setChecked(isPrivate);
    }
    // Disabled, the reason is the description; enabled, the hint is.
    appDisabled(m_switch, !settings, noSettingsText);
    if (settings)
        m_switch->setAccessibleDescription(
            QStringLiteral("Controla a privacidade sem pausar ou retomar a gravação"));

    m_badge->setSettings(settings);
    const auto presentation = TrackingControlPresentation::make(settings);
    const QString hint =
        presentation.hasSettings
            ? QStringLiteral(
                  "Controla a gravação independentemente do modo privado e do timer da tarefa")
            : QStringLiteral("Rastreamento indisponível");
    // The hidden button is kept up to date too, so it is ready when the two change places.
    for (AppActionButton* button : {m_pause, m_resume})
        button->setAvailability(presentation.hasSettings, hint, presentation.actionText());
    // Opposite conditions keep exactly one button in the row: with tracking on, m_pause shows,
    // m_resume is hidden and recordingButton returns m_pause.
    m_pause->setVisible(presentation.isTrackingEnabled);
    m_resume->setVisible(!presentation.isTrackingEnabled);
}
