/*
 * Draws a one-line row, a wrapped label on a rounded tinted box, in two looks chosen once at
 * construction. The constructor sets margins, font and colours for the kind and adds the tray
 * symbol only for an empty section. paintEvent reads the stored kind again for the fill and the
 * outline, so the two branches must stay in step.
 */
#include "Integrations/Widgets/ConnectedApps/ConnectedAppNotice.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace DesignSystem;

ConnectedAppNotice::ConnectedAppNotice(Kind kind, const QString& text, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_label(new QLabel(text, this))
{
    auto* row = new QHBoxLayout(this);
    m_label->setWordWrap(true);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    if (kind == Kind::emptySection) {
        row->setContentsMargins(14, 0, 14, 0);
        row->setSpacing(8);
        // The vertical margins are 0 here, so this minimum is what keeps the box tall around a
        // short text. The status look gets its height from its 8 px margins instead.
        setMinimumHeight(52);
        row->addWidget(
            new SymbolLabel(QStringLiteral("tray"), SystemColor::secondaryLabel(), 14, this));
        m_label->setFont(textFont(TextStyle::callout));
    } else {
        row->setContentsMargins(12, 8, 12, 8);
        // An outcome of what the user just did: read as the section's own text.
        m_label->setFont(textFont(TextStyle::callout));
        m_label->setForegroundRole(QPalette::WindowText);
        m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    row->addWidget(m_label, 1);
}

QString ConnectedAppNotice::text() const
{
    return m_label->text();
}

void ConnectedAppNotice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::PlaceholderText);
    fill.setAlphaF(m_kind == Kind::emptySection ? 0.05 : 0.08);
    painter.setBrush(fill);
    if (m_kind == Kind::emptySection) {
        QColor border = palette().color(QPalette::PlaceholderText);
        border.setAlphaF(0.25);
        painter.setPen(QPen(border, 1));
    } else {
        painter.setPen(Qt::NoPen);
    }
    // Half a pixel is taken off each side so the 1 px pen stays inside the widget: at width 200
    // the outline runs from 0.5 to 199.5 and covers pixels 0 and 199 whole.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

#include "moc_ConnectedAppNotice.cpp"
