/*
 * Opens and closes a popover of explanatory paragraphs from an icon button. The pointer m_popover
 * is the only record of whether it is open: each opening builds a new popover, and its closed
 * signal clears the pointer. apply() copies that state to the button, so it has to run after the
 * pointer changes.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardMethodologyButton.h"

#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPopover.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/OwnedPopover.h"

#include <QBoxLayout>

using namespace DesignSystem;
namespace Texts = DashboardTexts;

DashboardMethodologyButton::DashboardMethodologyButton(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppIconButtonOptions options;
    options.hitTarget = 40;
    options.glyphSize = 16;
    m_button = new AppIconButton(Texts::methodologyTitle, QStringLiteral("info.circle"), options,
                                 [this] { setShowsMethodology(!showsMethodology()); });
    layout->addWidget(m_button);
}

DashboardMethodologyButton::~DashboardMethodologyButton()
{
    // Done in the destructor's body, while the members that the closed handler uses still exist.
    deleteBeforeOwner(m_popover, this);
}

int DashboardMethodologyButton::popoverWidth(int screenWidth)
{
    // A screen of 390 gives 350, one of 200 gives 280 and one of 1000 gives 460. The initial width
    // of 0 also gives 280.
    return std::min(std::max(screenWidth - 40, 280), 460);
}

void DashboardMethodologyButton::setShowsMethodology(bool shows)
{
    // Keeps a second popover from being built over an open one, and ensures m_popover is set when
    // close() is reached.
    if (shows == showsMethodology())
        return;
    if (!shows) {
        m_popover->close();
        return;
    }
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(DashboardPopover::header(
        Texts::methodologyTitle, textFont(TextStyle::title3, QFont::DemiBold),
        Texts::closeMethodology, [this] { setShowsMethodology(false); }));
    auto* paragraphs = new QVBoxLayout;
    paragraphs->setSpacing(8);
    for (const QString& paragraph : Texts::methodologyParagraphs()) {
        auto* label = DashboardLabels::secondary(paragraph, TextStyle::caption);
        label->setMaximumWidth(640);
        paragraphs->addWidget(label);
    }
    column->addLayout(paragraphs);
    m_popover = new DashboardPopover(m_button, popoverWidth(m_screenWidth), content);
    // Clears the pointer before apply(), which reads it; the closing branch above relies on this
    // handler to deselect the button.
    connect(m_popover, &DashboardPopover::closed, this, [this] {
        m_popover = nullptr;
        apply();
    });
    m_popover->open();
    apply();
}

void DashboardMethodologyButton::apply()
{
    // Starts from the button's current options so that its hit target and glyph size survive.
    AppIconButtonOptions options = m_button->options();
    options.isSelected = showsMethodology();
    m_button->setOptions(options);
}

bool DashboardMethodologyButton::showsMethodology() const
{
    return m_popover;
}

DashboardPopover* DashboardMethodologyButton::popover() const
{
    return m_popover;
}
