/*
 * Draws one row of the notes list from the values the index gives for each role, and tells the
 * view how tall a row is. The painting runs down a single y position through the title line, a
 * gap, two preview lines, a gap and the folder line. The size hint adds up the same fonts, gaps
 * and margins without looking at the note, so a change to the vertical steps of one must be made
 * in the other too, or rows overlap or leave a hole. Nothing is kept between two paints.
 */
#include "Notes/Widgets/NoteRowDelegate.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Notes/Widgets/NoteListModel.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

using namespace DesignSystem;

namespace {

constexpr int rowMargin = 20;
constexpr int verticalMargin = 8;
constexpr int lineSpacing = 5;
constexpr int lockSize = 13;

// The text cut to `lines` lines of `width`, the last one elided.
QStringList wrapped(const QString& text, const QFont& font, int width, int lines)
{
    QStringList result;
    const QFontMetrics metrics(font);
    // Each newline becomes one space, so the text keeps its length and the positions the layout
    // reports are valid in it.
    QString flat = text;
    flat.replace(u'\n', u' ');
    QTextLayout layout(flat, font);
    layout.beginLayout();
    for (int line = 0; line < lines; ++line) {
        QTextLine textLine = layout.createLine();
        // The text ran out before the lines did: a short preview gives one line, not two.
        if (!textLine.isValid())
            break;
        textLine.setLineWidth(width);
        const QString piece = flat.mid(textLine.textStart(), textLine.textLength());
        // With two lines over 90 characters, where the second starts at 40 and ends at 78, text is
        // left over, so everything from 40 on is elided to the width. Had it ended at 90, the
        // piece would go in whole, trimmed of the space it broke at.
        if (line == lines - 1 && textLine.textStart() + textLine.textLength() < flat.size())
            result.append(
                metrics.elidedText(flat.mid(textLine.textStart()), Qt::ElideRight, width));
        else
            result.append(piece.trimmed());
    }
    layout.endLayout();
    return result;
}

int textWidth(const QStyleOptionViewItem& option)
{
    // The lock's room is taken off every row, locked or not, so titles end at the same place. A
    // row 300 wide leaves 300 - 40 - 13 - 4 = 243; one narrower than 97 still gets 40.
    return std::max(40, option.rect.width() - 2 * rowMargin - lockSize - 4);
}

} // namespace

QSize NoteRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Null without a widget or with one that does not scroll; the option's own width serves then.
    const auto* list = qobject_cast<const QAbstractScrollArea*>(option.widget);
    const QFontMetrics title(textFont(TextStyle::headline, QFont::DemiBold));
    const QFontMetrics preview(textFont(TextStyle::callout));
    const QFontMetrics caption(textFont(TextStyle::caption));
    // As wide as the list shows, never wider.
    return {list ? list->viewport()->width() : option.rect.width(),
            2 * verticalMargin + title.lineSpacing() + lineSpacing + 2 * preview.lineSpacing() +
                lineSpacing + caption.lineSpacing()};
}

void NoteRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    // Paired with the restore at the end: the opacity, pen and font set here would otherwise carry
    // over to whatever is drawn next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(option.widget);
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    // The accent follows the model's role, not the view's own selection state, and wins over the
    // hover colour.
    if (index.data(NoteListModel::SelectedRole).toBool())
        painter->fillRect(option.rect, BrandAccent::selected().resolve(scheme));
    else if (option.state.testFlag(QStyle::State_MouseOver) && enabled)
        painter->fillRect(option.rect, SystemColor::controlBackground().resolve(scheme));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        // A pen 2 wide is centred on its path, so the rectangle is drawn 1 inside the row to keep
        // the ring within it.
        QPen focus(BrandAccent::color().resolve(scheme), 2);
        painter->setPen(focus);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    const int width = textWidth(option);
    const qreal opacity = enabled ? 1.0 : 0.5;
    // Set after the fills and the focus ring, so a disabled row dims only its texts and the lock.
    painter->setOpacity(opacity);
    int y = option.rect.top() + verticalMargin;
    const int x = option.rect.left() + rowMargin;

    const QFont title = textFont(TextStyle::headline, QFont::DemiBold);
    painter->setFont(title);
    painter->setPen(SystemColor::primaryLabel().resolve(scheme));
    const QFontMetrics titleMetrics(title);
    for (const QString& line : wrapped(index.data().toString(), title, width, 1)) {
        painter->drawText(QPoint(x, y + titleMetrics.ascent()), line);
        y += titleMetrics.lineSpacing();
    }
    if (index.data(NoteListModel::LockedRole).toBool())
        paintSymbol(*painter,
                    QRectF(option.rect.right() - rowMargin - lockSize,
                           option.rect.top() + verticalMargin + 2, lockSize, lockSize),
                    QStringLiteral("lock"), SystemColor::secondaryLabel().resolve(scheme));

    const QString previewText = index.data(NoteListModel::PreviewRole).toString();
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    const QFont preview = textFont(TextStyle::callout);
    const QFontMetrics metrics(preview);
    y += lineSpacing;
    if (!previewText.isEmpty()) {
        painter->setFont(preview);
        painter->setPen(secondary);
        // A position of its own, so that y does not depend on how many preview lines there were.
        int lineTop = y;
        for (const QString& line : wrapped(previewText, preview, width, 2)) {
            painter->drawText(QPoint(x, lineTop + metrics.ascent()), line);
            lineTop += metrics.lineSpacing();
        }
    }
    // Both preview lines are stepped over even when one or none was drawn; this keeps the folder
    // at the height the size hint counted on.
    y += 2 * metrics.lineSpacing();
    const QFont caption = textFont(TextStyle::caption);
    painter->setFont(caption);
    painter->setPen(secondary);
    y += lineSpacing;
    painter->drawText(QPoint(x, y + QFontMetrics(caption).ascent()),
                      QFontMetrics(caption).elidedText(
                          index.data(NoteListModel::FolderRole).toString(), Qt::ElideRight, width));
    painter->restore();
}
