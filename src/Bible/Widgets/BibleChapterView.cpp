/*
 * Paints the page's current chapter from a BibleChapterLayout and turns mouse and keys into calls
 * on the page. Changes of the page merely ask for a repaint; the paint first brings the layout up
 * to date, then starts a waiting scroll to the navigation target, then draws. Selection and hover
 * live in the page, so a press or a move comes back as a change of the page and is drawn from
 * there. The layout knows nothing of scrolling: painting and hit tests add the scroll bar's value,
 * and the information button, a real child widget, is moved along by hand.
 */
#include "Bible/Widgets/BibleChapterView.h"

#include "Bible/StudyNotes/BibleStudyNotebook.h"
#include "Bible/Widgets/BibleChapterAccessible.h"
#include "Bible/Widgets/BibleNoteMarkerColor.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVariantAnimation>

using namespace DesignSystem;

BibleChapterView::BibleChapterView(BibleWorkspacePage& page, QWidget* parent)
    : QAbstractScrollArea(parent), m_page(page),
      m_infoButton(new AppIconButton(
          QStringLiteral("Sobre esta tradução"), QStringLiteral("info.circle"),
          AppIconButtonOptions{.hitTarget = int(BibleChapterLayout::infoButtonSize),
                               .foreground = BrandColor::inkText()},
          [this] { emit translationInfoRequested(); }, this)),
      m_scroll(new QVariantAnimation(this))
{
    // Has to be done before assistive technology first asks for this view's interface.
    BibleChapterAccessible::install();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    // Without tracking, moves would arrive only while a button is held, and hovering would go
    // unnoticed.
    viewport()->setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("Capítulo"));
    m_scroll->setDuration(200);
    m_scroll->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { verticalScrollBar()->setValue(value.toInt()); });
    using Part = BibleWorkspacePage::Part;
    m_page.connectParts(Part::chapter | Part::selection | Part::hover | Part::notes |
                            Part::settings | Part::translations,
                        this, [this] { pageChanged(); });
    // The request is kept as a flag because the layout it needs may not exist yet; the next paint
    // takes it up.
    connect(&m_page, &BibleWorkspacePage::readerNavigationChanged, this, [this] {
        m_pendingScroll = true;
        pageChanged();
    });
    // A target set before this view existed sent its signal to nobody here, so the model is asked
    // once.
    m_pendingScroll = m_page.model().readerNavigationReference().has_value();
    pageChanged();
}

// Does at once what the next paint would do, and takes a running scroll to its end, so that layout
// and scroll position are final on return. The order matters: the target's place comes from the
// layout.
void BibleChapterView::settle()
{
    relayoutIfNeeded();
    if (m_pendingScroll)
        scrollToNavigationTarget();
    if (m_scroll->state() == QAbstractAnimation::Running)
        m_scroll->setCurrentTime(m_scroll->duration());
}

// A load changes the model several times over; the layout waits for the next paint, so it is
// made once, for what the model holds by then.
void BibleChapterView::pageChanged()
{
    viewport()->update();
}

// Called from painting, resizing and settle(); an unchanged key makes the call cheap. A changed
// one rebuilds the whole layout, then the scroll range, the information button and the accessible
// children that depend on it.
void BibleChapterView::relayoutIfNeeded()
{
    const BibleFeatureModel& model = m_page.model();
    // The markers show the notes and highlights: a change of them is a change of layout.
    LayoutKey key{model.chapter(), model.chapterOriginalTokens(),
                  model.chapterTitleOriginalTokens(), viewport()->width(), m_page.notesRevision()};
    if (key == m_key)
        return;
    // Compared before the key is replaced. New words, notes or another width leave the chapter the
    // same, and with it the scroll position and the focused row.
    const bool sameChapter = m_key.chapter && key.chapter &&
                             m_key.chapter->book.id == key.chapter->book.id &&
                             m_key.chapter->chapter == key.chapter->chapter &&
                             m_key.chapter->translation.id == key.chapter->translation.id;
    // From here on the layout and painting use this copy of the chapter, so rows and verses keep
    // matching by index until the next layout.
    m_key = std::move(key);
    if (!m_key.chapter) {
        m_layout = {};
    } else {
        // The inputs refer to the key's chapter and words without copying them; the constructor
        // reads them during this call and the layout keeps no reference.
        m_layout = BibleChapterLayout(
            {*m_key.chapter, m_key.tokens,
             [this](const BibleKit::BibleReference& reference) {
                 return BibleChapterLayout::Markers{m_page.noteCount(reference),
                                                    m_page.noteColors(reference)};
             },
             BibleReaderPresentation::chapterLanguageTag(m_page.chapterOriginalLanguageCode()),
             m_key.titleTokens},
            viewport()->width());
    }
    if (!sameChapter) {
        m_focusedRow = m_layout.rows().isEmpty() ? -1 : 0;
        // A scroll still running for the old chapter would go on moving the new one after the jump
        // to its top.
        m_scroll->stop();
        verticalScrollBar()->setValue(0);
    }
    // Holds the index within the rows there are now; without rows it becomes -1, which stands for
    // no focused row.
    m_focusedRow = std::min<int>(m_focusedRow, int(m_layout.rows().size()) - 1);
    // A layout 2000.3 px high in a viewport of 700 scrolls as far as 2001 - 700 = 1301; one that
    // fits gets a range of 0.
    verticalScrollBar()->setRange(
        0, std::max(0, int(std::ceil(m_layout.height())) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(40);
    placeInfoButton();
    m_infoButton->setVisible(m_key.chapter.has_value());
    // The rows are this view's accessible children, so assistive technology is told to read them
    // anew.
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}

// The button is a child of the view, not of the viewport, hence the viewport's position is added
// and the scroll value taken off. At a scroll of 100, a button laid out at y = 24 stands 76 px
// above the viewport's top.
void BibleChapterView::placeInfoButton()
{
    const QRectF button = m_layout.infoButtonRect().translated(
        viewport()->pos() - QPointF(0, verticalScrollBar()->value()));
    m_infoButton->setGeometry(button.toAlignedRect());
}

// Takes up a waiting request once the layout matches the loaded chapter. It centres the target's
// card and makes it the focused row.
void BibleChapterView::scrollToNavigationTarget()
{
    const auto& target = m_page.model().readerNavigationReference();
    const auto& chapter = m_page.model().chapter();
    if (!target || !chapter || m_layout.rows().size() != chapter->verses.size()) {
        // Without a target the request is dropped. With one, but no chapter or a layout of another
        // size, it stays for a later paint.
        if (!target)
            m_pendingScroll = false;
        return;
    }
    // Cleared before the target is looked up, so a target in another chapter, or one that no verse
    // matches, ends the request without being tried again.
    m_pendingScroll = false;
    if (target->bookID != chapter->book.id || target->chapter != chapter->chapter)
        return;
    for (qsizetype index = 0; index < chapter->verses.size(); ++index) {
        if (chapter->verses[index].reference.stableID() != target->stableID())
            continue;
        const QRectF row = m_layout.rows()[index].rect;
        // A card centred at 1000 in a viewport of 700 gives 1000 - 350 = 650. Near either end of
        // the chapter the value is held to the scroll bar's range, so the card stands off centre
        // there.
        const int centred = std::clamp(int(row.center().y() - viewport()->height() / 2.0), 0,
                                       verticalScrollBar()->maximum());
        m_focusedRow = int(index);
        // Stopped first, so that the new run begins where the view stands now and not at the old
        // run's values.
        m_scroll->stop();
        m_scroll->setStartValue(verticalScrollBar()->value());
        m_scroll->setEndValue(centred);
        m_scroll->start();
        return;
    }
}

// The card's rect in the view's own coordinates, by the same shift as the information button's. It
// may lie outside the visible part; an index without a row gives a null rect.
QRectF BibleChapterView::shownRowRect(int index) const
{
    if (index < 0 || index >= m_layout.rows().size())
        return {};
    return m_layout.rows()[index].rect.translated(viewport()->pos() -
                                                  QPointF(0, verticalScrollBar()->value()));
}

// Moves the keyboard's focus to a row and scrolls no further than needed to show it. An index
// without a row is ignored.
void BibleChapterView::setFocusedRow(int index)
{
    if (index < 0 || index >= m_layout.rows().size())
        return;
    m_focusedRow = index;
    // A verse comes into view with the title printed above it.
    const BibleChapterLayout::Row& shown = m_layout.rows()[index];
    const QRectF row = shown.rect;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    // The top edge comes first: a row reaching past both edges is shown from its top. Below the
    // view, a card ending at 900 in a viewport of 700 scrolls to 900 - 700 + 8 = 208, which leaves
    // 8 px of air.
    if (shown.top() < top)
        verticalScrollBar()->setValue(int(shown.top()) - 8);
    else if (row.bottom() > bottom)
        verticalScrollBar()->setValue(int(std::ceil(row.bottom())) - viewport()->height() + 8);
    viewport()->update();
    notifyFocus();
}

// The way in for both a click and the keys. The row becomes the focused one, so that arrow keys go
// on from the verse last pressed; the selection itself is left to the page.
void BibleChapterView::toggleRow(int index)
{
    const auto& chapter = m_page.model().chapter();
    if (!chapter || index < 0 || index >= chapter->verses.size())
        return;
    m_focusedRow = index;
    m_page.toggleVerse(chapter->verses[index].reference);
}

void BibleChapterView::notifyFocus()
{
    // Without the keyboard focus, a change of row must not draw a screen reader to this view.
    if (!hasFocus() || m_focusedRow < 0)
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    // The child's index is the row's index, so the accessible children have to keep the rows'
    // order.
    focused.setChild(m_focusedRow);
    QAccessible::updateAccessibility(&focused);
}

void BibleChapterView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayoutIfNeeded();
}

// Nothing is shifted on screen: painting reads the scroll value itself, so a full repaint is
// enough, but the button has to follow separately.
void BibleChapterView::scrollContentsBy(int, int)
{
    placeInfoButton();
    viewport()->update();
}

// Adds the scroll value to get from the viewport to the layout; -1 between cards and over a title.
int BibleChapterView::rowAtViewport(const QPoint& point) const
{
    return m_layout.rowAt(QPointF(point) + QPointF(0, verticalScrollBar()->value()));
}

// Sets or clears the page's hovered verse; the view keeps none of its own, and painting asks the
// page.
void BibleChapterView::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAtViewport(event->position().toPoint());
    const auto& chapter = m_page.model().chapter();
    m_page.setHoveredReference(row >= 0 && chapter ? std::optional(chapter->verses[row].reference)
                                                   : std::nullopt);
    viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void BibleChapterView::leaveEvent(QEvent* event)
{
    m_page.setHoveredReference(std::nullopt);
    QAbstractScrollArea::leaveEvent(event);
}

void BibleChapterView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons, and presses that miss the cards, go to the base class and change neither
    // focus nor selection.
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const int row = rowAtViewport(event->position().toPoint());
    if (row < 0)
        return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    toggleRow(row);
    event->accept();
}

void BibleChapterView::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_layout.rows().size());
    if (count == 0)
        return QAbstractScrollArea::keyPressEvent(event);
    // With no focused row the keys act as if on the first one.
    const int current = std::max(0, m_focusedRow);
    // A viewport of 700 moves by 7 rows, one under 90 still by 1, so the page keys never stand
    // still in mid-chapter.
    const int perPage = std::max(1, viewport()->height() / 90);
    // Tested before the switch, because the copy shortcut is a key combination the platform
    // defines and not a single key.
    if (event->matches(QKeySequence::Copy)) {
        const auto& chapter = m_page.model().chapter();
        const BibleKit::BibleVerse& verse = chapter->verses[current];
        QStringList words;
        for (const BibleKit::OriginalToken& token : m_page.model().originals(verse.reference))
            words << BibleReaderPresentation::displaySurface(token);
        // The clipboard gets the reference and the verse's text on one line and, where the verse
        // has original words, those on a second line.
        QString copied = m_page.referenceLabel(verse.reference) + u' ' + verse.text;
        if (!words.isEmpty())
            copied += u'\n' + words.join(u' ');
        QApplication::clipboard()->setText(copied);
        return event->accept();
    }
    switch (event->key()) {
    case Qt::Key_Up:
        setFocusedRow(std::max(0, current - 1));
        break;
    case Qt::Key_Down:
        // With no focused row the first press goes to the first row, not past it to the second. At
        // the last row it stays there; the other keys hold to the ends in the same way.
        setFocusedRow(std::min(count - 1, m_focusedRow < 0 ? 0 : current + 1));
        break;
    case Qt::Key_Home:
        setFocusedRow(0);
        break;
    case Qt::Key_End:
        setFocusedRow(count - 1);
        break;
    case Qt::Key_PageUp:
        setFocusedRow(std::max(0, current - perPage));
        break;
    case Qt::Key_PageDown:
        setFocusedRow(std::min(count - 1, current + perPage));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        toggleRow(current);
        break;
    default:
        // Keys with no meaning here go to the base class unaccepted, so that they can still act
        // elsewhere.
        return QAbstractScrollArea::keyPressEvent(event);
    }
    event->accept();
}

void BibleChapterView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Gives the focus ring a row to stand on before the repaint and the announcement below.
    if (m_focusedRow < 0 && !m_layout.rows().isEmpty())
        m_focusedRow = 0;
    viewport()->update();
    notifyFocus();
}

void BibleChapterView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void BibleChapterView::paintEvent(QPaintEvent* event)
{
    // Both steps come before the painter is made, since they may change the layout and the scroll
    // range that everything below reads.
    relayoutIfNeeded();
    if (m_pendingScroll)
        scrollToNavigationTarget();
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int offset = verticalScrollBar()->value();
    // From here on, drawing uses the layout's coordinates, and the exposed rect is moved into them
    // too. At a scroll of 300, a strip from 0 to 100 stands for 300 to 400.
    painter.translate(0, -offset);
    const QRect exposed = event->rect().translated(0, offset);
    const QColor primary = SystemColor::primaryLabel().resolve(this);
    const QColor secondary = SystemColor::secondaryLabel().resolve(this);
    if (!m_key.chapter)
        return;

    if (exposed.top() <= m_layout.rows().value(0).rect.top()) {
        painter.setFont(BrandFonts::serifTitle());
        painter.setPen(primary);
        // The origin is a baseline point, which is what this form of drawText() expects; the
        // translation's name below is drawn into a rect instead.
        painter.drawText(m_layout.titleOrigin(), m_layout.title());
        if (!m_layout.tag().isEmpty()) {
            painter.setFont(BibleChapterLayout::tagFont());
            // The accent's text shade: small capitals at 4.5:1 on the reader in either appearance.
            painter.setPen(BrandAccent::text().resolve(this));
            painter.drawText(m_layout.tagOrigin(), m_layout.tag());
        }
        painter.setFont(BibleChapterLayout::translationNameFont());
        painter.setPen(secondary);
        painter.drawText(m_layout.translationNameRect(), Qt::AlignLeft | Qt::AlignVCenter,
                         m_layout.translationName());
    }

    // Rows outside the exposed strip are skipped. An empty range has last below first, so the loop
    // doesn't run.
    const auto [first, last] = m_layout.rowsBetween(exposed.top(), exposed.bottom());
    for (int index = first; index <= last; ++index)
        paintRow(painter, index, primary, secondary);

    const QRectF footer = m_layout.footerRect();
    if (footer.intersects(exposed)) {
        // The symbol is a square as high as the footer: at 14 px the text begins 14 + 6 = 20 px in
        // and is shortened with an ellipsis to what remains.
        const qreal symbol = footer.height();
        paintSymbol(painter, QRectF(footer.left(), footer.top(), symbol, symbol),
                    QStringLiteral("checkmark.seal"), secondary);
        painter.setFont(BibleChapterLayout::footerFont());
        painter.setPen(secondary);
        const QRectF text = footer.adjusted(symbol + 6, 0, 0, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(painter.font())
                             .elidedText(m_layout.footerText(), Qt::ElideRight, text.width()));
    }
}

// Draws from back to front: halo, card, glass, focus ring, then the words and markers. A later
// fill would cover what is already there.
void BibleChapterView::paintRow(QPainter& painter, int index, const QColor& primary,
                                const QColor& secondary)
{
    const BibleChapterLayout::Row& row = m_layout.rows()[index];
    // Read from the key's chapter, the one the rows were laid out from, so the index fits both
    // lists.
    const BibleKit::BibleReference& reference = m_key.chapter->verses[index].reference;
    const bool selected = m_page.isSelected(reference);
    // A selected verse shows no hover, so the two looks are never mixed.
    const bool emphasised = !selected && m_page.hoveredReference() == reference;
    const bool dark = colorSchemeOf(this) == ColorScheme::dark;

    if (row.title) {
        // QTextLayout draws with the painter's pen, so the colour is set before each draw. The
        // title is drawn before save() and doesn't grow with a hovered card.
        painter.setPen(secondary);
        row.title->draw(&painter, row.titleOrigin);
        if (!row.titleOriginal.cells().isEmpty())
            row.titleOriginal.paint(painter, row.titleOriginalOrigin,
                                    BrandAccent::text().resolve(this), secondary);
    }
    painter.save();
    if (emphasised) {
        const QPointF centre = row.rect.center();
        // Moving the centre to the origin and back makes the card grow evenly: one of 860 px gains
        // about 3.4 on each side.
        painter.translate(centre);
        painter.scale(1.008, 1.008);
        painter.translate(-centre);
    }
    QPainterPath card;
    card.addRoundedRect(row.rect, 12, 12);
    if (emphasised) {
        QColor shadow = BrandColor::ink().resolve(this);
        shadow.setAlphaF(0.08);
        // Four faint shapes laid over each other make a soft edge: near the card all four overlap,
        // at the outermost pixel one is left. Each corner radius grows with its ring, from 13 to
        // 16, so the outlines stay parallel to the card's.
        for (int ring = 4; ring >= 1; --ring) {
            QPainterPath halo;
            halo.addRoundedRect(row.rect.translated(0, 3).adjusted(-ring, -ring, ring, ring),
                                12 + ring, 12 + ring);
            QColor layer = shadow;
            layer.setAlphaF(0.08 / 4);
            painter.fillPath(halo, layer);
        }
    }
    QColor fill = selected ? BrandColor::dawn().resolve(this) : QColor(Qt::white);
    fill.setAlphaF(selected ? 0.09 : 0.04);
    painter.fillPath(card, fill);
    if (emphasised) {
        QColor glass = dark ? QColor(Qt::white) : BrandColor::velmoGlass().resolve(this);
        glass.setAlphaF(dark ? 0.14 : 0.46);
        painter.fillPath(card, glass);
    }
    if (hasFocus() && index == m_focusedRow) {
        QPen ring(BrandColor::dawn().resolve(this), 2);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // Drawn 1 px inwards, the 2 px stroke lies just within the card's edge, and a radius of 12
        // - 1 = 11 follows its corners.
        painter.drawRoundedRect(row.rect.adjusted(1, 1, -1, -1), 11, 11);
    }

    painter.setFont(BibleChapterLayout::numberFont());
    painter.setPen(selected ? BrandColor::inkText().resolve(this) : secondary);
    painter.drawText(row.numberRect, Qt::AlignRight | Qt::AlignTop, row.number);

    painter.setPen(primary);
    row.text->draw(&painter, row.textOrigin);
    if (!row.original.cells().isEmpty())
        row.original.paint(painter, row.originalOrigin, BrandAccent::text().resolve(this),
                           secondary);
    else if (!row.noOriginalRect.isNull() && !m_page.model().isChapterLoading()) {
        painter.setFont(BibleChapterLayout::noOriginalFont());
        painter.setPen(SystemColor::tertiaryLabel().resolve(this));
        painter.drawText(row.noOriginalRect, Qt::AlignLeft | Qt::AlignVCenter,
                         BibleReaderPresentation::noOriginalText);
    }

    if (!row.markers.isEmpty()) {
        // Walks the same steps markersSize() measured: a dot and 5 px for each colour, then 12 for
        // the pencil and 4 before the count. A change in one has to be made in the other.
        qreal x = row.markersRect.left();
        const qreal middle = row.markersRect.center().y();
        painter.setPen(Qt::NoPen);
        for (const BibleHighlightColor color : row.markers.colors) {
            painter.setBrush(BibleNoteMarkerColor::of(color).resolve(this));
            painter.drawEllipse(QRectF(x, middle - BibleChapterLayout::markerDot / 2,
                                       BibleChapterLayout::markerDot,
                                       BibleChapterLayout::markerDot));
            x += BibleChapterLayout::markerDot + 5;
        }
        if (row.markers.count > 0) {
            const QColor ink = BrandColor::inkText().resolve(this);
            paintSymbol(painter, QRectF(x, middle - 6, 12, 12), QStringLiteral("pencil.line"), ink);
            painter.setFont(BibleChapterLayout::noteFont());
            painter.setPen(ink);
            painter.drawText(QRectF(x + 16, row.markersRect.top(), row.markersRect.right() - x,
                                    row.markersRect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::number(row.markers.count));
        }
    }
    // Takes back the hover's scaling along with pen, brush and font, so the next row starts from
    // the plain layout coordinates.
    painter.restore();
}

#include "moc_BibleChapterView.cpp"
