#include "App/Widgets/PlaceholderPage.h"

#include "DesignSystem/Controls/ScreenHeader.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(QWidget* parent)
    : QWidget(parent), m_header(new DesignSystem::ScreenHeader(QString())),
      m_text(new QLabel(notBuiltYet))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    m_text->setWordWrap(true);
    m_text->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_header);
    layout->addWidget(m_text);
    layout->addStretch();
}

void PlaceholderPage::present(const QString& title, const std::optional<QString>& subtitle)
{
    m_title = title;
    m_header->setTitle(title);
    m_header->setSubtitle(subtitle);
}
