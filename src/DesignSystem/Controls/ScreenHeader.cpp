/*
 * Paints a title with an optional symbol, subtitle and status line, and places the child widgets
 * for the actions and the title's accessory. Geometry comes from computeLayout alone: relayout()
 * applies it to the children and the height, paintEvent computes it again for the painted parts,
 * and the size hints read its height. The status on show is kept apart from the current one, so a
 * removed status can fade out before its row closes.
 */
#include "DesignSystem/Controls/ScreenHeader.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QEvent>
#include <QPainter>
#include <limits>

namespace DesignSystem {

static constexpr int rowMinimumHeight = 34;
static constexpr int spacing = 8;
static constexpr int narrowSpacing = 10;
static constexpr int stackedSubtitleSpacing = 2;
static constexpr int accessorySpacing = 4;
static constexpr int symbolSpacing = 6;
// The title's font shrinks to no less than 78%; past that the text is elided.
static constexpr qreal minimumTitleScale = 0.78;

// The result of one pass, in the header's own coordinates. Rectangles of absent parts stay empty.
struct ScreenHeader::Layout {
    ScreenHeaderArrangement arrangement;
    QRect titleBlock;
    QRect title;
    QRect subtitle;
    QRect accessory;
    QRect actions;
    QRect status;
    QFont titleFont;
    int height = 0;
};

ScreenHeader::ScreenHeader(const QString& title, QWidget* parent)
    : ScreenHeader(title, Options{}, parent)
{
}

ScreenHeader::ScreenHeader(const QString& title, Options options, QWidget* parent)
    : QWidget(parent), m_title(title), m_systemImage(std::move(options.systemImage)),
      m_subtitle(std::move(options.subtitle)), m_status(std::move(options.status)),
      m_actions(options.actions), m_titleAccessory(options.titleAccessory),
      m_statusPresence(new AnimatedValue(0, 250, this)), m_titleFont(BrandFonts::serifTitle())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(title);
    if (m_actions) {
        m_actions->setParent(this);
        pointerCursor(m_actions, true, false);
        // The actions' LayoutRequest events are watched because no QLayout of the header's places
        // them.
        m_actions->installEventFilter(this);
    }
    if (m_titleAccessory)
        m_titleAccessory->setParent(this);
    // A status given at construction shows in full at once; one set later fades in.
    if (hasStatus()) {
        m_shownStatus = *m_status;
        m_statusPresence->setImmediately(1);
    }
    connect(m_statusPresence, &AnimatedValue::changed, this, [this] {
        // The text is dropped only when the fade has reached 0 and no new status has come
        // meanwhile. Until then its row keeps its height, so the content below does not jump while
        // the text is still visible.
        if (m_statusPresence->value() <= 0 && !hasStatus() && !m_shownStatus.isEmpty()) {
            m_shownStatus.clear();
            relayout();
        }
        update();
    });
    relayout();
}

void ScreenHeader::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(title);
    relayout();
}

void ScreenHeader::setSubtitle(const std::optional<QString>& subtitle)
{
    if (subtitle == m_subtitle)
        return;
    m_subtitle = subtitle;
    relayout();
}

void ScreenHeader::setStatus(const std::optional<QString>& status)
{
    m_status = status;
    if (hasStatus()) {
        m_shownStatus = *m_status;
        m_statusPresence->animateTo(1);
        relayout();
    } else {
        // m_shownStatus is left as it is, so the fade still has a text to paint; the handler of
        // the animation clears it and lays out again at the end.
        m_statusPresence->animateTo(0);
    }
}

// Width of the title line at full size. With an advance of 200, a 30-pixel font and a symbol, it
// is 200 + 24 + 6 = 230. The font must be sized in pixels, as pixelSize() is -1 for one sized in
// points.
qreal ScreenHeader::titleIdealWidth() const
{
    qreal width = m_titleAdvance.of(m_title, m_titleFont);
    if (m_systemImage)
        width += m_titleFont.pixelSize() * 0.8 + symbolSpacing;
    if (m_titleAccessory)
        width += accessorySpacing + m_titleAccessory->sizeHint().width();
    return width;
}

// Changes no widget, so painting and size hints can call it for whatever width they need. The
// order matters: the arrangement fixes the title's room, the room fixes the font, and the font's
// height fixes the rows beneath.
ScreenHeader::Layout ScreenHeader::computeLayout(int width) const
{
    Layout layout;
    const QFont subtitleFont = textFont(TextStyle::callout);
    const QFontMetrics subtitleMetrics(subtitleFont);
    const int subtitleWidth = hasSubtitle() ? m_subtitleAdvance.of(*m_subtitle, subtitleFont) : 0;
    const QSize actionsSize = m_actions ? m_actions->sizeHint() : QSize();
    const qreal ideal = titleIdealWidth();
    layout.arrangement =
        ScreenHeaderArrangement::make(width, ideal, subtitleWidth, actionsSize.width());
    const bool actionsBeside = m_actions && !layout.arrangement.actionsBelow;
    // Beside the actions, 32 is kept free: at width 600 with actions 150 wide, the title block
    // gets 418.
    const int titleBlockWidth =
        actionsBeside ? width - actionsSize.width() - 2 * spacing - 16 : width;

    // Shrink the title to fit before it is truncated.
    const qreal besideSubtitle =
        hasSubtitle() && !layout.arrangement.subtitleBelow ? spacing + subtitleWidth : 0;
    const qreal room = titleBlockWidth - besideSubtitle;
    layout.titleFont = m_titleFont;
    if (ideal > room && ideal > 0) {
        // An ideal width of 500 in a room of 450 scales by 0.9, so 30 pixels become 27. A room of
        // 300 would need 0.6, is held at 0.78 and gives 23. The outer qMax keeps the size above 0,
        // which setPixelSize does not accept.
        const qreal scale = std::max(minimumTitleScale, room / ideal);
        layout.titleFont.setPixelSize(qMax(1, qRound(m_titleFont.pixelSize() * scale)));
    }
    const int titleHeight = QFontMetrics(layout.titleFont).height();
    // The extra pixel keeps rounding from eliding a title that fits. The room can be negative in a
    // very narrow header, hence the clamp to 0 on the next line.
    const int titleWidth = std::min<int>(qCeil(room), qCeil(ideal) + 1);
    layout.title = QRect(0, 0, qMax(0, titleWidth), titleHeight);
    if (m_titleAccessory) {
        const QSize accessory = m_titleAccessory->sizeHint();
        // The ideal width already includes the accessory, so it sits at the right end of the
        // title's rectangle. QRect::right() is left + width - 1, which is why 1 is added here and
        // below.
        layout.accessory =
            QRect(layout.title.right() + 1 - accessory.width(),
                  (titleHeight - accessory.height()) / 2, accessory.width(), accessory.height());
    }
    int blockHeight = titleHeight;
    if (hasSubtitle()) {
        if (layout.arrangement.subtitleBelow) {
            layout.subtitle = QRect(0, titleHeight + stackedSubtitleSpacing, titleBlockWidth,
                                    subtitleMetrics.height());
            blockHeight = layout.subtitle.bottom() + 1;
        } else {
            // On the first text baseline of the title.
            const int baseline = QFontMetrics(layout.titleFont).ascent();
            // With ascents of 28 and 14 the subtitle starts at y = 14, and both texts stand on the
            // same line.
            layout.subtitle =
                QRect(layout.title.right() + 1 + spacing, baseline - subtitleMetrics.ascent(),
                      qMax(0, titleBlockWidth - layout.title.width() - spacing),
                      subtitleMetrics.height());
        }
    }
    int y = 0;
    if (actionsBeside) {
        const int rowHeight = std::max({rowMinimumHeight, blockHeight, actionsSize.height()});
        // Title, subtitle and accessory move down by the same offset, which keeps their baselines
        // together. A block 30 high beside actions 40 high moves by 5.
        const int offset = (rowHeight - blockHeight) / 2;
        layout.title.translate(0, offset);
        layout.subtitle.translate(0, offset);
        layout.accessory.translate(0, offset);
        layout.actions = QRect(width - actionsSize.width(), (rowHeight - actionsSize.height()) / 2,
                               actionsSize.width(), actionsSize.height());
        y = rowHeight;
    } else {
        y = blockHeight;
        if (m_actions) {
            // Actions that wrap take the lines they need at this width.
            const int actionsHeight = m_actions->hasHeightForWidth()
                                          ? m_actions->heightForWidth(width)
                                          : actionsSize.height();
            layout.actions = QRect(0, y + narrowSpacing, width, actionsHeight);
            y = layout.actions.bottom() + 1;
        }
    }
    // Asks for the text on show, not m_status, so the row stays while a removed status fades.
    if (!m_shownStatus.isEmpty()) {
        const int statusHeight = QFontMetrics(textFont(TextStyle::caption)).height();
        layout.status = QRect(0, y + spacing, width, statusHeight);
        y = layout.status.bottom() + 1;
    }
    layout.height = y;
    return layout;
}

int ScreenHeader::heightForWidth(int width) const
{
    return computeLayout(width).height;
}

QSize ScreenHeader::sizeHint() const
{
    // The 32 matches the space computeLayout keeps beside the actions, so at this width the title
    // has its ideal width. The subtitle is not counted.
    const int width =
        qCeil(titleIdealWidth()) + (m_actions ? m_actions->sizeHint().width() + 32 : 0);
    return {width, heightForWidth(width)};
}

QSize ScreenHeader::minimumSizeHint() const
{
    // A minimum width of 0 lets the header be squeezed freely; the height is the one needed at the
    // present width.
    return {0, heightForWidth(qMax(1, width()))};
}

// Call after a change to anything computeLayout reads, or the children and the height stay at the
// old layout.
void ScreenHeader::relayout()
{
    const Layout layout = computeLayout(width());
    m_arrangement = layout.arrangement;
    m_fittedTitleFont = layout.titleFont;
    if (m_actions)
        m_actions->setGeometry(layout.actions);
    if (m_titleAccessory)
        m_titleAccessory->setGeometry(layout.accessory);
    // This test also ends the recursion: setFixedHeight can resize the header, and resizeEvent
    // calls back here, where the height then already matches.
    if (height() != layout.height) {
        setFixedHeight(layout.height);
        updateGeometry();
    }
    update();
}

bool ScreenHeader::eventFilter(QObject* watched, QEvent* event)
{
    // An action shown or hidden changes what the actions need; the header places them itself.
    if (watched == m_actions && event->type() == QEvent::LayoutRequest) {
        relayout();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenHeader::resizeEvent(QResizeEvent*)
{
    relayout();
}

void ScreenHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout layout = computeLayout(width());
    QRect title = layout.title;
    // The title's rectangle includes the accessory, so the text has to stop short of it.
    if (m_titleAccessory)
        title.setRight(layout.accessory.left() - accessorySpacing);
    const QColor primary = SystemColor::primaryLabel().resolve(this);
    if (m_systemImage) {
        // Taken from the fitted font, so the symbol shrinks along with the title.
        const qreal size = layout.titleFont.pixelSize() * 0.8;
        paintSymbol(painter, QRectF(title.left(), title.center().y() - size / 2, size, size),
                    *m_systemImage, primary);
        title.setLeft(title.left() + qCeil(size) + symbolSpacing);
    }
    painter.setFont(layout.titleFont);
    painter.setPen(primary);
    // The kept advance is the unshrunk title's; a shrunk one is measured afresh.
    const int titleAdvance = layout.titleFont == m_titleFont
                                 ? m_titleAdvance.of(m_title, m_titleFont)
                                 : std::numeric_limits<int>::max();
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     elidedToFit(m_title, layout.titleFont, titleAdvance, title.width()));
    const QColor secondary = SystemColor::secondaryLabel().resolve(this);
    if (hasSubtitle()) {
        const QFont font = textFont(TextStyle::callout);
        painter.setFont(font);
        painter.setPen(secondary);
        painter.drawText(layout.subtitle, Qt::AlignLeft | Qt::AlignVCenter,
                         elidedToFit(*m_subtitle, font, m_subtitleAdvance.of(*m_subtitle, font),
                                     layout.subtitle.width()));
    }
    if (!m_shownStatus.isEmpty()) {
        // The opacity holds for whatever is drawn afterwards, so the status comes last and the
        // title and subtitle do not fade with it.
        painter.setOpacity(m_statusPresence->value());
        painter.setFont(textFont(TextStyle::caption));
        painter.setPen(secondary);
        painter.drawText(layout.status, Qt::AlignLeft | Qt::AlignVCenter, m_shownStatus);
    }
}

} // namespace DesignSystem
