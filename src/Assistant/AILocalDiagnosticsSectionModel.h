// The local model diagnostics section of the settings page, without a widget: the texts of
// what the system reports, the manual test's controls with their states and reasons, and the
// spoken announcement of each outcome while the section is shown.
#pragma once

#include "Assistant/AILocalDiagnosticsModel.h"

#include <QObject>

#include <optional>

namespace Assistant {

class AILocalDiagnosticsSectionModel : public QObject {
    Q_OBJECT
public:
    struct Button {
        QString title;
        QString symbol;
        bool isEnabled = true;
        std::optional<QString> disabledReason;
    };

    static QString availabilityHeader();
    static QString technologyLabel();
    static QString technologyValue();
    static QString statusLabel();
    static QString languageLabel();
    static QString testHeader();
    static QString explanation();
    static QString note();
    static QString progressAccessibleName();
    static QString resultIdentifier();
    static QString statusText(AILocalAvailability::Status status);
    static QString statusDetail(AILocalAvailability::Status status);

    explicit AILocalDiagnosticsSectionModel(AILocalDiagnosticsModel& diagnostics,
                                            QObject* parent = nullptr);

    AILocalDiagnosticsModel& diagnostics() const { return m_diagnostics; }

    QString statusValue() const;
    QString detail() const;
    QString languageValue() const;
    QString message() const;
    bool isRunning() const { return m_diagnostics.isRunning(); }
    // "Atualizar diagnóstico": disabled while a test runs.
    Button refreshButton() const;
    // "Testar IA local", shown unless a test runs.
    Button testButton() const;
    // "Cancelar teste", shown with the progress indicator while a test runs.
    Button cancelButton() const;

    void refresh() { m_diagnostics.refreshAvailability(); }
    void startTest() { m_diagnostics.startTest(); }
    void cancelTest() { m_diagnostics.cancelTest(); }

    // Whether the section is on screen; announcements are made only then.
    void setSectionActive(bool active) { m_isSectionActive = active; }

signals:
    void changed();
    // The availability the system reports changed.
    void availabilityChanged();
    // Say this aloud.
    void announcement(const QString& text);

private:
    AILocalDiagnosticsModel& m_diagnostics;
    AILocalAvailability m_lastAvailability;
    bool m_isSectionActive = true;
};

} // namespace Assistant
