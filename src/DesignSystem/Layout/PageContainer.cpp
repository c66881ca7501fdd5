#include "DesignSystem/Layout/PageContainer.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace DesignSystem {

PageContainer::PageContainer(bool scrolls, QWidget* content, QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* document = new QWidget;
    auto* padded = new QVBoxLayout(document);
    padded->setContentsMargins(padding, padding, padding, padding);
    padded->addWidget(content);
    if (!scrolls) {
        outer->addWidget(document);
        return;
    }
    // The document keeps its natural height at the top, so the view starts at the top-leading
    // corner; it stretches only across.
    padded->addStretch();
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(document);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    document->setAutoFillBackground(false);
    outer->addWidget(m_scrollArea);
}

} // namespace DesignSystem
