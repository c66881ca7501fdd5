/*
 * Turns stored texts with a "(s)" plural into proper singular or plural wording. A notice is sent
 * by its source to the one function that knows that source's phrases, and a tracking event is
 * tested by kind and phrase. In both cases LegacyText reads the count out of the old text, and a
 * text that does not match is left untouched. The new wording no longer contains the old phrase,
 * so a second pass finds nothing to do.
 */
#include "Commands/Legacy/LegacyCountTexts.h"

#include "Commands/ActivityIdentityCommands.h"
#include "Commands/Legacy/LegacyText.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Notices/AppNotification.h"

namespace {

// Both phrases begin with the space that follows the count, so the number can be put directly in
// front of them.
const QString legacyPlannerCount = QStringLiteral(" tarefa(s) receberam horário");
const QString legacyRecoveryCount = QStringLiteral(" segmento(s) fechado(s) no ultimo heartbeat");

// `one` is the complete singular text, number included; `prefix` and `many` are used for every
// other count, 0 among them.
QString countedText(qint64 count, const QString& one, const QString& prefix, const QString& many)
{
    return count == 1 ? one : prefix + QString::number(count) + many;
}

// Title and body are tested independently, so either can be rewritten without the other, and the
// result is true when at least one was.
bool localizeCalendarNotice(AppNotification& notice)
{
    bool changed = false;
    // "Agenda criou 5 issue(s)" becomes "Reuniões e Eventos criou 5 tarefas"; with 1 it ends in "1
    // tarefa".
    if (const auto count = LegacyText::countBetween(notice.title(), QStringLiteral("Agenda criou "),
                                                    QStringLiteral(" issue(s)"))) {
        notice.setTitle(countedText(*count, QStringLiteral("Reuniões e Eventos criou 1 tarefa"),
                                    QStringLiteral("Reuniões e Eventos criou "),
                                    QStringLiteral(" tarefas")));
        changed = true;
    }
    if (LegacyText::same(
            notice.body(),
            QStringLiteral(
                "Reunioes viraram tarefas automaticamente (na Inbox) - revise e ajuste."))) {
        notice.setBody(
            QStringLiteral("Reuniões viraram tarefas automaticamente na Inbox — revise e ajuste."));
        changed = true;
    }
    return changed;
}

bool localizePlannerNotice(AppNotification& notice)
{
    // The composed form is needed because contains() compares code units, and a decomposed "á"
    // would not match the phrase.
    const QString body = LegacyText::canonical(notice.body());
    if (!body.contains(legacyPlannerCount))
        return false;
    const auto count = LegacyText::leadingCount(body);
    if (!count)
        return false;
    const QString number = QString::number(*count);
    // Only the counted phrase is replaced and the rest of the body stays: "3 tarefa(s) receberam
    // horário" becomes "3 tarefas receberam horário" wherever it stands in the text. The empty
    // prefix lets the number open the phrase.
    notice.setBody(QString(body).replace(
        number + legacyPlannerCount,
        countedText(*count, QStringLiteral("1 tarefa recebeu horário"), QString(),
                    QStringLiteral(" tarefas receberam horário"))));
    return true;
}

bool localizeRuleNotice(AppNotification& notice)
{
    // The whole title has to be prefix, count and suffix, so a title with anything after
    // "atividade(s)" is not touched.
    const auto count = LegacyText::countBetween(
        notice.title(), QStringLiteral("Regras atribuíram "), QStringLiteral(" atividade(s)"));
    if (!count)
        return false;
    notice.setTitle(countedText(*count, QStringLiteral("Regras atribuíram 1 atividade"),
                                QStringLiteral("Regras atribuíram "),
                                QStringLiteral(" atividades")));
    return true;
}

} // namespace

namespace LegacyCountTexts {

bool localizeNotice(AppNotification& notice)
{
    // The source is stored as a raw value; one that matches no known source ends here.
    const std::optional<AppNotificationSource> source =
        fromRaw<AppNotificationSource>(notice.sourceRawValue());
    if (!source)
        return false;
    switch (*source) {
    case AppNotificationSource::calendar:
        return localizeCalendarNotice(notice);
    case AppNotificationSource::planner:
        return localizePlannerNotice(notice);
    case AppNotificationSource::rule:
        return localizeRuleNotice(notice);
    case AppNotificationSource::velmo:
    case AppNotificationSource::system:
        break;
    }
    return false;
}

bool localizeTrackingEvent(ActivityTrackingEvent& event)
{
    // An unknown kind converts to an empty optional, which is unequal to crashRecovery and so is
    // refused as well.
    if (fromRaw<ActivityTrackingEventKind>(event.kindRawValue()) !=
            ActivityTrackingEventKind::crashRecovery ||
        !LegacyText::canonical(event.detail()).contains(legacyRecoveryCount))
        return false;
    const auto count = LegacyText::leadingCount(event.detail());
    if (!count)
        return false;
    // The whole detail is replaced by the text recoveryDetail builds for the count, not just the
    // counted phrase.
    event.setDetail(IssueCommands::recoveryDetail(int(*count)));
    return true;
}

} // namespace LegacyCountTexts
