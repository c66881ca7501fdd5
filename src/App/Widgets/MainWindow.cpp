#include "App/Widgets/MainWindow.h"

#include "Activity/NoActiveTaskNotificationScheduler.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Navigation/MainWindowNavigation.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/QuickCaptureDialog.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskFilter.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString notBuiltYet = QStringLiteral("Esta área ainda não está disponível nesta versão.");

} // namespace

MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services)
{
    setWindowTitle(QStringLiteral("Orv-Velmo"));
    setObjectName(QString::fromLatin1(sceneIdentifier));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1200, 800);

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 20);
    m_destinationTitle = TaskFilter(TaskFilter::Kind::today).title();
    m_header = new DesignSystem::ScreenHeader(m_destinationTitle);
    m_detail = new QLabel(notBuiltYet);
    m_detail->setWordWrap(true);
    m_detail->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_header);
    layout->addWidget(m_detail);
    layout->addStretch();
    setCentralWidget(page);

    addCommands();
    m_navigation = new MainWindowNavigation(services.navigator, *this, this);

    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name == LocalAccountLifecycle::willResetNotification)
                    m_services.runtimeServices.suspend();
                else if (name == LocalAccountLifecycle::didResetNotification && m_wasShown)
                    startRuntimeServices();
            });
}

MainWindow::~MainWindow() = default;

QuickCaptureDialog* MainWindow::quickCaptureDialog() const
{
    return m_captureDialog;
}

void MainWindow::addCommands()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    m_commandPalette = menu->addAction(QStringLiteral("Comandos"));
    m_commandPalette->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(m_commandPalette, &QAction::triggered, this,
            [this] { m_services.navigator.setRequestCommandPalette(true); });
    m_quickCapture = menu->addAction(QStringLiteral("Pedir Velmo"));
    m_quickCapture->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(m_quickCapture, &QAction::triggered, this,
            [this] { m_services.navigator.setRequestNLQuickCapture(true); });
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        m_navigation->windowKeyChanged(event->type() == QEvent::WindowActivate);
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    m_wasShown = true;
    m_navigation->windowShown(isActiveWindow());
    startRuntimeServices();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_navigation->windowClosed();
    QMainWindow::closeEvent(event);
}

void MainWindow::startRuntimeServices()
{
    if (m_services.flags.isIsolated() || LocalAccountLifecycle::isResetting())
        return;
    m_services.runtimeServices.ensureRunning(m_services.modelContext, m_services.navigator,
                                             nullptr);
    if (!m_services.runtimeServices.lifecycle().didEvaluateLaunchNotification) {
        m_services.runtimeServices.setDidEvaluateLaunchNotification(true);
        NoActiveTaskNotificationScheduler::schedule(
            NoActiveTaskNotificationTrigger::launch, m_services.modelContext.fetch<IssueTask>(),
            m_services.notificationCenter, Platform::UserDefaults::standard(),
            m_services.flags.isIsolated(), TaskCalendar::current(), QDateTime::currentDateTime());
    }
}

void MainWindow::showDestination(const QString& title, const QString& detail)
{
    m_destinationTitle = title;
    m_header->setTitle(title);
    m_detail->setText(detail);
}

void MainWindow::showFilter(const TaskFilter& filter)
{
    showDestination(filter.title(), notBuiltYet);
}

void MainWindow::openTask(const QString& stableID)
{
    const QList<IssueTask*> tasks = m_services.modelContext.fetch<IssueTask>(
        {{Store::Condition::is(QStringLiteral("stableID"), stableID)}});
    if (tasks.isEmpty())
        return;
    showDestination(tasks.first()->title(), notBuiltYet);
}

void MainWindow::openCommandPalette()
{
    showDestination(QStringLiteral("Comandos"), notBuiltYet);
}

void MainWindow::openQuickCapture()
{
    if (!m_captureDialog)
        m_captureDialog =
            new QuickCaptureDialog(m_services.modelContext, m_services.languageModel, this);
    m_captureDialog->show();
    m_captureDialog->raise();
    m_captureDialog->activateWindow();
}
