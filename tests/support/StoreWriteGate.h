// A write gate over a real test store: it saves through the store, refuses while asked to (the
// way a local-data deletion does) and while a deletion runs, and records what it reports and
// how often it saved.
#pragma once

#include "Commands/WriteGate.h"

#include <QStringList>

class StoreWriteGate final : public WriteGate {
public:
    explicit StoreWriteGate(Store::ModelContext& context) : m_context(context) {}

    void inform(const QString& message) override { informed << message; }
    void reportFailure(const QString& message) override { failures << message; }

    bool refuses = false;
    int saves = 0;
    QStringList informed;
    QStringList failures;

protected:
    Store::ModelContext& modelContext() override { return m_context; }
    std::optional<QString> ownRefusal(Guard) const override;
    std::optional<QString> commit() override;

private:
    Store::ModelContext& m_context;
};
