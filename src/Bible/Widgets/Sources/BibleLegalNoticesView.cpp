/*
 * Turns the notices' Markdown into a fixed column of widgets, built once in the constructor from
 * the blocks that blocks() parses. Titles and sections become plain headings, while bullets and
 * paragraphs go through inlineText(), whose label renders its own Markdown to HTML and renders
 * again when its palette or font changes. An activated link comes back to the view, which drops it
 * when links are isolated and otherwise hands it to the URL opener.
 */
#include "Bible/Widgets/Sources/BibleLegalNoticesView.h"

#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Tokens/BrandAccent.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

using DesignSystem::SystemColor;
using DesignSystem::TextStyle;
using Kind = BibleLegalNoticeBlock::Kind;

namespace {

// Plain text format keeps characters such as * or < in a heading visible as written, where a label
// left to detect the format might read them as markup.
QLabel* headingLabel(const QString& text, TextStyle style, QFont::Weight weight)
{
    auto* label = BibleWrappedText::label(text, style, weight, SystemColor::secondaryLabel());
    label->setTextFormat(Qt::PlainText);
    BibleWrappedText::makeSelectable(label);
    return label;
}

// Replaces all four contents margins, so a left, right or bottom margin set on the widget earlier
// is lost. The same widget is returned so that the call can be nested inside addWidget().
QWidget* insetFromTop(QWidget* widget, int inset)
{
    widget->setContentsMargins(0, inset, 0, 0);
    return widget;
}

// Markdown text, styled by Qt's Markdown reader. The reader colours links once, from the
// application's palette, so they are coloured again for the label's own appearance.
class InlineText final : public DesignSystem::TintedLabel {
public:
    explicit InlineText(const QString& markdown)
        : TintedLabel(QString(), DesignSystem::textFont(TextStyle::caption),
                      SystemColor::secondaryLabel()),
          m_markdown(markdown)
    {
        setForegroundRole(QPalette::WindowText);
        BibleWrappedText::fitToWidth(this);
        setTextFormat(Qt::RichText);
        // The base label starts with an empty string, so this first render supplies the text.
        render();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        TintedLabel::changeEvent(event);
        // The generated HTML carries the link colour and the font as fixed values, so neither
        // follows a new palette or font until the HTML is built again.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
            render();
    }

private:
    void render()
    {
        QTextDocument document;
        document.setDefaultFont(font());
        document.setMarkdown(m_markdown);
        QTextCharFormat linked;
        linked.setForeground(DesignSystem::BrandAccent::text().resolve(this));
        // Each anchor fragment is selected from its first position to position plus length, so a
        // link at position 10 with 4 characters selects 10 to 14. Merging the format changes the
        // foreground and leaves the rest, including the link target, in place.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (fragment.fragment().charFormat().isAnchor()) {
                    QTextCursor cursor(&document);
                    cursor.setPosition(fragment.fragment().position());
                    cursor.setPosition(fragment.fragment().position() +
                                           fragment.fragment().length(),
                                       QTextCursor::KeepAnchor);
                    cursor.mergeCharFormat(linked);
                }
        // The label is set only when the HTML differs, so a palette or font event that changes
        // nothing visible here does not reset the text.
        const QString html = document.toHtml();
        if (html != text())
            setText(html);
        // A screen reader hears the styled text, not its markup or the links' addresses.
        setAccessibleName(document.toPlainText().trimmed());
    }

    QString m_markdown;
};

} // namespace

BibleLegalNoticesView::BibleLegalNoticesView(const QString& markdown, bool linksIsolated,
                                             URLOpener openURL, QWidget* parent)
    : QWidget(parent), m_markdown(markdown), m_linksIsolated(linksIsolated),
      m_openURL(std::move(openURL))
{
    // An empty std::function throws when called, so the default is put in place before any label
    // can emit a link.
    if (!m_openURL)
        m_openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    // The blocks are parsed from m_markdown, which the initializer list has already filled.
    for (const BibleLegalNoticeBlock& block : blocks()) {
        switch (block.kind) {
        case Kind::title:
            column->addWidget(
                insetFromTop(headingLabel(block.text, TextStyle::headline, QFont::DemiBold), 2));
            break;
        case Kind::section:
            column->addWidget(
                insetFromTop(headingLabel(block.text, TextStyle::callout, QFont::DemiBold), 8));
            break;
        case Kind::bullet: {
            auto* row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(7);
            auto* sign = BibleSidebarLabels::label(QStringLiteral("•"), TextStyle::caption,
                                                   QFont::Normal, SystemColor::secondaryLabel());
            row->addWidget(sign, 0, Qt::AlignTop);
            // The stretch of 1 gives the text the width left beside the sign, and the sign's top
            // alignment keeps it at the first line when the text wraps.
            row->addWidget(inlineText(block.text), 1);
            column->addLayout(row);
            break;
        }
        case Kind::paragraph:
            column->addWidget(inlineText(block.text));
            break;
        }
    }
}

QLabel* BibleLegalNoticesView::inlineText(const QString& text)
{
    // Qt's Markdown reader accepts any text, so there is no failure to fall back from.
    auto* label = new InlineText(text);
    label->setTextInteractionFlags(BibleWrappedText::selectableText | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
    // With external opening off, QLabel emits linkActivated instead of opening the address itself,
    // which leaves the isolation check below in control.
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, this, [this](const QString& link) {
        if (!m_linksIsolated)
            m_openURL(QUrl(link));
    });
    return label;
}
