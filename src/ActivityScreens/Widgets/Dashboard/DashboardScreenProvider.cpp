#include "ActivityScreens/Widgets/Dashboard/DashboardScreenProvider.h"

#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardStoreCalculation.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardAccessible.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardCards.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/SettledStart.h"
#include "Screens/WorkspaceQueries.h"

#include <QEvent>
#include <utility>

namespace {

constexpr int minuteMs = 60'000;
// Past this many tasks the texts of those a month names would keep some 10 MB more before any
// page (50,000 tasks: 22 MB), over what the start may hold; such a home reads with its page.
constexpr qsizetype mostTasksReadAhead = 20'000;

} // namespace

DashboardScreenProvider::DashboardScreenProvider(ScreenHost& host, Platform::UserDefaults& defaults,
                                                 SettledStart* settledStart, QObject* parent)
    : QObject(parent), m_host(host), m_defaults(defaults)
{
    if (settledStart)
        settledStart->run([provider = QPointer(this)](std::function<void()> done) {
            if (provider)
                provider->readAhead(std::move(done));
        });
    m_minute.setInterval(minuteMs);
    connect(&m_minute, &QTimer::timeout, this, &DashboardScreenProvider::refreshIfShown);
    connect(&defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == DashboardPageModel::rangeKey)
            refreshIfShown();
    });
}

// The page goes with the content column; the model it reads goes after it.
DashboardScreenProvider::~DashboardScreenProvider()
{
    delete m_view.data();
}

bool DashboardScreenProvider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Hide)
        m_calculation->letAheadGo();
    // Once this paint of the cards is done, what the worker does after their result may begin.
    if (m_view && watched == m_view->cards() && event->type() == QEvent::Paint &&
        std::exchange(m_resultToPaint, false))
        QMetaObject::invokeMethod(
            this, [this] { m_calculation->resultShown(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

DashboardStoreCalculation& DashboardScreenProvider::calculation()
{
    if (!m_calculation)
        m_calculation = std::make_unique<DashboardStoreCalculation>(m_host.screenContext());
    return *m_calculation;
}

void DashboardScreenProvider::readAhead(std::function<void()> done)
{
    const ScreenContext& context = m_host.screenContext();
    if (m_view || context.queries().tasks().size() > mostTasksReadAhead) {
        done();
        return;
    }
    // The period the page opens on: the one stored, else the page's own.
    DashboardInput coming =
        DashboardInput::snapshot({}, DashboardPageModel::storedRange(m_defaults),
                                 TaskCalendar::current(), context.clock().now());
    coming.recordsRevision = DashboardStoreCalculation::beforeAnyPage;
    m_readAhead = calculation().readAhead(coming);
    m_readAhead.then(this, [done = std::move(done)](bool) { done(); });
}

DashboardView* DashboardScreenProvider::page() const
{
    return m_view;
}

QWidget* DashboardScreenProvider::makePage(const TaskFilter&)
{
    if (!m_view) {
        DashboardAccessible::install();
        m_page = std::make_unique<DashboardPageModel>(m_defaults, calculation().calculation());
        m_page->readFrom(m_host.screenContext());
        connect(m_page.get(), &DashboardPageModel::recordsSaved, this,
                &DashboardScreenProvider::refreshIfShown);
        // The work after a result waits for its paint, which then has the cores to itself; the
        // cards are painted again for a result even when it looks as the last one did.
        m_calculation->holdAheadUntilShown();
        // The page's request is read and counted on the worker while the page is made; the
        // showing that follows asks for the same and starts nothing more.
        m_page->reload();
        m_view = new DashboardView(*m_page, m_host.screenContext().clock());
        m_view->installEventFilter(this);
        m_view->cards()->installEventFilter(this);
        connect(m_page.get(), &DashboardPageModel::changed, this, [this] {
            if (m_page->phase() != DashboardPageModel::Phase::showing)
                return;
            m_resultToPaint = true;
            m_view->cards()->update();
        });
    }
    return m_view;
}

void DashboardScreenProvider::showPage(const TaskFilter&)
{
    refresh();
    // A new request works it out after its result; the one shown before needs it again.
    m_calculation->workAhead(m_page->input());
    m_minute.start();
}

void DashboardScreenProvider::refreshIfShown()
{
    if (m_view && m_view->isVisible())
        refresh();
    else
        m_minute.stop();
}

void DashboardScreenProvider::refresh()
{
    m_page->reload();
}
