// A planner view laid out only while it is not hidden: the month grid and the day columns each
// stand hidden while the other mode is shown, and a change of the page's entries then waits
// until the view is shown again instead of laying out days nobody sees. The view starts hidden,
// so that neither is laid out before its mode shows it.
#pragma once

#include <QWidget>
#include <functional>

class HiddenRelayout {
public:
    HiddenRelayout(QWidget& view, std::function<void()> relayout)
        : m_view(view), m_relayout(std::move(relayout))
    {
        m_view.setVisible(false);
    }

    // Lays the view out now, or once it is shown again.
    void request()
    {
        m_stale = m_view.isHidden();
        if (!m_stale)
            m_relayout();
    }
    // Shows or hides the view, laying it out first if a change came while it was hidden.
    void setShown(bool shown)
    {
        if (shown && m_stale) {
            m_stale = false;
            m_relayout();
        }
        m_view.setVisible(shown);
    }

private:
    QWidget& m_view;
    std::function<void()> m_relayout;
    bool m_stale = false;
};
