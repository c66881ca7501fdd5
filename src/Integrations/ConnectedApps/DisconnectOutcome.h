// How a confirmed disconnect ended, with the text of the alert that tells it.
#pragma once

#include <QString>

struct DisconnectOutcome {
    enum class Kind { success, failure };
    Kind kind = Kind::success;
    QString text;

    static inline const QString successTitle = QStringLiteral("Desconectado com sucesso");
    static inline const QString failureTitle = QStringLiteral("Não foi possível desconectar");

    QString title() const { return kind == Kind::success ? successTitle : failureTitle; }
    bool operator==(const DisconnectOutcome&) const = default;
};
