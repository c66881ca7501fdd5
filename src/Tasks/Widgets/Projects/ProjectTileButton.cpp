/*
 * Paints one project's tile by hand and reports clicks, pin presses and context-menu choices as
 * signals that carry the project. The one real child widget is the pin button, kept in the top
 * right corner on each resize. Painting and signals all read the stored tile, so setTile() must
 * come before the tile is shown or used, and the project it points to must live as long as the
 * tile displays it.
 */
#include "Tasks/Widgets/Projects/ProjectTileButton.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Projects/Project.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainterPath>

namespace {

constexpr int inset = 14;

// Replaces the colour's alpha instead of scaling it: a colour at 0.5 given 0.4 ends at 0.4, not
// 0.2.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

ProjectTileButton::ProjectTileButton(QWidget* parent)
    : StyledButton(DesignSystem::ButtonStyle::content, parent)
{
    setMinimumHeight(tileHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new DesignSystem::PointerCursor(this, DesignSystem::PointerCursor::Kind::clickable, true,
                                    false);
    // The project is read at the click, so this one connection stays right after setTile() brings
    // another project.
    connect(this, &QAbstractButton::clicked, this,
            [this] { emit selectRequested(m_tile.project); });
}

QSize ProjectTileButton::sizeHint() const
{
    return {300, tileHeight};
}

void ProjectTileButton::setTile(const ProjectTile& tile)
{
    m_tile = tile;
    const Project& project = *tile.project;
    setAccessibleName(project.name());
    setAccessibleDescription(tile.accessibilityValue());
    // Comes before the early return below, so a new count or selection is repainted even when the
    // pin stays as it is.
    update();
    // The tooltip is the button's title, so a changed pin makes a new button.
    const QString pinLook = tile.pinAccessibilityLabel() + project.colorName();
    // The key joins the pin's label and the colour name. A recoloured project thus gets a new pin,
    // while a changed task count keeps the old one along with its focus.
    if (m_pin && pinLook == m_pinLook)
        return;
    m_pinLook = pinLook;
    // The old one may be the button being clicked: it goes once its click is over.
    const bool focused = m_pin && m_pin->hasFocus();
    if (m_pin) {
        // Hidden at once, as both pins would otherwise share the corner until the event loop
        // deletes the old one. The focus is read beforehand because hiding a widget takes it away.
        m_pin->hide();
        m_pin->deleteLater();
    }
    DesignSystem::AppIconButtonOptions options;
    options.hitTarget = 28;
    options.glyphSize = 13;
    options.foreground = project.isPinned()
                             ? DesignSystem::ProjectPalette::foreground(project.colorName())
                             : DesignSystem::SystemColor::tertiaryLabel();
    m_pin = new DesignSystem::AppIconButton(
        tile.pinTooltip(), project.isPinned() ? QStringLiteral("pin.fill") : QStringLiteral("pin"),
        options, [this] { emit pinRequested(m_tile.project); }, this);
    m_pin->setAccessibleName(tile.pinAccessibilityLabel());
    m_pin->setAccessibleDescription(tile.pinAccessibilityValue());
    // Keeps 8 from the top and right edges: on a tile 300 wide, a pin 28 wide goes to x = 264.
    m_pin->move(width() - 8 - m_pin->width(), 8);
    // A child added to a parent that is already visible stays hidden until shown explicitly.
    m_pin->show();
    if (focused)
        m_pin->setFocus();
}

void ProjectTileButton::resizeEvent(QResizeEvent* event)
{
    StyledButton::resizeEvent(event);
    // A resize can come before the first setTile(), when there is no pin yet.
    if (m_pin)
        m_pin->move(width() - 8 - m_pin->width(), 8);
}

void ProjectTileButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    const QColor tint =
        DesignSystem::ProjectPalette::color(m_tile.project->colorName()).resolve(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 8, 8);
    if (m_tile.isSelected)
        painter.fillPath(shape, withAlpha(tint, 0.16));
    const QColor border =
        m_tile.isSelected ? withAlpha(tint, 0.72)
                          : withAlpha(DesignSystem::SystemColor::separator().resolve(this), 0.4);
    painter.setPen(QPen(border, m_tile.isSelected ? 1.0 : 0.5));
    painter.drawPath(shape);
}

// The folder and name, the description in at most two lines, then the figures.
void ProjectTileButton::paintLabel(QPainter& painter, const QRectF& bounds)
{
    using namespace DesignSystem;
    const Project& project = *m_tile.project;
    const QRectF content = bounds.adjusted(inset, inset, -inset, -inset);
    const QColor tint = ProjectPalette::color(project.colorName()).resolve(this);
    const QColor primary = SystemColor::primaryLabel().resolve(this);
    const QColor secondary = SystemColor::secondaryLabel().resolve(this);
    const QColor tertiary = SystemColor::tertiaryLabel().resolve(this);

    const QFont headline = textFont(TextStyle::headline, QFont::DemiBold);
    const qreal rowHeight = QFontMetricsF(headline).height();
    // Symbol and name share the headline's height, so they line up whatever the font size.
    paintSymbol(painter, QRectF(content.left(), content.top(), 18, rowHeight).adjusted(0, 1, 0, -1),
                m_tile.isSelected ? QStringLiteral("folder.fill") : QStringLiteral("folder"), tint);
    // The top-trailing corner stays free for the pin button.
    const QRectF nameRect(content.left() + 26, content.top(), content.width() - 26 - 32, rowHeight);
    // On a tile 300 wide the content is 272 wide and the name gets 272 - 26 - 32 = 214. It runs
    // from x = 40 to 254 and so ends before a 28-wide pin at 264.
    painter.setFont(headline);
    painter.setPen(primary);
    painter.drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(headline).elidedText(project.name(), Qt::ElideRight, nameRect.width()));

    const QFont caption = textFont(TextStyle::caption);
    const QFontMetricsF captionMetrics(caption);
    const QRectF descriptionRect(content.left(), nameRect.bottom() + 6, content.width(),
                                 captionMetrics.lineSpacing() * 2);
    painter.setFont(caption);
    painter.setPen(secondary);
    QString description = m_tile.descriptionText();
    // Line breaks in the text would use up the two lines however short it is, and the width check
    // below measures it as a single line.
    description.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Two lines at most: a longer text is cut with an ellipsis, leaving room for wrapping.
    const qreal twoLines = descriptionRect.width() * 2 - captionMetrics.averageCharWidth() * 6;
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Wrapping at words leaves the end of the first line partly empty, hence the allowance of six
    // average characters. With a width of 272 and characters averaging 6, text longer than 544 -
    // 36 = 508 is cut.
    painter.drawText(descriptionRect,
                     captionMetrics.horizontalAdvance(description) > twoLines
                         ? captionMetrics.elidedText(description, Qt::ElideRight, twoLines)
                         : description,
                     wrap);

    const QFont figure = monospacedFont(textStyleSize(TextStyle::callout), QFont::DemiBold);
    const QFontMetricsF figureMetrics(figure);
    // All runs share this baseline, so the larger figure and the caption words stand on one line.
    const qreal baseline = content.bottom() - captionMetrics.descent();
    qreal x = content.left();
    // Each call moves x past its text plus a gap of 5, so the order of the calls is the order on
    // screen.
    auto drawRun = [&](const QString& text, const QFont& font, const QColor& color) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QPointF(x, baseline), text);
        x += QFontMetricsF(font).horizontalAdvance(text) + 5;
    };
    drawRun(QString::number(m_tile.openTaskCount), figure, primary);
    drawRun(m_tile.openWord(), caption, secondary);
    for (const QString& part : {m_tile.subprojectText(), m_tile.repositoryText()}) {
        // Skipped together with its dot: without subprojects, the repository text follows the open
        // count after a single separator.
        if (part.isEmpty())
            continue;
        drawRun(QStringLiteral("·"), caption, tertiary);
        drawRun(part, caption, secondary);
    }
}

void ProjectTileButton::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    connect(menu.addAction(m_tile.pinMenuTitle()), &QAction::triggered, this,
            [this] { emit pinRequested(m_tile.project); });
    connect(menu.addAction(QStringLiteral("Excluir")), &QAction::triggered, this,
            [this] { emit deleteRequested(m_tile.project); });
    // Blocks until the menu closes, so the local menu is still there when an action fires. The
    // actions read the project when chosen, not when the menu opened.
    menu.exec(event->globalPos());
}

#include "moc_ProjectTileButton.cpp"
