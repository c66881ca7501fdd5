#include "App/Widgets/PlaceholderPage.h"

#include "DesignSystem/Controls/ScreenHeader.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
}

void PlaceholderPage::present(const QString& title, const std::optional<QString>& subtitle)
{
    m_title = title;
    m_subtitle = subtitle;
    if (!m_header)
        return;
    m_header->setTitle(title);
    m_header->setSubtitle(subtitle);
}

// Made on the first show, before the page's first paint; the children are shown and laid out
// here since the page's own show has passed them by.
void PlaceholderPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_header)
        build();
}

void PlaceholderPage::build()
{
    m_header = new DesignSystem::ScreenHeader(m_title, {.subtitle = m_subtitle});
    m_text = new QLabel(notBuiltYet);
    m_text->setWordWrap(true);
    m_text->setForegroundRole(QPalette::PlaceholderText);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addWidget(m_header);
    column->addWidget(m_text);
    column->addStretch();
    m_header->show();
    m_text->show();
    column->activate();
}
