#include "App/Widgets/DetailColumn.h"

#include "App/Widgets/PlaceholderPage.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/ScreenAreas.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

DetailColumn::DetailColumn(const ScreenAreas& screens, const ScreenHost& host,
                           PlaceholderPage* placeholder, std::function<void()> keyboardLeft,
                           QWidget* parent)
    : QWidget(parent), m_screens(screens), m_host(host), m_placeholder(placeholder),
      m_keyboardLeft(std::move(keyboardLeft))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(placeholder);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { followKeyboard(now); });
}

void DetailColumn::refresh()
{
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    const bool heldKeyboard = holds(QApplication::focusWidget());
    do {
        m_refreshAgain = false;
        refreshOnce();
    } while (m_refreshAgain);
    m_refreshing = false;
    // A control taken away with the keyboard hands it to the next in the window's chain,
    // which starts at the toolbar; the window puts it back where the user was.
    if (heldKeyboard && !holds(QApplication::focusWidget()))
        giveKeyboardBack();
}

bool DetailColumn::holds(const QWidget* focus) const
{
    return focus && focus->isVisible() && contains(focus);
}

bool DetailColumn::contains(const QWidget* focus) const
{
    for (const QWidget* up = focus; up; up = up->parentWidget())
        if (up == this)
            return true;
    return false;
}

void DetailColumn::giveKeyboardBack()
{
    m_hadKeyboard = false;
    if (m_keyboardLeft)
        m_keyboardLeft();
}

void DetailColumn::followKeyboard(QWidget* now)
{
    // A control on its way out still counts: its going is what hands the keyboard on.
    if (contains(now)) {
        m_hadKeyboard = true;
    } else if (now) {
        // A refresh that moved it says so at its end.
        if (!m_refreshing)
            m_hadKeyboard = false;
    } else if (m_hadKeyboard && window()->isActiveWindow()) {
        // The control that had it was deleted, after the menu it opened chose an item that
        // took the detail away, say.
        QTimer::singleShot(0, this, [this] {
            if (m_hadKeyboard && !QApplication::focusWidget() && window()->isActiveWindow())
                giveKeyboardBack();
        });
    }
}

void DetailColumn::refreshOnce()
{
    const DetailKind kind = m_host.detailContent();
    ScreenProvider* answering = kind.isNone() ? nullptr : m_screens.providerFor(kind);
    for (const auto& provider : m_screens.providers())
        if (provider.get() != answering)
            provider->dropDetail();
    QWidget* detail = answering ? answering->detail(kind) : nullptr;
    if (detail && detail->parentWidget() != this)
        layout()->addWidget(detail);
    const bool unselected = kind.isNone();
    m_placeholder->setVisible(!detail && !unselected);
    if (m_unselected)
        m_unselected->setVisible(unselected);
    if (detail)
        detail->show();
}

// What to select is made when the column first shows, before its first paint: a column that
// has never been on screen has nothing to slide away from, and hidden in it the view would
// still be laid out for the window's first frame.
void DetailColumn::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_unselected)
        return;
    m_unselected = new DesignSystem::ContentUnavailableView(
        QStringLiteral("checklist"), unselectedTitle, unselectedDescription, 44);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_unselected);
    m_unselected->setVisible(m_host.detailContent().isNone());
}
