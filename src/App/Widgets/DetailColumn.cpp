#include "App/Widgets/DetailColumn.h"

#include "App/Widgets/PlaceholderPage.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/ScreenAreas.h"

#include <QVBoxLayout>

DetailColumn::DetailColumn(const ScreenAreas& screens, const ScreenHost& host,
                           PlaceholderPage* placeholder, QWidget* parent)
    : QWidget(parent), m_screens(screens), m_host(host), m_placeholder(placeholder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(placeholder);
}

void DetailColumn::refresh()
{
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    do {
        m_refreshAgain = false;
        refreshOnce();
    } while (m_refreshAgain);
    m_refreshing = false;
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
