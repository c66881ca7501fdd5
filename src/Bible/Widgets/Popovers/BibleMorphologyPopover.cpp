/*
 * Shows one of two pages in a fixed-width column: the decoded parts of an optional morphology, or
 * a text on the subject as a whole. m_page picks the page, and rebuild drops the old content
 * widget, creates a new one and has addDetails or addOverview fill its layout. Each page's
 * navigation button goes into m_pageButton and leads back through setPage, which then moves the
 * keyboard to the new page's button. Neither filling method can run before rebuild has made
 * m_content and its layout.
 */
#include "Bible/Widgets/Popovers/BibleMorphologyPopover.h"

#include "Bible/Widgets/Components/BibleLinkButton.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "BibleKit/Study/BibleMorphologyDecoder.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using DesignSystem::SystemColor;
using DesignSystem::TextStyle;
namespace Texts = BibleMorphologyExplanation;

namespace {

// A component's code on a faint ink capsule.
class CodeCapsule final : public DesignSystem::TintedLabel {
public:
    explicit CodeCapsule(const QString& code)
        : TintedLabel(code, BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::Bold),
                      SystemColor::primaryLabel())
    {
        setContentsMargins(6, 3, 6, 3);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before the base class paints the text, because Qt
            // allows only one active painter on a widget at a time.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(DesignSystem::capsulePath(QRectF(rect())),
                             DesignSystem::BrandColor::ink().withOpacity(0.1).resolve(this));
        }
        TintedLabel::paintEvent(event);
    }
};

} // namespace

BibleMorphologyPopover::BibleMorphologyPopover(std::optional<BibleKit::Morphology> morphology,
                                               QWidget* parent)
    : QWidget(parent), m_morphology(std::move(morphology)), m_layout(new QVBoxLayout(this))
{
    // Only the width is fixed: less the two 16 px margins it leaves 338 px for wrapped text, while
    // the height follows the page shown.
    setFixedWidth(370);
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(0);
    setAccessibleName(QStringLiteral("Morfologia"));
    rebuild();
}

void BibleMorphologyPopover::setPage(BibleMorphologyPopoverPage page)
{
    // Asking for the page already shown keeps its widgets and leaves the focus where it is.
    if (page == m_page)
        return;
    // Set before rebuild, which reads m_page to choose the page.
    m_page = page;
    rebuild();
    // The button that was pressed went with the old page, so the focus moves to its counterpart.
    // The check covers the details without a morphology, which have no button.
    if (m_pageButton)
        m_pageButton->setFocus(Qt::OtherFocusReason);
}

void BibleMorphologyPopover::rebuild()
{
    // The page's own button may be the one being pressed: the old page goes once it returns.
    if (m_content) {
        // Deletion waits for the event loop, and until then the old page is still in the layout.
        // Hidden, it takes no space beside the new one.
        m_content->hide();
        m_content->deleteLater();
    }
    // Cleared before the page is filled, because addDetails can return without setting it and the
    // old pointer would then lead to a deleted button.
    m_pageButton = nullptr;
    m_content = new QWidget;
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (m_page == BibleMorphologyPopoverPage::overview)
        addOverview();
    else
        addDetails();
    column->addStretch(1);
    m_layout->addWidget(m_content);
    // Shown now, not when the layout gets to it, so the keyboard can move onto it; a popup
    // window takes the new page's height.
    m_content->show();
    // The window is resized only when this widget sits inside another one; as a window of its own
    // it is left at its size.
    if (window() != this)
        window()->adjustSize();
}

void BibleMorphologyPopover::addOverview()
{
    // The cast holds because rebuild gives m_content a QVBoxLayout just before calling this;
    // addDetails relies on the same.
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    auto* backButton = new DesignSystem::StyledButton(DesignSystem::ButtonStyle::modernHover);
    backButton->setText(Texts::backToDetails);
    backButton->setAccessibleName(Texts::backToDetails);
    // The ink's text shade: the ink itself is under 4.5:1 on the popover.
    backButton->setForeground(DesignSystem::BrandAccent::text());
    backButton->setSymbol(QStringLiteral("chevron.left"), 12);
    backButton->setContentPadding(QMargins(8, 4, 10, 4));
    backButton->setFocusPolicy(Qt::StrongFocus);
    DesignSystem::pointerCursor(backButton, true, false);
    m_pageButton = backButton;
    connect(m_pageButton, &QAbstractButton::clicked, this,
            [this] { setPage(BibleMorphologyPopoverPage::details); });
    auto* back = new QHBoxLayout;
    back->addWidget(m_pageButton);
    back->addStretch(1);
    column->addLayout(back);
    column->addWidget(
        BibleWrappedText::label(Texts::overviewTitle, TextStyle::headline, QFont::DemiBold));
    column->addWidget(BibleWrappedText::label(Texts::overviewText, TextStyle::body));
    column->addWidget(BibleWrappedText::note(Texts::overviewNote));
}

void BibleMorphologyPopover::addDetails()
{
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    // Without a morphology the page is a title and a note, and the early return leaves
    // m_pageButton null, so this page offers no way to the overview.
    if (!m_morphology) {
        column->addWidget(
            BibleWrappedText::label(Texts::missingTitle, TextStyle::headline, QFont::DemiBold));
        column->addWidget(BibleWrappedText::note(Texts::missingText, TextStyle::body));
        return;
    }
    column->addWidget(
        BibleWrappedText::label(Texts::selectedTitle, TextStyle::headline, QFont::DemiBold));
    // The whole analysis in words; the rows below key each letter of the code to its meaning.
    auto* summary = BibleWrappedText::label(
        BibleKit::BibleMorphologyDecoder::readableSummary(*m_morphology), TextStyle::caption);
    BibleWrappedText::makeSelectable(summary);
    column->addWidget(summary);
    // One row for each decoded part, in the order rows returns them: the code's capsule, then the
    // label above its explanation.
    for (const BibleMorphologyRow& part : Texts::rows(*m_morphology)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        // Aligned to the top, the capsule stays level with the label when the explanation wraps
        // onto more lines.
        row->addWidget(new CodeCapsule(part.code), 0, Qt::AlignTop);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        words->addWidget(BibleWrappedText::label(part.label, TextStyle::caption, QFont::DemiBold));
        words->addWidget(BibleWrappedText::note(part.explanation));
        row->addLayout(words, 1);
        column->addLayout(row);
    }
    column->addWidget(new DesignSystem::Divider);
    m_pageButton = BibleLinkButton::make(Texts::overviewTitle);
    connect(m_pageButton, &QAbstractButton::clicked, this,
            [this] { setPage(BibleMorphologyPopoverPage::overview); });
    auto* link = new QHBoxLayout;
    link->addWidget(m_pageButton);
    link->addStretch(1);
    column->addLayout(link);
}
