// Showing the widgets a rebuild adds to a layout that may already be on screen.
#pragma once

class QLayout;

namespace DesignSystem {

// A layout shows a widget added to a visible parent only at the event loop's next turn; until
// then a frame is painted without it and Tab and a screen reader pass it by. This shows at once
// every widget of `layout` and of its nested layouts that nobody hid on purpose.
void showLaidOutChildren(QLayout& layout);

// Shows the children of a layout being rebuilt when the rebuild's scope ends, whichever way it
// returns.
class ShowsLaidOutChildren
{
public:
    explicit ShowsLaidOutChildren(QLayout& layout)
        : m_layout(layout)
    {
    }
    ~ShowsLaidOutChildren() { showLaidOutChildren(m_layout); }
    ShowsLaidOutChildren(const ShowsLaidOutChildren&) = delete;
    ShowsLaidOutChildren& operator=(const ShowsLaidOutChildren&) = delete;

private:
    QLayout& m_layout;
};

} // namespace DesignSystem
