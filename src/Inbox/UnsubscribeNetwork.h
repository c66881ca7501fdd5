// What a one-click unsubscribe reaches the network through: the transport, the resolver that
// names the sender's addresses, and the process flags that keep an isolated process off.
#pragma once

#include "Platform/Core/ProcessFlags.h"
#include "Platform/Http/HostLookup.h"

namespace Platform {
class HttpTransport;
}

struct UnsubscribeNetwork {
    Platform::HttpTransport* transport = nullptr;
    Platform::HostLookup lookup = Platform::lookUpHost;
    ProcessFlags flags = ProcessFlags::current();
};
