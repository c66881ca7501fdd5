// One main window: the two window commands, the content for the destination asked for, and
// the window's side of navigation and of the runtime services. Each window shown registers
// with the navigator and starts the runtime services (outside isolation and outside a local
// data reset), and the first of the process runs the launch check of the no-active-task
// reminder; closing a window leaves the services running.
//
// Until the screens of the main window frame exist, the window shows which destination was
// asked for on a page of its own.
#pragma once

#include "App/Navigation/NavigationTarget.h"
#include "App/Widgets/MainWindowServices.h"

#include <QMainWindow>
#include <QPointer>

class MainWindowNavigation;
class QAction;
class QLabel;
class QuickCaptureDialog;
namespace DesignSystem {
class ScreenHeader;
}

class MainWindow : public QMainWindow, private NavigationTarget {
    Q_OBJECT
public:
    // The identifier of the main window scene.
    static constexpr const char* sceneIdentifier = "ovvelmo.main-window";

    explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // "Comandos" (Ctrl+K) and "Pedir Velmo" (Ctrl+Shift+N).
    QAction* commandPaletteAction() const { return m_commandPalette; }
    QAction* quickCaptureAction() const { return m_quickCapture; }
    // The quick-capture form while it is open.
    QuickCaptureDialog* quickCaptureDialog() const;
    const MainWindowNavigation& navigation() const { return *m_navigation; }
    const QString& destinationTitle() const { return m_destinationTitle; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool acceptsNavigation() const override { return true; }
    void showFilter(const TaskFilter& filter) override;
    void openTask(const QString& stableID) override;
    void openCommandPalette() override;
    void openQuickCapture() override;

    void addCommands();
    void showDestination(const QString& title, const QString& detail);
    void startRuntimeServices();

    MainWindowServices m_services;
    MainWindowNavigation* m_navigation = nullptr;
    QAction* m_commandPalette = nullptr;
    QAction* m_quickCapture = nullptr;
    DesignSystem::ScreenHeader* m_header = nullptr;
    QLabel* m_detail = nullptr;
    QString m_destinationTitle;
    QPointer<QuickCaptureDialog> m_captureDialog;
    bool m_wasShown = false;
};
