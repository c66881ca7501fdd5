/*
 * Builds the notification page's three sections: a shortcut to the routines, the daily rituals and
 * the task reminders. In the last two, user input goes straight to the page's
 * NotificationSettingsModel, and refresh copies the model's state back into the widgets. That
 * return path must not look like user input, or a redraw would write settings. The sections keep
 * no settings themselves, just pointers to the widgets that refresh updates. Small helpers at the
 * top give both the same buttons, messages and counts.
 */
#include "Settings/Widgets/NotificationSettingsSections.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "Model/Common/RawValueEnum.h"
#include "Settings/NotificationSettingsModel.h"
#include "Settings/SettingsPageHost.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// Shared by the test buttons of rituals and task reminders, for when the permission state does not
// allow a test.
const QString testBlockedReason =
    QStringLiteral("Permita notificações nas Configurações do sistema para enviar um teste");
const QString momentOffReason =
    QStringLiteral("Ative este momento do ritual para escolher o horário");
const QString remindersOffReason =
    QStringLiteral("Ative os lembretes de tarefas para autorizar e sincronizar");

AppActionButton* smallButton(const QString& title, const QString& symbol, std::function<void()> action)
{
    return new AppActionButton(title, {.systemImage = symbol, .controlSize = ControlSize::small},
                               std::move(action));
}

// The stretch at the end takes up the spare width, so the buttons keep together at the leading
// edge.
QHBoxLayout* buttonRow(const QList<QWidget*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    for (QWidget* each : buttons)
        row->addWidget(each);
    row->addStretch(1);
    return row;
}

// No message means an empty, hidden line. The callers that hide a whole form row do so separately
// with setRowVisible.
void showMessage(QLabel* line, const std::optional<QString>& message)
{
    line->setText(message.value_or(QString()));
    line->setVisible(message.has_value());
}

// Pending first, then the total: 3 pending of 5 planned reads "3/5".
QString countText(int pending, int planned)
{
    return QString::number(pending) + QLatin1Char('/') + QString::number(planned);
}

class RoutinesSection final : public SettingsFormSection {
public:
    explicit RoutinesSection(SettingsPageModel& page)
        : SettingsFormSection(
              page, QStringLiteral("Rotinas"),
              QStringLiteral(
                  "O histórico de notificações fica no sino da barra superior. Os controles abaixo configuram lembretes e rituais."))
    {
        // Inside the constructor the parameter named page hides the method of that name, hence
        // this->page() in the lambda.
        addRowLayout(
            buttonRow({smallButton(QStringLiteral("Abrir página Rotinas"), QStringLiteral("repeat"),
                              [this] { this->page().host().openRoutines(); })}));
    }

protected:
    // The section has one fixed button and shows no state, so there is nothing to redraw.
    void refresh() override {}
};

// One moment: its switch, then its time picker at the trailing edge.
struct MomentRow {
    RitualNotificationMoment moment;
    QCheckBox* toggle = nullptr;
    QTimeEdit* time = nullptr;
};

// The rituals' main switch, permission state, count and one row per moment of the day. The rows
// are kept in m_moments, which lets refresh update them in a loop without knowing which moments
// exist.
class RitualsSection final : public SettingsFormSection {
public:
    explicit RitualsSection(SettingsPageModel& page)
        : SettingsFormSection(
              page, QStringLiteral("Rituais"),
              QStringLiteral(
                  "No máximo quatro momentos por dia. Mensagens locais, sem sequência e sem cobrança."))
    {
        // The handlers below capture this reference, which leads to the page's model itself and
        // not to a local, so they stay valid after the constructor as long as that model lives.
        NotificationSettingsModel& model = page.notifications();
        m_switch = addSwitch(QStringLiteral("Rituais locais"),
                             [&model](bool on) { model.setRitualsSwitchedOn(on); });
        addValueRow(QStringLiteral("Permissão"), &m_permission);
        m_desktopSupport = addCaption(QString());
        addValueRow(QStringLiteral("Agendadas"), &m_scheduled);
        auto* moments = new QWidget;
        auto* column = new QVBoxLayout(moments);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        // The rows come from the enum's cases, so a moment added to RitualNotificationMoment gets
        // its row here without a change to this loop.
        for (const RitualNotificationMoment moment : allCases<RitualNotificationMoment>())
            column->addLayout(addMoment(moment, model));
        addRow(moments);
        m_test = smallButton(QStringLiteral("Enviar teste"), QStringLiteral("bell.badge"),
                        [&model] { model.sendTestRitual(); });
        addRowLayout(buttonRow({smallButton(QStringLiteral("Autorizar e agendar"),
                                       QStringLiteral("bell"), [&model] { model.enableRituals(); }),
                                m_test}));
        m_message = addCaption(QString());
        // Comes after all widgets are made, since refresh uses them without a check and several of
        // the pointers have no value before that.
        connectRefresh();
    }

protected:
    void refresh() override
    {
        const NotificationSettingsModel& model = page().notifications();
        setCheckedQuietly(m_switch, model.ritualsSwitchedOn());
        const RitualNotificationStatus& status = model.ritualStatus();
        m_permission->setText(NotificationSettingsModel::authorizationText(status.authorization));
        // The text is optional: without it both the form row and the label inside it are hidden.
        setRowVisible(m_desktopSupport, model.desktopSupportText().has_value());
        showMessage(m_desktopSupport, model.desktopSupportText());
        // The total is fixed at four, the daily maximum named in the section's caption, so two
        // pending notifications read "2/4" even when fewer moments are switched on.
        m_scheduled->setText(countText(status.pendingCount, 4));
        for (const MomentRow& row : m_moments) {
            const bool enabled = model.isMomentEnabled(row.moment);
            // The time is shown for a moment that is off as well; its picker is then just
            // disabled, with the reason.
            const RitualPreference base = model.basePreference(row.moment);
            setCheckedQuietly(row.toggle, enabled);
            // setTime would emit timeChanged, and the handler from addMoment would store the shown
            // time as if the user had picked it. The blocker holds until the end of this pass of
            // the loop.
            const QSignalBlocker quiet(row.time);
            row.time->setTime(QTime(int(base.hour), int(base.minute)));
            appDisabled(row.time, !enabled, momentOffReason);
        }
        // Depends on the permission alone, not on the rituals switch, so a test can be sent while
        // the rituals are off.
        m_test->setAvailability(NotificationSettingsModel::canSendTest(status.authorization),
                                std::nullopt, testBlockedReason);
        setRowVisible(m_message, model.ritualMessage().has_value());
        showMessage(m_message, model.ritualMessage());
    }

private:
    // Makes the two controls of one moment, connects them to the model and records them for
    // refresh. The returned layout has no parent yet; the caller must add it to one.
    QHBoxLayout* addMoment(RitualNotificationMoment moment, NotificationSettingsModel& model)
    {
        MomentRow row{moment, makeSwitch(NotificationSettingsModel::momentTitle(moment)),
                      new QTimeEdit};
        connect(row.toggle, &QCheckBox::toggled, this,
                [&model, moment](bool on) { model.setMomentEnabled(moment, on); });
        row.time->setDisplayFormat(QStringLiteral("HH:mm"));
        // Without this, typing a new time would report the half-typed values too, and each would
        // reach setMomentTime. Now a typed time is reported on Enter or when the field loses
        // focus.
        row.time->setKeyboardTracking(false);
        row.time->setAccessibleName(NotificationSettingsModel::momentTitle(moment) +
                                    QStringLiteral(": horário"));
        ControlOutlineStyle::apply(row.time);
        // The moment is captured by value, so each picker goes on writing to its own moment after
        // this method returns.
        connect(row.time, &QTimeEdit::timeChanged, this, [&model, moment](const QTime& time) {
            model.setMomentTime(moment, time.hour(), time.minute());
        });
        auto* layout = new QHBoxLayout;
        layout->addWidget(row.toggle);
        layout->addStretch(1);
        layout->addWidget(row.time);
        // The list gets a copy of the struct, but its pointers lead to the same widgets that are
        // in the layout.
        m_moments.append(row);
        return layout;
    }

    QCheckBox* m_switch;
    QLabel* m_permission = nullptr;
    QLabel* m_desktopSupport;
    QLabel* m_scheduled = nullptr;
    QList<MomentRow> m_moments;
    AppActionButton* m_test;
    QLabel* m_message;
};

// Works like the rituals section without the rows per moment: switch and buttons call the model,
// and refresh shows the result. Here the total in the count comes from the status, as the number
// of planned reminders varies with the tasks.
class TaskRemindersSection final : public SettingsFormSection {
public:
    explicit TaskRemindersSection(SettingsPageModel& page)
        : SettingsFormSection(
              page, QStringLiteral("Lembretes de tarefas"),
              QStringLiteral(
                  "Agenda notificações locais para tarefas abertas com horário planejado ou prazo futuro."))
    {
        NotificationSettingsModel& model = page.notifications();
        m_switch = addSwitch(QStringLiteral("Receber lembretes de tarefas"),
                             [&model](bool on) { model.setRemindersEnabled(on); });
        addValueRow(QStringLiteral("Permissão"), &m_permission);
        addValueRow(QStringLiteral("Agendadas"), &m_scheduled);
        m_synchronize = smallButton(QStringLiteral("Autorizar e sincronizar"), QStringLiteral("bell"),
                               [&model] { model.synchronizeTaskReminders(); });
        addRowLayout(buttonRow({m_synchronize}));
        m_test = smallButton(QStringLiteral("Enviar teste"), QStringLiteral("bell.badge"),
                        [&model] { model.sendTestTaskReminder(); });
        addRowLayout(buttonRow({m_test}));
        m_message = addCaption(QString());
        connectRefresh();
    }

protected:
    void refresh() override
    {
        const NotificationSettingsModel& model = page().notifications();
        const bool on = model.remindersEnabled();
        setCheckedQuietly(m_switch, on);
        const TaskNotificationStatus& status = model.taskStatus();
        m_permission->setText(NotificationSettingsModel::authorizationText(status.authorization));
        m_scheduled->setText(countText(status.pendingCount, status.plannedCount));
        // The two buttons follow different conditions. Synchronizing needs the switch on, while
        // the test needs just the permission, so with reminders off and permission given the first
        // is disabled and the second is not.
        m_synchronize->setAvailability(on, std::nullopt, remindersOffReason);
        m_test->setAvailability(NotificationSettingsModel::canSendTest(status.authorization),
                                std::nullopt, testBlockedReason);
        setRowVisible(m_message, model.taskMessage().has_value());
        showMessage(m_message, model.taskMessage());
    }

private:
    QCheckBox* m_switch;
    QLabel* m_permission = nullptr;
    QLabel* m_scheduled = nullptr;
    AppActionButton* m_synchronize;
    AppActionButton* m_test;
    QLabel* m_message;
};

} // namespace

namespace NotificationSettingsSections {

// Each entry pairs a place in the page's order with a function that makes the section. The lambdas
// capture nothing, since the sections reach their model through the page they are given.
void addTo(SettingsSectionRegistry& registry)
{
    registry.add(SettingsSection::notifications, SettingsSectionOrder::routines,
                 [](SettingsPageModel& page) { return new RoutinesSection(page); });
    registry.add(SettingsSection::notifications, SettingsSectionOrder::rituals,
                 [](SettingsPageModel& page) { return new RitualsSection(page); });
    registry.add(SettingsSection::notifications, SettingsSectionOrder::taskReminders,
                 [](SettingsPageModel& page) { return new TaskRemindersSection(page); });
}

} // namespace NotificationSettingsSections
