// The phase of the Bible module's first load; a failed load carries the text shown for it.
#pragma once

#include <QString>

struct BibleFeaturePhase {
    enum class Kind { idle, loading, ready, failed };

    Kind kind = Kind::idle;
    QString failureText;

    static BibleFeaturePhase idle() { return {}; }
    static BibleFeaturePhase loading() { return {Kind::loading, {}}; }
    static BibleFeaturePhase ready() { return {Kind::ready, {}}; }
    static BibleFeaturePhase failed(QString text) { return {Kind::failed, std::move(text)}; }

    // The workspace header's status line: none once ready.
    QString statusLine() const
    {
        switch (kind) {
        case Kind::idle:
        case Kind::loading:
            return QStringLiteral("Abrindo a biblioteca bíblica...");
        case Kind::failed:
            return QStringLiteral(
                "A Bíblia não abriu porque os arquivos do app não passaram na verificação.");
        case Kind::ready:
            break;
        }
        return {};
    }

    bool operator==(const BibleFeaturePhase&) const = default;
};

// The model's own error, for operations that need the engine before it is there.
namespace BibleFeatureContextError {
inline const QString runtimeUnavailable =
    QStringLiteral("O corpus bíblico ainda não está disponível.");
}
