/*
 * Builds five settings cards and registers a factory for each. Two cards read and write single
 * preferences by key, while the other three edit the shared AppSettings record. In those three an
 * edit goes through page().write(), which is handed a function that changes the record, and
 * showValues() copies the record back into the controls. Each constructor creates its controls
 * first and calls connectRefresh() last, because the refresh code uses the control pointers
 * without checking them.
 */
#include "Settings/Widgets/TrackingSettingsSections.h"

#include "Activity/TrackerPreferences.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/TrackingStatusWidgets.h"
#include "Model/Settings/AppSettings.h"
#include "Settings/HourRange.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsRecordSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// These strings are the names under which the choices are stored. Renaming one would leave the
// saved choice behind, and the switch would fall back to the default given in refresh().
const QString autoDailyKey = QStringLiteral("planner.autoDaily");
const QString intrusiveKey = QStringLiteral("planner.intrusive");

// A stepper with its label before it, as one control of a pair.
QWidget* labelled(const QString& label, QSpinBox* stepper)
{
    // The new widget takes over the stepper through its layout, so the caller passes in a stepper
    // that has no other place. The title is a separate label, hence the buddy link and the
    // accessible name, which tie it to the stepper.
    auto* control = new QWidget;
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* title = new QLabel(label);
    title->setBuddy(stepper);
    stepper->setAccessibleName(label);
    layout->addWidget(title);
    layout->addWidget(stepper);
    return control;
}

// Switches automatic recording through a preference rather than the settings record. The switch
// only stores the choice; what it shows is read back through TrackerPreferences.
class AutomaticTrackerSection final : public SettingsFormSection {
public:
    explicit AutomaticTrackerSection(SettingsPageModel& page)
        : SettingsFormSection(
              page, {},
              QStringLiteral(
                  "Ligado: o app grava a atividade em segundo plano (app/janela/site). Desligado (modo manual): nada é gravado automaticamente e o cronômetro da barra superior passa a exigir que você escolha uma tarefa da página Hoje (com Iniciar, Pausar e Parar)."))
    {
        m_switch = addSwitch(QStringLiteral("Rastreador automático"), [this](bool on) {
            this->page().setPreference(TrackerPreferences::automaticEnabledKey, on);
        });
        connectRefresh();
    }

protected:
    void refresh() override
    {
        // A plain setChecked() would emit toggled whenever the state changed, and the handler
        // above would then write back the value just read.
        setCheckedQuietly(m_switch,
                          TrackerPreferences::automaticTrackingEnabled(page().defaults()));
    }

private:
    QCheckBox* m_switch;
};

// Holds the two planner switches. They are stored separately, so turning one off leaves the other
// as it was.
class DayOrganisationSection final : public SettingsFormSection {
public:
    explicit DayOrganisationSection(SettingsPageModel& page)
        : SettingsFormSection(
              page, {},
              QStringLiteral(
                  "Organizar automaticamente: na 1ª abertura de cada dia o Velmo encaixa as tarefas de Hoje sem horário nos vãos livres (contornando reuniões e refeições); não mexe nas que já têm horário. Modo intrusivo: reavalia a cada ~15 min enquanto o app está aberto. Toda alteração é avisada no sino (Notificações)."))
    {
        m_autoDaily = addSwitch(QStringLiteral("Organizar meu dia automaticamente"),
                                [this](bool on) { this->page().setPreference(autoDailyKey, on); });
        m_intrusive = addSwitch(QStringLiteral("Modo intrusivo: reavaliar ao longo do dia"),
                                [this](bool on) { this->page().setPreference(intrusiveKey, on); });
        connectRefresh();
    }

protected:
    void refresh() override
    {
        // The second argument is the value for a preference that was never stored: organising the
        // day starts as on, the intrusive mode as off.
        setCheckedQuietly(m_autoDaily, page().preference(autoDailyKey, true));
        setCheckedQuietly(m_intrusive, page().preference(intrusiveKey, false));
    }

private:
    QCheckBox* m_autoDaily;
    QCheckBox* m_intrusive;
};

// Edits the tracking part of the settings record. The badge has no handler of its own: it changes
// when showValues() receives the record, so it reflects stored values and not the mere position of
// the switches.
class TrackingSection final : public SettingsRecordSection {
public:
    explicit TrackingSection(SettingsPageModel& page)
        : SettingsRecordSection(page, QStringLiteral("Rastreamento"))
    {
        m_badge = new DesignSystem::TrackingStatusBadge;
        auto* badgeRow = new QHBoxLayout;
        badgeRow->addWidget(m_badge);
        badgeRow->addStretch(1);
        addRowLayout(badgeRow);
        // The switches are made and connected by hand, since addPair() puts both of them into one
        // row.
        m_tracking = makeSwitch(QStringLiteral("Rastreamento ativo"));
        m_private = makeSwitch(QStringLiteral("Modo privado"));
        connect(m_tracking, &QCheckBox::toggled, this, [this](bool on) {
            this->page().write([on](AppSettings& s) { s.setTrackingEnabled(on); });
        });
        connect(m_private, &QCheckBox::toggled, this, [this](bool on) {
            this->page().write([on](AppSettings& s) { s.setPrivateModeEnabled(on); });
        });
        addPair(m_tracking, m_private);
        // The numbers are minimum, maximum and step. Idle time runs from 1 to 15 minutes one by
        // one; the sampling interval below runs 5, 10, 15 and so on up to 60 seconds.
        m_idle = makeStepper(1, 15, 1, QStringLiteral(" min"), [this](int v) {
            this->page().write([v](AppSettings& s) { s.setIdleThresholdMinutes(v); });
        });
        m_heartbeat = makeStepper(5, 60, 5, QStringLiteral(" s"), [this](int v) {
            this->page().write([v](AppSettings& s) { s.setHeartbeatSeconds(v); });
        });
        addPair(labelled(QStringLiteral("Inatividade após"), m_idle),
                labelled(QStringLiteral("Amostragem a cada"), m_heartbeat));
        connectRefresh();
    }

protected:
    void showValues(const AppSettings& s) override
    {
        m_badge->setSettings(
            DesignSystem::TrackingSettings{s.trackingEnabled(), s.privateModeEnabled()});
        setCheckedQuietly(m_tracking, s.trackingEnabled());
        setCheckedQuietly(m_private, s.privateModeEnabled());
        // A spin box holds only values within its range, so a record with a heartbeat of 90 would
        // appear here as 60. The casts are needed because QSpinBox works with int.
        setValueQuietly(m_idle, int(s.idleThresholdMinutes()));
        setValueQuietly(m_heartbeat, int(s.heartbeatSeconds()));
    }

private:
    DesignSystem::TrackingStatusBadge* m_badge;
    QCheckBox* m_tracking;
    QCheckBox* m_private;
    QSpinBox* m_idle;
    QSpinBox* m_heartbeat;
};

// Edits the reminder intervals and the calendar rule, all in the settings record. Each handler
// changes one field and leaves the rest of the record alone.
class BreaksSection final : public SettingsRecordSection {
public:
    explicit BreaksSection(SettingsPageModel& page)
        : SettingsRecordSection(page, QStringLiteral("Pausas"))
    {
        // The step applies to the arrows, not to typing: from 45 the up arrow gives 50, yet a
        // typed 47 lies between 15 and 120 and is accepted too. The hydration stepper works alike,
        // from 30 to 240 in steps of 15.
        m_break = makeStepper(15, 120, 5, QStringLiteral(" min"), [this](int v) {
            this->page().write([v](AppSettings& s) { s.setBreakReminderMinutes(v); });
        });
        m_hydration = makeStepper(30, 240, 15, QStringLiteral(" min"), [this](int v) {
            this->page().write([v](AppSettings& s) { s.setHydrationReminderMinutes(v); });
        });
        addPair(labelled(QStringLiteral("Sugerir pausa após"), m_break),
                labelled(QStringLiteral("Hidratação"), m_hydration));
        m_calendar = addSwitch(QStringLiteral("Calendário bloqueia notificações"), [this](bool on) {
            this->page().write([on](AppSettings& s) { s.setCalendarBlocksNotifications(on); });
        });
        connectRefresh();
    }

protected:
    void showValues(const AppSettings& s) override
    {
        setValueQuietly(m_break, int(s.breakReminderMinutes()));
        setValueQuietly(m_hydration, int(s.hydrationReminderMinutes()));
        setCheckedQuietly(m_calendar, s.calendarBlocksNotifications());
    }

private:
    QSpinBox* m_break;
    QSpinBox* m_hydration;
    QCheckBox* m_calendar;
};

// A stepper over the hours of the day that reads "Início: 09:00".
class HourStepper final : public QSpinBox {
public:
    explicit HourStepper(const QString& prefix)
    {
        // Hours run from 0 to 23 for both ends of a window, so 24 cannot be chosen as an end.
        setRange(0, 23);
        setPrefix(prefix);
        // With keyboard tracking off, valueChanged waits until typing is finished. Otherwise each
        // keystroke would write to the settings record.
        setKeyboardTracking(false);
        DesignSystem::ControlOutlineStyle::apply(this);
    }

protected:
    QString textFromValue(int value) const override { return HourRange::hourText(value); }
    int valueFromText(const QString& text) const override
    {
        return text.section(QLatin1Char(':'), 0, 0).toInt();
    }
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
};

// One meal window: its range as text, then a stepper for each end.
struct MealWindowRow {
    QLabel* range = nullptr;
    QSpinBox* start = nullptr;
    QSpinBox* end = nullptr;
};

// Edits the lunch and dinner windows. Both use the same row builder and differ only in the setters
// passed to it, so a further meal would need its own pair of setters, a row field and a line in
// showValues().
class MealWindowsSection final : public SettingsRecordSection {
public:
    explicit MealWindowsSection(SettingsPageModel& page)
        : SettingsRecordSection(page, QStringLiteral("Janelas"))
    {
        m_lunch = addWindow(
            QStringLiteral("Almoço"),
            [](AppSettings& s, int h) {
                // The chosen hour is not stored directly: HourRange receives it with the opposite
                // end and returns the hour to keep. That end is read from the record being
                // changed, not from the other stepper, so the two are always from the same record.
                s.setLunchStartHour(HourRange::startFor(h, s.lunchEndHour()));
            },
            [](AppSettings& s, int h) {
                s.setLunchEndHour(HourRange::endFor(h, s.lunchStartHour()));
            });
        m_dinner = addWindow(
            QStringLiteral("Jantar"),
            [](AppSettings& s, int h) {
                s.setDinnerStartHour(HourRange::startFor(h, s.dinnerEndHour()));
            },
            [](AppSettings& s, int h) {
                s.setDinnerEndHour(HourRange::endFor(h, s.dinnerStartHour()));
            });
        connectRefresh();
    }

protected:
    void showValues(const AppSettings& s) override
    {
        show(m_lunch, s.lunchStartHour(), s.lunchEndHour());
        show(m_dinner, s.dinnerStartHour(), s.dinnerEndHour());
    }

private:
    using Setter = std::function<void(AppSettings&, int)>;

    // Creates the widgets for one meal and connects them before returning. The returned struct
    // only points to them; they belong to the section's widget tree, so copying or dropping the
    // struct does not affect them.
    MealWindowRow addWindow(const QString& title, Setter setStart, Setter setEnd)
    {
        MealWindowRow row;
        auto* column = new QVBoxLayout;
        column->setSpacing(8);
        auto* heading = new QHBoxLayout;
        heading->addWidget(new QLabel(title));
        heading->addStretch(1);
        row.range = new QLabel;
        row.range->setForegroundRole(QPalette::PlaceholderText);
        heading->addWidget(row.range);
        column->addLayout(heading);
        row.start = new HourStepper(QStringLiteral("Início: "));
        row.end = new HourStepper(QStringLiteral("Fim: "));
        // The handler copies setStart because it outlives this call. The inner function captures
        // by reference instead, so write() must run it before it returns and must not keep it for
        // later.
        connect(row.start, &QSpinBox::valueChanged, this, [this, setStart](int h) {
            this->page().write([&](AppSettings& s) { setStart(s, h); });
        });
        connect(row.end, &QSpinBox::valueChanged, this, [this, setEnd](int h) {
            this->page().write([&](AppSettings& s) { setEnd(s, h); });
        });
        // The accessible name includes the meal, as "Início" alone would be the same for lunch and
        // dinner.
        row.start->setAccessibleName(title + QStringLiteral(": início"));
        row.end->setAccessibleName(title + QStringLiteral(": fim"));
        auto* steppers = new QHBoxLayout;
        steppers->addWidget(row.start);
        steppers->addSpacing(16);
        steppers->addWidget(row.end);
        steppers->addStretch(1);
        column->addLayout(steppers);
        addRowLayout(column);
        return row;
    }

    // Writes one window from the record into its three widgets. The name hides QWidget::show()
    // within this class, so a call without arguments would need the QWidget:: qualifier.
    static void show(const MealWindowRow& row, qint64 start, qint64 end)
    {
        row.range->setText(HourRange::rangeText(start, end));
        setValueQuietly(row.start, int(start));
        setValueQuietly(row.end, int(end));
    }

    MealWindowRow m_lunch;
    MealWindowRow m_dinner;
};

} // namespace

namespace TrackingSettingsSections {

// The factories capture nothing and receive their page when called, so each call builds a new
// section and registration itself creates no widgets. The last one goes to the notifications
// entry, the others to tracking.
void addTo(SettingsSectionRegistry& registry)
{
    using SettingsSectionOrder::automaticTracker;
    registry.add(SettingsSection::tracking, automaticTracker,
                 [](SettingsPageModel& page) { return new AutomaticTrackerSection(page); });
    registry.add(SettingsSection::tracking, SettingsSectionOrder::dayOrganisation,
                 [](SettingsPageModel& page) { return new DayOrganisationSection(page); });
    registry.add(SettingsSection::tracking, SettingsSectionOrder::tracking,
                 [](SettingsPageModel& page) { return new TrackingSection(page); });
    registry.add(SettingsSection::tracking, SettingsSectionOrder::breaks,
                 [](SettingsPageModel& page) { return new BreaksSection(page); });
    registry.add(SettingsSection::notifications, SettingsSectionOrder::mealWindows,
                 [](SettingsPageModel& page) { return new MealWindowsSection(page); });
}

} // namespace TrackingSettingsSections
