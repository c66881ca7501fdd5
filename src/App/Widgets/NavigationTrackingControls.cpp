/*
 * Shows the pause or resume button, today's tracked time and the recording indicator, and adds the
 * manual timer while automatic tracking is off. Two paths feed the row: refresh() derives the
 * button and indicator from the settings record, while the time comes from a MenuBarLabel that
 * reports its own changes. That label is made by followToday(), at the widget's polish or the
 * first trackedTime() call, whichever comes first.
 */
#include "App/Widgets/NavigationTrackingControls.h"

#include "Activity/TrackerPreferences.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/AfterFirstPaint.h"
#include "App/Widgets/ManualTrackerControl.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TrackingStatusWidgets.h"
#include "DesignSystem/Rules/TrackingControlPresentation.h"
#include "MenuBar/MenuBarRecords.h"
#include "MenuBar/Widgets/MenuBarLabel.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

// Both the state and the store are kept by reference and must outlive this widget.
NavigationTrackingControls::NavigationTrackingControls(MainWindowState& state,
                                                       Store::ModelContext& store, QWidget* parent)
    : QWidget(parent), m_state(state), m_store(store),
      m_button(new DesignSystem::StyledButton(DesignSystem::ButtonStyle::brandPill, this)),
      m_time(new QLabel(this)), m_indicator(new DesignSystem::RecordingStatusIndicator(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_button->setFixedContentSize(QSize(30, 30));
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QAbstractButton::clicked, this, [this] { m_state.toggleTracking(); });
    // Digits of equal width keep the row from shifting as the time advances.
    m_time->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_time->setAccessibleName(QStringLiteral("Tempo rastreado hoje"));
    layout->addWidget(m_button);
    layout->addWidget(m_time);
    layout->addWidget(m_indicator);
    connect(&state, &MainWindowState::changed, this, &NavigationTrackingControls::refresh);
    // The automatic switch lives in the user defaults, not in the window's state, so it needs a
    // connection of its own.
    connect(&Platform::UserDefaults::standard(), &Platform::UserDefaults::valueChanged, this,
            [this](const QString& key) {
                if (key == TrackerPreferences::automaticEnabledKey)
                    refresh();
            });
    // Runs after the layout is set, since it may add the manual timer to it.
    refresh();
}

QLabel* NavigationTrackingControls::trackedTime()
{
    // Makes the source first, so a caller gets a filled label even before the widget is polished.
    followToday();
    return m_time;
}

bool NavigationTrackingControls::event(QEvent* event)
{
    // Polished before the window lays out and shows it: the time's text is in its size.
    if (event->type() == QEvent::Polish)
        followToday();
    return QWidget::event(event);
}

void NavigationTrackingControls::followToday()
{
    // Both callers may come here; a second label would mean a second count and a second
    // connection.
    if (m_today)
        return;
    // The first frame counts the spans the read ahead worked out; the segments themselves are
    // taken over once it is painted.
    m_today = new MenuBarLabel(m_store, this, MenuBarLabel::FirstCount::readAheadSpans);
    if (!m_today->countsRecords())
        AfterFirstPaint::run([label = QPointer(m_today)] {
            // The callback runs later, when the label may already have been destroyed with its
            // parent; the QPointer is then null.
            if (label)
                label->takeRecords();
        });
    connect(m_today, &MenuBarLabel::changed, this,
            [this] { m_time->setText(m_today->content().title); });
    // The signal reports later changes only, so the first text is set by hand.
    m_time->setText(m_today->content().title);
}

void NavigationTrackingControls::refresh()
{
    const QList<AppSettings*>& records = m_state.queries().appSettings();
    const AppSettings* record = records.isEmpty() ? nullptr : records.first();
    const auto settings = MenuBarRecords::trackingSettings(record);
    const auto presentation = DesignSystem::TrackingControlPresentation::make(settings);
    // With no settings record the button reads "Retomar" and is disabled below.
    const bool pauses = presentation.hasSettings && presentation.isTrackingEnabled;
    const QString label = pauses ? QStringLiteral("Pausar") : QStringLiteral("Retomar");
    m_button->setSymbol(pauses ? QStringLiteral("pause.circle") : QStringLiteral("play.circle"),
                        16);
    m_button->setAccessibleName(label);
    m_button->setAccessibleDescription(presentation.actionText());
    // Without settings the tooltip is left empty, and the same text goes to appDisabled() as the
    // reason.
    m_button->setToolTip(presentation.hasSettings ? presentation.actionText() : QString());
    DesignSystem::appDisabled(m_button, !presentation.hasSettings, presentation.actionText());
    m_indicator->setSettings(settings);
    const bool automatic = TrackerPreferences::automaticTrackingEnabled();
    // The right margin applies only while tracking is automatic; otherwise the layout's spacing
    // already separates the indicator from the manual timer.
    m_indicator->setContentsMargins(0, 0, automatic ? 8 : 0, 0);
    // Made when first shown, last in the row: hidden while tracking is automatic, it would still
    // read today's tasks before the window's first frame.
    if (!automatic && !m_manualTimer) {
        m_manualTimer = new ManualTrackerControl(m_state, Platform::UserDefaults::standard(), this);
        layout()->addWidget(m_manualTimer);
    }
    // Once made, the manual timer is hidden and shown again, not rebuilt, when the preference
    // flips.
    if (m_manualTimer)
        m_manualTimer->setVisible(!automatic);
}
