// What the notes screen shows until it is connected: the heading for the access state, why
// access is needed, the guidance when it was refused, the service's error, and the buttons that
// ask for access, choose folders or open the notes folder to mend its permissions.
#pragma once

#include <QWidget>
#include <functional>

class NotesPageModel;
class NotesWarningLine;
class QLabel;
class QProgressBar;
namespace DesignSystem {
class AppActionButton;
class SymbolLabel;
class TintedLabel;
} // namespace DesignSystem

class NotesPermissionContent final : public QWidget {
public:
    // `openAccessSettings` opens the chosen notes folder in the file manager.
    NotesPermissionContent(NotesPageModel& page, std::function<void()> openAccessSettings,
                           QWidget* parent = nullptr);

    void refresh();
    DesignSystem::AppActionButton* primaryButton() const { return m_primary; }

private:
    NotesPageModel& m_page;
    DesignSystem::SymbolLabel* m_symbol;
    QLabel* m_heading;
    DesignSystem::TintedLabel* m_text;
    DesignSystem::TintedLabel* m_guidance;
    NotesWarningLine* m_error;
    DesignSystem::AppActionButton* m_primary;
    DesignSystem::AppActionButton* m_settings;
    QProgressBar* m_progress;
};
