// Opening the app's store on a file for a benchmark; a store that does not open ends it.
#pragma once

#include "Model/Schema/StoreSchema.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QtGlobal>
#include <memory>

inline std::unique_ptr<Store::ModelContainer> openBenchStore(const QString& path)
{
    auto opened = Store::ModelContainer::open(StoreSchema::current(), {path});
    if (!opened.ok())
        qFatal("%s", qPrintable(opened.error().message));
    auto container = std::move(opened).value();
    container->mainContext().setAutosaveEnabled(false);
    return container;
}
