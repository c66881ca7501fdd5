// The activity page: the tracked segments of the rolling window as one card per application,
// the window menu over the stored length, the live status and the two permission prompts.
// It asks the store for the window's cards (`ActivityAppCards`: sums, not records), and its
// host for the selection and the tracker's status. The selected application belongs to the
// host; the page only clears it when a change of window leaves that application without
// activity. The page writes nothing to the store.
#pragma once

#include "ActivityScreens/ActivityAppCards.h"
#include "ActivityScreens/ActivityTimelineHost.h"
#include "DesignSystem/Rules/TrackingControlPresentation.h"
#include <QObject>
#include <optional>

class ActivityRecords;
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

    // What the page shows, as last read.
    struct Inputs : ActivityTimelineHost::TrackerStatus {
        QList<ActivityAppCard> appCards; // of the window, the most tracked time first
        std::optional<QString> selectedAppIdentity;
    };

    // The window ends at the current time of the records' clock; `records` and `host` must
    // outlive the model, which reads nothing before its first `reload` (the page's showing).
    ActivityTimelinePageModel(const ActivityRecords& records, Platform::UserDefaults& defaults,
                              ActivityTimelineHost& host, QObject* parent = nullptr);

    const Inputs& inputs() const { return m_inputs; }
    // Reads the window's cards, the selection and the tracker's status again, and redraws.
    void reload();
    // The badge's switches, from the stored settings; none before they exist.
    std::optional<DesignSystem::TrackingSettings> trackingSettings() const;

    qint64 windowHours() const;
    // Stores the length; when it changed, the cards are read for the new window and a
    // selection without activity in it is cleared.
    void setWindowHours(qint64 hours);
    QString windowTitle() const;

    // The cards as last read: a read the store refused shows none.
    const QList<ActivityAppCard>& appCards() const { return m_inputs.appCards; }
    bool isSelected(const ActivityAppCard& card) const;
    void select(const ActivityAppCard& card);

    bool showsAccessibilityPrompt() const;
    bool showsBrowserAutomationPrompt() const;
    void requestAccessibility();
    void openBrowserAutomationSettings();
    // "Nenhum log em últimas 24h. Amplie a janela ou rastreie mais atividade."
    QString emptyDescription() const;

signals:
    void changed();

private:
    void readCards();
    void pruneSelection();

    const ActivityRecords& m_records;
    Platform::UserDefaults& m_defaults;
    ActivityTimelineHost& m_host;
    Inputs m_inputs;
};
