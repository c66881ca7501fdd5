// Every area's local-data hooks, in the order their steps run and their sentences are said.
// A plain value: copies share the hooks, so a deletion still running after its window closed
// keeps the ones it has yet to call.
#pragma once

#include "Model/Account/LocalDataHook.h"

#include <QList>
#include <memory>

class LocalDataHooks {
public:
    void add(std::shared_ptr<LocalDataHook> hook) { m_hooks.append(std::move(hook)); }
    const QList<std::shared_ptr<LocalDataHook>>& all() const { return m_hooks; }

private:
    QList<std::shared_ptr<LocalDataHook>> m_hooks;
};
