// A window's host over a test store with the automation and activity screens' records over its
// screen context, for the page models that read them.
#pragma once

#include "ActivityScreens/ActivityRecords.h"
#include "TestScreenHost.h"
#include "TestStore.h"

namespace ActivityScreensTesting {

struct ScreenRecords {
    explicit ScreenRecords(TestSupport::TestStore& store)
        : host(store.context()), records(host.screenContext())
    {
    }

    TestSupport::TestScreenHost host;
    ActivityRecords records;
};

} // namespace ActivityScreensTesting
