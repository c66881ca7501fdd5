// The dashboard destination of a window: the page made on first use, whose model asks for new
// metrics (its period's segments read and counted on a thread of their own) whenever the page
// is shown, a save touches what they are made of, the stored period changes, or a minute
// passes while it is shown. What the worker does after a result waits until the cards have
// painted it. Out of sight, the result worked out ahead of a change goes; shown
// again, it is worked out again. Once the window's start has settled, the period the page opens
// on (the one the user chose, else the page's own) has its segments read ahead, before the page
// exists, and kept current through the saves, so that the first opening only counts and paints
// them.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class DashboardPageModel;
class DashboardStoreCalculation;
class DashboardView;
class ScreenHost;
class SettledStart;
namespace Platform {
class UserDefaults;
}

class DashboardScreenProvider final : public QObject, public ScreenProvider {
public:
    // Reads ahead once `settledStart` says the start has settled; without it, with the page.
    DashboardScreenProvider(ScreenHost& host, Platform::UserDefaults& defaults,
                            SettledStart* settledStart = nullptr, QObject* parent = nullptr);
    ~DashboardScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Once made; null before.
    DashboardView* page() const;
    DashboardPageModel* pageModel() const { return m_page.get(); }
    // The read ahead once begun: true once its segments are kept; none begun before.
    const QFuture<bool>& readAheadRead() const { return m_readAhead; }

private:
    // Made with the read ahead or the page, whichever comes first.
    DashboardStoreCalculation& calculation();
    // The segments of the period the page opens on, unless the page came first or the home is
    // too large; `done` once they are read (or not).
    void readAhead(std::function<void()> done);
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
    QFuture<bool> m_readAhead;
    bool m_resultToPaint = false; // a result shown since the cards' last paint
};
