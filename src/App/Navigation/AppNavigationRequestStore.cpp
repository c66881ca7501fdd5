#include "App/Navigation/AppNavigationRequestStore.h"

#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"

namespace AppNavigationRequestStore {

std::optional<AppNavigationRequest> pending(const Platform::UserDefaults& defaults)
{
    const auto data = defaults.dataValue(key);
    if (!data)
        return std::nullopt;
    auto request = AppNavigationRequest::fromJson(*data);
    if (!request)
        return std::nullopt;
    return std::move(request).value();
}

void save(const AppNavigationRequest& request, Platform::UserDefaults& defaults)
{
    // A request that cannot be written leaves the previous one in place.
    const QByteArray document = request.toJson();
    if (!document.isEmpty())
        defaults.setData(key, document);
}

void clear(const QUuid& id, Platform::UserDefaults& defaults)
{
    const auto stored = pending(defaults);
    if (stored && stored->id == id)
        defaults.remove(key);
}

} // namespace AppNavigationRequestStore
