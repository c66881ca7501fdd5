/*
 * Answers questions about an error whichever step it came from, by looking at the alternative its
 * variant holds.
 */
#include "Integrations/ExternalTasks/ExternalTaskError.h"

bool ExternalTaskError::isCancelled() const
{
    const auto* network = std::get_if<Platform::HttpError>(&reason);
    // Only a network error can mean cancelled; for the other alternatives the pointer is null and
    // the answer is false.
    return network && network->kind == Platform::HttpError::Kind::cancelled;
}

QString ExternalTaskError::description() const
{
    // One overload per alternative: std::visit will not compile if a newly added alternative fits
    // none of them.
    struct Describe {
        QString operator()(const ExternalTaskAdapterError& error) const
        {
            return error.errorDescription();
        }
        QString operator()(const ExternalTaskTransportError& error) const
        {
            return error.errorDescription();
        }
        QString operator()(const ExternalTaskLiveSurfaceError& error) const
        {
            return error.errorDescription();
        }
        QString operator()(ExternalTaskOAuthError error) const
        {
            return ExternalTaskOAuthErrors::errorDescription(error);
        }
        QString operator()(const Platform::HttpError& error) const { return error.description(); }
    };
    return std::visit(Describe{}, reason);
}
