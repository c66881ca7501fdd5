#include "App/Widgets/QuitBudget.h"

#include <QApplication>

QuitBudget::QuitBudget(QApplication& app) : m_app(app)
{
    app.installEventFilter(this);
}

void QuitBudget::open()
{
    if (!m_budget)
        m_budget.emplace();
}

bool QuitBudget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_app || event->type() != QEvent::Quit || m_budget)
        return false;
    // The application's own handling runs here, within the budget, so that whether it closed
    // every window is known when it returns.
    m_budget.emplace();
    static_cast<QObject&>(m_app).event(event);
    if (!event->isAccepted())
        m_budget.reset();
    return true;
}
