#include "Forum/Widgets/ForumRichText.h"

#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Forum/ForumLongText.h"
#include "Forum/ForumRichTextLinks.h"
#include "Platform/Core/ProcessFlags.h"

#include <QDesktopServices>
#include <QEvent>
#include <QTextLayout>

namespace {

// The link after a text shown in part, which shows the next part.
const QString moreLink = QStringLiteral("orv-forum:more");

// The text as it fits `lines` lines of `width`, its last line cut with an ellipsis.
QString fittedToLines(const QString& text, const QFont& font, int width, int lines)
{
    QTextLayout layout(text, font);
    // A word wider than the line is cut where it reaches the edge, as the label will show it.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QString fitted;
    for (int count = 1;; ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (count == lines) {
            fitted += QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(),
                                                    Qt::ElideRight, width);
            break;
        }
        fitted += text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return fitted;
}

} // namespace

ForumRichText::ForumRichText(const QString& value, std::optional<int> lineLimit, bool detectsLinks,
                             QWidget* parent)
    : QLabel(parent), m_value(value), m_lineLimit(lineLimit), m_detectsLinks(detectsLinks),
      m_shownLength(ForumLongText::step)
{
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setOpenExternalLinks(false);
    connect(this, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == moreLink) {
            m_shownLength += ForumLongText::step;
            render();
            return;
        }
        ForumRichTextLinks::open(QUrl(link), ProcessFlags::current(),
                                 [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    });
    render();
}

void ForumRichText::setValue(const QString& value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_shownLength = ForumLongText::step;
    render();
}

void ForumRichText::setSecondary(bool secondary)
{
    m_isSecondary = secondary;
    render();
}

void ForumRichText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_lineLimit)
        render();
}

void ForumRichText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        render();
}

void ForumRichText::render()
{
    // An excerpt keeps to its lines, cut with an ellipsis at the width it has; a long text
    // shows a part at a time.
    QString shown;
    bool isPartial = false;
    if (m_lineLimit) {
        const QString source = ForumLongText::head(m_value, ForumLongText::excerptSource);
        shown = width() > 0 ? fittedToLines(source, font(), width(), *m_lineLimit) : source;
    } else {
        shown = ForumLongText::head(m_value, m_shownLength);
        isPartial = shown.size() < m_value.size();
    }
    const QColor ink = (m_isSecondary ? DesignSystem::SystemColor::secondaryLabel()
                                      : DesignSystem::SystemColor::primaryLabel())
                           .resolve(this);
    const QString linkColor = DesignSystem::BrandColor::dawn().resolve(this).name();
    QString rich = QStringLiteral("<span style=\"color:%1\">%2</span>")
                       .arg(ink.name(), ForumRichTextLinks::html(shown, m_detectsLinks, linkColor));
    if (isPartial)
        rich += QStringLiteral("<p><a href=\"%1\" style=\"color:%2\">%3</a></p>")
                    .arg(moreLink, linkColor,
                         ForumLongText::moreText(shown.size(), m_value.size()).toHtmlEscaped());
    setText(rich);
    setAccessibleName(isPartial ? shown + QLatin1Char('\n') +
                                      ForumLongText::moreText(shown.size(), m_value.size())
                                : shown);
    // Links are followed only where there may be one; tab stops only at a text that holds one.
    const bool followsLinks = m_detectsLinks || isPartial;
    setTextInteractionFlags(followsLinks
                                ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                : Qt::NoTextInteraction);
    if (followsLinks)
        setFocusPolicy(isPartial || !ForumRichTextLinks::find(shown).empty() ? Qt::StrongFocus
                                                                             : Qt::NoFocus);
}
