// The transport of one load, bound to the local account as it was when the load began: a
// request is not sent, and an answer or a failure not returned, once a reset has begun since.
// Either way the caller gets a cancellation. Main thread, where the reset state lives.
#pragma once

#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Http/HttpTransport.h"

class LocalAccountBoundHttpTransport final : public Platform::HttpTransport {
public:
    // `base` must outlive this transport.
    LocalAccountBoundHttpTransport(Platform::HttpTransport& base,
                                   LocalAccountLifecycle::Snapshot localAccountSnapshot);

    QFuture<Platform::HttpResult> send(Platform::HttpRequest request) override;

private:
    Platform::HttpTransport& m_base;
    LocalAccountLifecycle::Snapshot m_snapshot;
};
