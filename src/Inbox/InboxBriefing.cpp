#include "Inbox/InboxBriefing.h"

#include "Inbox/InboxPresentation.h"

#include <algorithm>

namespace {

constexpr qsizetype linesPerSection = 5;

} // namespace

QString InboxBriefing::briefingText() const
{
    QStringList lines{QStringLiteral("Boletim da Inbox"), QString(),
                      QStringLiteral("Total: ") + QString::number(messages.size()) +
                          QStringLiteral(" e-mails")};
    for (const EmailCategory category : EmailCategories::allCases) {
        const auto count = std::count_if(messages.cbegin(), messages.cend(), [&](const auto& m) {
            return m.resolvedCategory(newsletterSenders) == category;
        });
        if (count > 0)
            lines.push_back(QStringLiteral("- ") + EmailCategories::title(category) +
                            QStringLiteral(": ") + QString::number(count));
    }
    appendSection(QStringLiteral("Ação agora"), EmailCategory::action, lines);
    appendSection(QStringLiteral("Reuniões"), EmailCategory::meeting, lines);
    appendSection(QStringLiteral("Financeiro"), EmailCategory::finance, lines);
    appendSection(QStringLiteral("Leitura"), EmailCategory::newsletter, lines);
    return lines.join(u'\n');
}

void InboxBriefing::appendSection(const QString& title, EmailCategory category,
                                  QStringList& lines) const
{
    QList<const InboxMessage*> listed;
    for (const InboxMessage& message : messages)
        if (message.resolvedCategory(newsletterSenders) == category)
            listed.push_back(&message);
    if (listed.isEmpty())
        return;
    lines.push_back(QString());
    lines.push_back(title);
    for (const InboxMessage* message : listed.first(std::min(linesPerSection, listed.size())))
        lines.push_back(
            (message->unread ? QStringLiteral("*") : QStringLiteral("-")) + QStringLiteral(" [") +
            InboxPresentation::providerTitle(message->provider) + QStringLiteral("] ") +
            (message->subject.isEmpty() ? QStringLiteral("(sem assunto)") : message->subject) +
            QStringLiteral(" - ") + InboxPresentation::senderDisplayName(message->from));
}
