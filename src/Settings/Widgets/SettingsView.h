// The settings page: the sidebar of the eight entries (210 points wide, not scrolling), a
// hairline, and the detail column with the page header and the scrolling form, at most 900
// points wide, that holds the registry's sections for the selected entry. Without a settings
// record it shows "Configurações indisponíveis" instead. It also presents the page's
// confirmations as the model asks for them: importing, restoring the defaults and deleting
// the local data.
#pragma once

#include "Settings/SettingsSection.h"
#include "Settings/Widgets/DeleteAccountConfirmationSheet.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <optional>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SettingsPageModel;
class SettingsSectionRegistry;
class SettingsSidebarRow;
namespace DesignSystem {
class ScreenHeader;
}

class SettingsView : public QWidget {
public:
    static constexpr int sidebarWidth = 210;
    static constexpr int formMaximumWidth = 900;

    SettingsView(SettingsPageModel& page, const SettingsSectionRegistry& sections, bool hasUpdate,
                 QWidget* parent = nullptr);

    SettingsPageModel& page() const { return m_page; }
    // The row of every entry, in order.
    const QList<SettingsSidebarRow*>& sidebarRows() const { return m_rows; }
    SettingsSidebarRow* sidebarRow(SettingsSection section) const;
    QWidget* form() const { return m_form; }
    QScrollArea* formScrollArea() const { return m_scroll; }
    bool isUnavailable() const;
    // The confirmation shown now, if any.
    QMessageBox* importConfirmation() const { return m_importBox; }
    QMessageBox* restoreConfirmation() const { return m_restoreBox; }
    QMessageBox* backupRestoreConfirmation() const { return m_backupRestoreBox; }
    DeleteAccountConfirmationSheet* deleteSheet() const { return m_deleteSheet; }

    // The updates entry shows its dot while an update is known.
    void setHasUpdate(bool hasUpdate);
    // Makes the sections of the selected entry anew (the window calls it when the page shows).
    void rebuildSections();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSidebar();
    void refresh();
    void presentConfirmations();
    QMessageBox* confirmation(const QString& title, const QString& message,
                              const QString& confirmTitle, std::function<void()> confirmed,
                              std::function<void()> dismissed);

    SettingsPageModel& m_page;
    const SettingsSectionRegistry& m_sections;
    QList<SettingsSidebarRow*> m_rows;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_pageBody = nullptr;
    QWidget* m_unavailable = nullptr;
    DesignSystem::ScreenHeader* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_form = nullptr;
    QVBoxLayout* m_formLayout = nullptr;
    std::optional<SettingsSection> m_shownSection;
    QPointer<QMessageBox> m_importBox;
    QPointer<QMessageBox> m_restoreBox;
    QPointer<QMessageBox> m_backupRestoreBox;
    QPointer<DeleteAccountConfirmationSheet> m_deleteSheet;
};
