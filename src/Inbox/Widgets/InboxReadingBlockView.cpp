/*
 * Turns one reading block into a small widget whose layout depends on the block's kind. The
 * constructor picks the branch once; text kinds other than code are first parsed from inline
 * Markdown and then pass through safeText, which makes the label and wires its links. The parsed
 * text is kept because it is needed again later, to rewrite the label when the palette changes and
 * to look up an activated link. Panels and quote bars are not child widgets but are painted behind
 * the text.
 */
#include "Inbox/Widgets/InboxReadingBlockView.h"

#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/InboxInlineMarkdown.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int quoteIndent = 10;
constexpr int quoteBarWidth = 3;
constexpr int codeInset = 10;
constexpr int itemSpacing = 8;
constexpr int bulletSize = 7; // the symbol fills it less one point a side

// A column that holds `mark` level with the first line of text in `font`.
QWidget* firstLineMark(QWidget* mark, const QFont& font, QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const int lineHeight = QFontMetrics(font).height();
    // Half the spare height goes above the mark: 7 high in a line of 19 gives (19 - 7) / 2 = 6. A
    // mark taller than the line gets 0, not a negative space.
    layout->addSpacing(std::max(0, (lineHeight - mark->sizeHint().height()) / 2));
    layout->addWidget(mark);
    // Takes the height that wrapped text adds, so the mark stays by the first line.
    layout->addStretch(1);
    return column;
}

} // namespace

InboxReadingBlockView::InboxReadingBlockView(const InboxReadingBlock& block, OpenLink openLink,
                                             QWidget* parent)
    : QWidget(parent), m_block(block), m_openLink(std::move(openLink))
{
    using Kind = InboxReadingBlock::Kind;
    const QFont body = textFont(TextStyle::body);
    // Each branch sets the widget's one layout and returns, so no second layout is ever installed.
    if (block.kind == Kind::divider) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new Divider(0, this));
        return;
    }
    if (block.kind == Kind::code) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(codeInset, codeInset, codeInset, codeInset);
        m_text = new QLabel(block.text, this);
        // Code skips the Markdown parsing and is set as plain text, so asterisks and tags appear
        // as they were written.
        m_text->setTextFormat(Qt::PlainText);
        m_text->setFont(
            monospacedFont(textStyleSize(TextStyle::callout), QFont::Normal));
        m_text->setWordWrap(true);
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(m_text);
        return;
    }
    // Must come before any call to safeText, which reads the parsed text from the member.
    m_attributed = InboxInlineMarkdown::attributed(block.text);
    if (block.kind == Kind::heading) {
        auto* layout = new QVBoxLayout(this);
        // Levels 1 and 2 get the larger font and 4 above; level 3 and deeper get the headline font
        // and 1.
        const bool large = block.level <= 2;
        layout->setContentsMargins(0, large ? 4 : 1, 0, 0);
        layout->addWidget(safeText(large ? textFont(TextStyle::title3, QFont::DemiBold)
                                         : textFont(TextStyle::headline)));
        return;
    }
    if (block.kind == Kind::quote) {
        auto* layout = new QVBoxLayout(this);
        // The indent of 10 leaves room for the bar of 3 that paintEvent draws, with a gap of 7
        // before the text.
        layout->setContentsMargins(quoteIndent, 0, 0, 0);
        layout->addWidget(safeText(textFont(TextStyle::callout)));
        return;
    }
    if (block.kind == Kind::paragraph) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(safeText(body));
        return;
    }
    // Only list items are left here; whatever is not unordered is drawn with its number.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(itemSpacing);
    if (block.kind == Kind::unorderedItem) {
        // Made without a parent: the layout in firstLineMark hands it to the column.
        auto* bullet =
            new SymbolLabel(QStringLiteral("circle.fill"), SystemColor::primaryLabel(), bulletSize);
        row->addWidget(firstLineMark(bullet, body, this), 0);
    } else {
        // The number 3 reads "3."; at body size and aligned to the top, it stays beside the first
        // line when the item wraps.
        auto* number = new TintedLabel(
            QString::number(block.number) + u'.',
            monospacedFont(textStyleSize(TextStyle::body), QFont::DemiBold),
            SystemColor::secondaryLabel(), this);
        number->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(number, 0, Qt::AlignTop);
    }
    row->addWidget(safeText(body), 1);
}

// The text's inline Markdown as escaped rich text: selectable, and its links handed to the
// view, which decides whether they open.
QLabel* InboxReadingBlockView::safeText(const QFont& font)
{
    // The member and the rich text format are set before showText, which does nothing without
    // them.
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::RichText);
    m_text->setFont(font);
    showText();
    m_text->setWordWrap(true);
    // If the label opened links itself it would not emit linkActivated, and the handler would be
    // bypassed.
    m_text->setOpenExternalLinks(false);
    const bool hasLinks = std::any_of(m_attributed.runs.cbegin(), m_attributed.runs.cend(),
                                      [](const auto& run) { return run.link.has_value(); });
    m_text->setTextInteractionFlags(hasLinks
                                        ? Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                              Qt::LinksAccessibleByKeyboard
                                        : Qt::TextSelectableByMouse);
    // Set after the interaction flags, because QLabel adjusts the focus policy when those change.
    // Text without links is left out of the tab order.
    m_text->setFocusPolicy(hasLinks ? Qt::StrongFocus : Qt::NoFocus);
    connect(m_text, &QLabel::linkActivated, this, [this](const QString& href) {
        // The href is only a key into the parsed text. One that has no link there, or a view
        // without a handler, does nothing.
        if (const std::optional<QUrl> link = m_attributed.linkOf(href); link && m_openLink)
            m_openLink(*link);
    });
    return m_text;
}

// Rich text takes its link colour from the application when it is set, not from the label;
// so the colour is written in, and again whenever the appearance changes.
void InboxReadingBlockView::showText()
{
    // Palette changes also reach dividers, which have no label, and code, whose plain text would
    // show the style tag literally.
    if (!m_text || m_text->textFormat() != Qt::RichText)
        return;
    // name() gives the #rrggbb form, which the style rule accepts.
    const QString link = m_text->palette().color(QPalette::Link).name();
    m_text->setText(QStringLiteral("<style>a { color: %1; }</style>").arg(link) +
                    m_attributed.html());
}

void InboxReadingBlockView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        showText();
    QWidget::changeEvent(event);
}

void InboxReadingBlockView::paintEvent(QPaintEvent*)
{
    using Kind = InboxReadingBlock::Kind;
    // The other kinds consist of child widgets alone and need no painting.
    if (m_block.kind != Kind::code && m_block.kind != Kind::quote)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_block.kind == Kind::code) {
        fillRounded(painter, rect(), 8,
                    SystemColor::secondaryLabel().withOpacity(0.08).resolve(this));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(BrandColor::dawn().withOpacity(0.6).resolve(this));
    // The bar spans the widget's height, so it grows with a quote that wraps.
    painter.drawPath(capsulePath(QRectF(0, 0, quoteBarWidth, height())));
}

#include "moc_InboxReadingBlockView.cpp"
