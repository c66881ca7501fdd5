/*
 * Shows either a passage or a status line under a fixed heading, never both. setLines() stores the
 * verses and renders them; setStatus() drops them and hides the passage. Rendering produces rich
 * text for the eye and a plain version for screen readers from the same stored lines, which also
 * lets a palette change redraw them without the caller.
 */
#include "Bible/Widgets/Comparison/BiblePassagePanel.h"

#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

using namespace DesignSystem;

BiblePassagePanel::BiblePassagePanel(const QString& title, const QString& tag, bool isRightToLeft,
                                     QWidget* parent)
    : BiblePanel(parent), m_passage(new QLabel),
      m_status(BibleWrappedText::note(QString(), TextStyle::body)), m_isRightToLeft(isRightToLeft)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(BibleSidebarLabels::label(title, TextStyle::headline), 0, Qt::AlignBaseline);
    header->addStretch(1);
    auto* tagLabel = BibleSidebarLabels::label(tag, TextStyle::caption, QFont::DemiBold,
                                               SystemColor::secondaryLabel());
    tagLabel->setFont(BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::DemiBold));
    header->addWidget(tagLabel, 0, Qt::AlignBaseline);
    contentLayout()->addLayout(header);

    m_passage->setFont(textFont(TextStyle::title3));
    m_passage->setTextFormat(Qt::RichText);
    BibleWrappedText::fitToWidth(m_passage);
    BibleWrappedText::makeSelectable(m_passage);
    m_passage->setFocusPolicy(Qt::StrongFocus);
    m_passage->setLayoutDirection(isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Leading edge in the passage's own direction: the right one for Hebrew.
    m_passage->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_passage->setAccessibleName(title);
    addWidget(m_passage);
    addWidget(m_status);
    setAccessibleName(title);
    // Starts with neither passage nor status visible, until the owner supplies one.
    setStatus(QString());
}

// Verses 1 "A" and 2 "B" read as "1 A 2 B" with numbers and "A B" without. The verse text is
// escaped because the label interprets its content as rich text, and it is appended after the
// arg() calls, so a percent sign in it is not taken for a placeholder.
QString BiblePassagePanel::passageHtml(const QList<Line>& lines, bool showsNumbers,
                                       const QColor& number, qreal numberPixelSize)
{
    QString html;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index > 0)
            html += u' ';
        if (showsNumbers)
            html += QStringLiteral(
                        "<span style=\"font-size:%1px; font-weight:700; color:%2\">%3</span> ")
                        .arg(numberPixelSize)
                        .arg(number.name(), QString::number(lines[index].verse));
        html += lines[index].text.toHtmlEscaped();
    }
    return html;
}

void BiblePassagePanel::setLines(const QList<Line>& lines, bool showsNumbers)
{
    // Setting a label's text again would drop the user's selection, so equal content is left
    // alone. The visibility test matters after setStatus(): the lines are then empty, and an
    // equally empty list must still bring the passage back. isVisibleTo() answers for the label
    // itself even while the panel is not on screen.
    if (m_passage->isVisibleTo(this) && lines == m_lines && showsNumbers == m_showsNumbers)
        return;
    m_lines = lines;
    m_showsNumbers = showsNumbers;
    m_status->hide();
    m_passage->show();
    render();
}

// An empty text hides both labels, leaving just the heading.
void BiblePassagePanel::setStatus(const QString& text)
{
    m_lines.clear();
    m_passage->hide();
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void BiblePassagePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The number colour is written into the rich text as a fixed value, so it does not follow a
    // new palette by itself.
    if (event->type() == QEvent::PaletteChange)
        render();
}

void BiblePassagePanel::render()
{
    const qreal numberSize = textStyleSize(TextStyle::caption) * textScale();
    // The line spacing of the verses, about 4 points over the font's own.
    const QString body = passageHtml(m_lines, m_showsNumbers,
                                     SystemColor::secondaryLabel().resolve(this), numberSize);
    // The two-argument arg() fills both places in one pass, so text in the body that looks like a
    // placeholder stays as it is.
    m_passage->setText(
        QStringLiteral("<div dir=\"%1\" style=\"line-height:128%\">%2</div>")
            .arg(m_isRightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"), body));
    // Repeats the passage without formatting, with numbers under the same condition as on screen.
    QStringList plain;
    for (const Line& line : m_lines)
        plain << (m_showsNumbers ? QString::number(line.verse) + u' ' + line.text : line.text);
    m_passage->setAccessibleDescription(plain.join(u' '));
}
