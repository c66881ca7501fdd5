#include "Forum/Widgets/ForumRichText.h"

#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Forum/ForumRichTextLinks.h"
#include "Platform/Core/ProcessFlags.h"

#include <QDesktopServices>
#include <QEvent>
#include <QTextLayout>

namespace {

// The text as it fits `lines` lines of `width`, its last line cut with an ellipsis.
QString fittedToLines(const QString& text, const QFont& font, int width, int lines)
{
    QTextLayout layout(text, font);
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
    : QLabel(parent), m_value(value), m_lineLimit(lineLimit), m_detectsLinks(detectsLinks)
{
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setOpenExternalLinks(false);
    if (detectsLinks)
        setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(this, &QLabel::linkActivated, this, [](const QString& link) {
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
    // An excerpt keeps to its lines, cut with an ellipsis at the width it has.
    const QString shown = m_lineLimit && width() > 0
                              ? fittedToLines(m_value, font(), width(), *m_lineLimit)
                              : m_value;
    const QColor ink = (m_isSecondary ? DesignSystem::SystemColor::secondaryLabel()
                                      : DesignSystem::SystemColor::primaryLabel())
                           .resolve(this);
    setText(QStringLiteral("<span style=\"color:%1\">%2</span>")
                .arg(ink.name(), ForumRichTextLinks::html(
                                     shown, m_detectsLinks,
                                     DesignSystem::BrandColor::dawn().resolve(this).name())));
    setAccessibleName(m_value);
    // Tab stops only at a text that holds a link to follow.
    if (m_detectsLinks)
        setFocusPolicy(ForumRichTextLinks::find(m_value).empty() ? Qt::NoFocus : Qt::StrongFocus);
}
