/*
 * Sorts a response into a pass or a single transport error, by size first and then by status. The
 * first test that matches decides, and the body's content is not looked at.
 */
#include "Integrations/ExternalTasks/ExternalTaskHttpValidation.h"

#include "Integrations/ExternalTasks/ExternalTaskRateLimitHeaders.h"

namespace ExternalTaskHttpValidation {

std::optional<ExternalTaskTransportError> validate(const Platform::HttpResponse& response,
                                                   const QDateTime& now)
{
    using Kind = ExternalTaskTransportError::Kind;
    const int status = response.statusCode;
    // Being first, this also covers error answers: an oversized 429 is responseTooLarge and its
    // retry time is not read. A body of exactly 8388608 bytes still passes.
    if (response.body.size() > bodyLimit)
        return ExternalTaskTransportError::of(Kind::responseTooLarge);
    if (status >= 200 && status <= 299)
        return std::nullopt;
    if (status == 429)
        return ExternalTaskTransportError::rateLimited(
            ExternalTaskRateLimitHeaders::retryAt(response, now));
    if (status == 403)
        return ExternalTaskTransportError::of(Kind::forbidden);
    if (status == 401)
        return ExternalTaskTransportError::of(Kind::unauthorized);
    if (status >= 500 && status <= 599)
        return ExternalTaskTransportError::status(Kind::server, status);
    // What is left, such as 304 or 404, keeps its number.
    return ExternalTaskTransportError::status(Kind::http, status);
}

} // namespace ExternalTaskHttpValidation
