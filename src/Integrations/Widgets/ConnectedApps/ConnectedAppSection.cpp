/*
 * Stacks a title row, a box of status lines and one replaceable content widget in a single column.
 * The title row switches between horizontal and vertical on resize, by comparing the width the two
 * parts ask for with the width there is. Status lines are rebuilt as widgets only when the list
 * differs, and the previous list decides which of them are announced.
 */
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSection.h"

#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppNotice.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

ConnectedAppSection::ConnectedAppSection(const QString& title, const QString& subtitle,
                                         QWidget* accessory, QWidget* parent)
    : QWidget(parent), m_titleBlock(new QWidget(this)), m_accessory(accessory),
      m_statusBox(new QWidget(this))
{
    auto* titles = new QVBoxLayout(m_titleBlock);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(3);
    titles->addWidget(new DesignSystem::BrandSectionLabel(title, m_titleBlock));
    auto* explanation = new QLabel(subtitle, m_titleBlock);
    explanation->setFont(DesignSystem::textFont(DesignSystem::TextStyle::callout));
    explanation->setForegroundRole(QPalette::PlaceholderText);
    explanation->setWordWrap(true);
    titles->addWidget(explanation);

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
    m_titleRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_titleRow->setSpacing(16);
    m_titleRow->addWidget(m_titleBlock, 1, Qt::AlignTop);
    // The accessory is used without a null check here and on each resize, so the caller must pass
    // a widget; the section becomes its parent.
    m_accessory->setParent(this);
    m_titleRow->addWidget(m_accessory, 0, Qt::AlignTop | Qt::AlignLeft);
    m_column->addLayout(m_titleRow);
    auto* statusColumn = new QVBoxLayout(m_statusBox);
    statusColumn->setContentsMargins(0, 0, 0, 0);
    statusColumn->setSpacing(6);
    // A hidden widget takes neither room nor spacing in a box layout, so a section with no status
    // lines has no gap above its content.
    m_statusBox->hide();
    m_column->addWidget(m_statusBox);
}

void ConnectedAppSection::setStatusLines(const QStringList& lines)
{
    // An unchanged list stops here, so the page can pass its lines on each refresh without new
    // widgets or a repeated announcement.
    if (lines == m_statusLines)
        return;
    // Stores the new list and keeps the old one for the comparison below. Going from "A" to "A",
    // "B" rebuilds both rows but announces only "B".
    const QStringList shown = std::exchange(m_statusLines, lines);
    QLayout* column = m_statusBox->layout();
    // takeAt hands the item over without deleting its widget, so both have to be deleted here.
    while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QList<ConnectedAppNotice*> added;
    for (const QString& line : lines) {
        auto* notice =
            new ConnectedAppNotice(ConnectedAppNotice::Kind::statusMessage, line, m_statusBox);
        column->addWidget(notice);
        if (!shown.contains(line))
            added << notice;
    }
    DesignSystem::showLaidOutChildren(*column);
    m_statusBox->setVisible(!lines.isEmpty());
    // The alerts go out last, once the rows are laid out and the box is visible.
    for (ConnectedAppNotice* notice : added) {
        QAccessibleEvent said(notice, QAccessible::Alert);
        QAccessible::updateAccessibility(&said);
    }
}

void ConnectedAppSection::setContent(QWidget* content)
{
    // The old content is deleted at once, so never pass the widget that content() returns now. On
    // the first call the pointer is null and the delete does nothing.
    delete m_content;
    m_content = content;
    m_column->addWidget(m_content);
    DesignSystem::showLaidOutChildren(*m_column);
}

bool ConnectedAppSection::stacksAccessory() const
{
    return m_titleRow->direction() == QBoxLayout::TopToBottom;
}

// Side by side while the subtitle's line and the menu both fit, stacked otherwise.
void ConnectedAppSection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The gap counted is the 16 px of the side-by-side row even while stacked, so the answer does
    // not depend on the current direction. With hints of 400 and 200 the row needs 616: it stacks
    // at a width of 615 and stands side by side at 616.
    const int needed = m_titleBlock->sizeHint().width() + 16 + m_accessory->sizeHint().width();
    const auto direction = needed > width() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (direction != m_titleRow->direction()) {
        m_titleRow->setDirection(direction);
        m_titleRow->setSpacing(direction == QBoxLayout::TopToBottom ? 8 : 16);
    }
}
