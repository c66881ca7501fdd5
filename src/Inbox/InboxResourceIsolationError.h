// What every inbox operation that would reach a provider, the network or the desktop answers
// while the process runs isolated (previews, tests, automation).
#pragma once

#include <QString>

struct InboxResourceIsolationError {
    QString description() const
    {
        return QStringLiteral(
            "Automação: a Inbox fica isolada de contas pessoais, navegador e rede.");
    }
    bool operator==(const InboxResourceIsolationError&) const = default;
};
