// The local model diagnostics: "Disponibilidade local", what the system reports, and "Teste
// manual sem dados pessoais", the synthetic test with its progress, cancel and verdict. Draws
// AILocalDiagnosticsSectionModel; its diagnostics live as long as the section is shown, so
// leaving the entry forgets any test in flight.
#pragma once

#include "Assistant/AILocalDiagnosticsSectionModel.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class SettingsPageModel;
namespace DesignSystem {
class AppActionButton;
}

class AILocalDiagnosticsSection final : public QWidget {
public:
    AILocalDiagnosticsSection(SettingsPageModel& page,
                              std::unique_ptr<Assistant::AILocalDiagnosticsModel> diagnostics,
                              QWidget* parent = nullptr);
    ~AILocalDiagnosticsSection() override;

    Assistant::AILocalDiagnosticsSectionModel& model() { return *m_model; }
    DesignSystem::AppActionButton* refreshButton() const { return m_refresh; }
    DesignSystem::AppActionButton* testButton() const { return m_test; }
    DesignSystem::AppActionButton* cancelButton() const { return m_cancel; }
    QLabel* resultLabel() const { return m_result; }

private:
    class Availability;
    class ManualTest;
    void refresh();

    std::unique_ptr<Assistant::AILocalDiagnosticsModel> m_diagnostics;
    std::unique_ptr<Assistant::AILocalDiagnosticsSectionModel> m_model;
    QLabel* m_status = nullptr;
    QLabel* m_language = nullptr;
    QLabel* m_detail = nullptr;
    DesignSystem::AppActionButton* m_refresh = nullptr;
    QWidget* m_progressRow = nullptr;
    DesignSystem::AppActionButton* m_cancel = nullptr;
    DesignSystem::AppActionButton* m_test = nullptr;
    QLabel* m_result = nullptr;
};
