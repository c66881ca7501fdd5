#include "StoreWriteGate.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

bool StoreWriteGate::permit(Guard)
{
    if (refuses)
        informed << QStringLiteral("refused");
    return !refuses;
}

bool StoreWriteGate::save(const QString& failureText)
{
    if (auto failure = saveReportingInline()) {
        failures << failureText + *failure;
        return false;
    }
    return true;
}

std::optional<QString> StoreWriteGate::saveReportingInline()
{
    ++saves;
    if (auto saved = m_context.save(); !saved)
        return saved.error().description();
    return std::nullopt;
}
