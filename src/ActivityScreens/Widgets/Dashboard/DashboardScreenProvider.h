// The dashboard destination of a window: the page made on first use, whose model asks for new
// metrics (its period's segments read and counted on a thread of their own) whenever the page
// is shown, a save touches what they are made of, the stored period changes, or a minute
// passes while it is shown. What the worker does after a result waits until the cards have
// painted it. Out of sight, the result worked out ahead of a change goes; shown
// again, it is worked out again.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class DashboardPageModel;
class DashboardStoreCalculation;
class DashboardView;
class ScreenHost;
namespace Platform {
class UserDefaults;
}

class DashboardScreenProvider final : public QObject, public ScreenProvider {
public:
    DashboardScreenProvider(ScreenHost& host, Platform::UserDefaults& defaults,
                            QObject* parent = nullptr);
    ~DashboardScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Once made; null before.
    DashboardView* page() const;
    DashboardPageModel* pageModel() const { return m_page.get(); }

private:
    // A new snapshot, while the page is on screen.
    void refreshIfShown();
    void refresh();

    ScreenHost& m_host;
    Platform::UserDefaults& m_defaults;
    // Outlives the page model, whose calculations it runs.
    std::unique_ptr<DashboardStoreCalculation> m_calculation;
    std::unique_ptr<DashboardPageModel> m_page;
    QPointer<DashboardView> m_view;
    QTimer m_minute;
    bool m_resultToPaint = false; // a result shown since the cards' last paint
};
