/*
 * Builds the one-click POST, or nothing when the address does not come out of UnsubscribePlan as a
 * one-click method.
 */
#include "Inbox/UnsubscribeRequestFactory.h"

#include "Inbox/UnsubscribePlan.h"

namespace UnsubscribeRequestFactory {

std::optional<Platform::HttpRequest> oneClickRequest(const QUrl& address)
{
    // The address is put back into header form so that the plan's own parser judges it. The
    // brackets keep a comma in the URL from splitting it.
    const UnsubscribePlan plan =
        UnsubscribePlan::from(u'<' + address.toString(QUrl::FullyEncoded) + u'>',
                              QStringLiteral("List-Unsubscribe=One-Click"));
    // A mailto address gives a composeEmail plan and so no request.
    if (!plan.method || plan.method->kind != UnsubscribeMethod::Kind::oneClickPost)
        return std::nullopt;
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::post;
    request.url = plan.method->url;
    request.body = QByteArrayLiteral("List-Unsubscribe=One-Click");
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"Accept", "text/plain, */*;q=0.1"}};
    request.timeLimit = std::chrono::seconds(20);
    // A redirect could lead to a host whose addresses were not checked, so the 3xx answer goes
    // back to the executor.
    request.followRedirects = false;
    return request;
}

} // namespace UnsubscribeRequestFactory
