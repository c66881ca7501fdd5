/*
 * Builds the bulletin as a list of lines and joins them at the end. briefingText resolves the
 * categories once, counts them, then passes the same list to each section; entry i of that list
 * belongs to message i. The public appendSection resolves them itself, for a caller that wants a
 * single section.
 */
#include "Inbox/InboxBriefing.h"

#include "Inbox/InboxPresentation.h"

#include <algorithm>

namespace {

// Limits what a section lists, not what is counted: with seven action messages the count line says
// 7 and the section shows the first five.
constexpr qsizetype linesPerSection = 5;

} // namespace

// Each message's category is resolved once for the counts and all four sections.
QList<EmailCategory> InboxBriefing::resolvedCategories() const
{
    QList<EmailCategory> categories;
    categories.reserve(messages.size());
    for (const InboxMessage& message : messages)
        categories.push_back(message.resolvedCategory(newsletterSenders));
    return categories;
}

QString InboxBriefing::briefingText() const
{
    QStringList lines{QStringLiteral("Boletim da Inbox"), QString(),
                      QStringLiteral("Total: ") + QString::number(messages.size()) +
                          QStringLiteral(" e-mails")};
    const QList<EmailCategory> categories = resolvedCategories();
    // The count lines follow the fixed order of allCases, not the size of the counts.
    for (const EmailCategory category : EmailCategories::allCases) {
        const auto count = std::count(categories.cbegin(), categories.cend(), category);
        if (count > 0)
            lines.push_back(QStringLiteral("- ") + EmailCategories::title(category) +
                            QStringLiteral(": ") + QString::number(count));
    }
    // Categories other than these four appear only in the counts above.
    appendSection(QStringLiteral("Ação agora"), EmailCategory::action, categories, lines);
    appendSection(QStringLiteral("Reuniões"), EmailCategory::meeting, categories, lines);
    appendSection(QStringLiteral("Financeiro"), EmailCategory::finance, categories, lines);
    appendSection(QStringLiteral("Leitura"), EmailCategory::newsletter, categories, lines);
    return lines.join(u'\n');
}

void InboxBriefing::appendSection(const QString& title, EmailCategory category,
                                  QStringList& lines) const
{
    appendSection(title, category, resolvedCategories(), lines);
}

void InboxBriefing::appendSection(const QString& title, EmailCategory category,
                                  const QList<EmailCategory>& categories, QStringList& lines) const
{
    // The pointers refer into the messages member, which stays unchanged until the lines are
    // written.
    QList<const InboxMessage*> listed;
    // Stops at the fifth match. The categories must have one entry per message, or the index would
    // run past their end.
    for (qsizetype i = 0; i < messages.size() && listed.size() < linesPerSection; ++i)
        if (categories[i] == category)
            listed.push_back(&messages[i]);
    if (listed.isEmpty())
        return;
    // The empty line goes before the title, which parts the section from what precedes it and
    // leaves none at the end of the bulletin.
    lines.push_back(QString());
    lines.push_back(title);
    for (const InboxMessage* message : listed)
        lines.push_back(
            (message->unread ? QStringLiteral("*") : QStringLiteral("-")) + QStringLiteral(" [") +
            InboxPresentation::providerTitle(message->provider) + QStringLiteral("] ") +
            InboxPresentation::subjectText(message->subject) +
            QStringLiteral(" - ") + InboxPresentation::senderDisplayName(message->from));
}
