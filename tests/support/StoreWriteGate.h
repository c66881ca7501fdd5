// A write gate over a real test store: it saves through the store, refuses while asked to (the
// way a local-data deletion does), and records what it reports and how often it saved.
#pragma once

#include "Commands/WriteGate.h"

#include <QStringList>

class StoreWriteGate final : public WriteGate {
public:
    explicit StoreWriteGate(Store::ModelContext& context) : m_context(context) {}

    Store::ModelContext& modelContext() override { return m_context; }
    bool permit(Guard) override;
    bool save(const QString& failureText) override;
    std::optional<QString> saveReportingInline() override;
    void inform(const QString& message) override { informed << message; }
    void reportFailure(const QString& message) override { failures << message; }

    bool refuses = false;
    int saves = 0;
    QStringList informed;
    QStringList failures;

private:
    Store::ModelContext& m_context;
};
