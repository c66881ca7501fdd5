#include "Inbox/EmailCategory.h"

namespace EmailCategories {

namespace {

struct Names {
    const char* raw;
    const char* title;
    const char* icon;
};

Names namesOf(EmailCategory category)
{
    switch (category) {
    case EmailCategory::action:
        return {"Acao", "Ação", "plus"};
    case EmailCategory::meeting:
        return {"Reuniao", "Reunião", "calendar.badge.clock"};
    case EmailCategory::finance:
        return {"Financeiro", "Financeiro", "creditcard"};
    case EmailCategory::newsletter:
        return {"Newsletter", "Newsletter", "newspaper"};
    case EmailCategory::system:
        return {"Sistema", "Sistema", "gearshape"};
    case EmailCategory::personal:
        return {"Pessoal", "Pessoal", "person.crop.circle"};
    case EmailCategory::other:
        break;
    }
    return {"Outros", "Outros", "envelope"};
}

} // namespace

QString rawValue(EmailCategory category)
{
    return QString::fromUtf8(namesOf(category).raw);
}

std::optional<EmailCategory> fromRawValue(const QString& raw)
{
    for (EmailCategory category : allCases) {
        if (rawValue(category) == raw)
            return category;
    }
    return std::nullopt;
}

QString title(EmailCategory category)
{
    return QString::fromUtf8(namesOf(category).title);
}

QString icon(EmailCategory category)
{
    return QString::fromUtf8(namesOf(category).icon);
}

} // namespace EmailCategories
