/*
 * Translates between a provider, its raw text, its shown name and its connection identity through
 * one constant table, read by position from the provider and by search from the raw text.
 */
#include "Integrations/ConnectedApps/ConnectedAppProvider.h"

#include <array>

namespace {
namespace connectedAppProviderParts {

struct Names {
    ConnectedAppProvider provider;
    const char16_t* raw;
    const char16_t* display;
    ConnectedAppID app;
};

using P = ConnectedAppProvider;
using A = ConnectedAppID;
// The rows must follow the order of the enum, because `namesOf` uses the enum value as the index:
// bitbucket is the fifth case, has the value 4 and reads names[4]. A provider added to the enum
// needs its row at the same position and a larger array size.
constexpr std::array<Names, 9> names{{
    {P::google, u"google", u"Google", A::google},
    {P::outlook, u"outlook", u"Outlook", A::microsoft},
    {P::systemCalendar, u"apple", u"Calendário do sistema", A::systemCalendar},
    {P::github, u"github", u"GitHub", A::github},
    {P::bitbucket, u"bitbucket", u"Bitbucket", A::bitbucket},
    {P::jira, u"jira", u"Jira", A::jira},
    {P::asana, u"asana", u"Asana", A::asana},
    {P::whatsappBusiness, u"whatsappBusiness", u"WhatsApp Business", A::whatsappBusiness},
    {P::discord, u"discord", u"Discord", A::discord},
}};

const Names& namesOf(ConnectedAppProvider provider)
{
    return names[static_cast<size_t>(provider)];
}

} // namespace connectedAppProviderParts
using namespace connectedAppProviderParts;
} // namespace

QString rawValue(ConnectedAppProvider provider)
{
    return QString::fromUtf16(namesOf(provider).raw);
}

std::optional<ConnectedAppProvider> connectedAppProviderFromRaw(const QString& raw)
{
    for (const Names& entry : names)
        if (raw == QString::fromUtf16(entry.raw))
            return entry.provider;
    return std::nullopt;
}

QString displayName(ConnectedAppProvider provider)
{
    return QString::fromUtf16(namesOf(provider).display);
}

ConnectedAppID connectedAppID(ConnectedAppProvider provider)
{
    return namesOf(provider).app;
}
