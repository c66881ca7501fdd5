// The activity page: the tracked segments of the rolling window as one card per application,
// the window menu over the stored length, the live status and the two permission prompts.
// The selected application belongs to the host; the page only clears it when a change of
// window leaves that application without activity. The page writes nothing to the store.
#pragma once

#include "ActivityScreens/ActivityAppGroup.h"
#include "ActivityScreens/ActivityTimelineHost.h"
#include "Platform/Core/Clock.h"

#include <QObject>
#include <optional>

namespace Platform {
class UserDefaults;
}

class ActivityTimelinePageModel : public QObject {
    Q_OBJECT
public:
    static inline const QString windowMenuHint =
        QStringLiteral("Seleciona o intervalo de registros exibidos");
    static inline const QString accessibilityPrompt =
        QStringLiteral("Ative a Acessibilidade para capturar o título das janelas.");
    static inline const QString browserAutomationPrompt =
        QStringLiteral("Ative a Automação para capturar o site do navegador.");

    struct Inputs {
        QList<ActivitySegment*> activitySegments; // newest start first
        std::optional<QString> liveStatus;
        bool accessibilityTrusted = true;
        // The desktop layer's "page reading refused"; false until it is connected.
        bool browserAutomationDenied = false;
        std::optional<QString> selectedAppIdentity;
    };

    // The window ends at the current time of `clock`; `host` and `clock` must outlive the model.
    ActivityTimelinePageModel(Platform::UserDefaults& defaults, ActivityTimelineHost& host,
                              const Platform::Clock& clock, QObject* parent = nullptr);

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return m_inputs; }

    qint64 windowHours() const;
    // Stores the length; when it changed, a selection without activity in the new window
    // is cleared.
    void setWindowHours(qint64 hours);
    QString windowTitle() const;

    QList<ActivitySegment*> windowedSegments() const;
    QList<ActivityAppGroup> groupedByApp() const;
    bool isSelected(const ActivityAppGroup& group) const;
    void select(const ActivityAppGroup& group);

    bool showsAccessibilityPrompt() const;
    bool showsBrowserAutomationPrompt() const;
    void requestAccessibility();
    void openBrowserAutomationSettings();
    // "Nenhum log em últimas 24h. Amplie a janela ou rastreie mais atividade."
    QString emptyDescription() const;

signals:
    void changed();

private:
    void pruneSelection();

    Platform::UserDefaults& m_defaults;
    ActivityTimelineHost& m_host;
    const Platform::Clock& m_clock;
    Inputs m_inputs;
};
