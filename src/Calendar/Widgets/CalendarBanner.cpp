/*
 * Shows a wrapped text beside a symbol on a rounded, tinted panel. show() hands the text and its
 * colour to the label and stores the kind, from which paintEvent later draws the panel and the
 * symbol.
 */
#include "Calendar/Widgets/CalendarBanner.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QBoxLayout>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int bannerPadding = 10;
constexpr int bannerSymbolSize = 14;

bool isWarning(CalendarPageModel::BannerKind kind)
{
    return kind == CalendarPageModel::BannerKind::message;
}

} // namespace

CalendarBanner::CalendarBanner(QWidget* parent)
    : QWidget(parent),
      m_label(new TintedLabel({}, textFont(TextStyle::callout), SystemColor::secondaryLabel()))
{
    auto* layout = new QHBoxLayout(this);
    // The left margin leaves room for the painted symbol: 10 + 14 + 8 = 32 pixels before the text.
    layout->setContentsMargins(bannerPadding + bannerSymbolSize + 8, bannerPadding, bannerPadding,
                               bannerPadding);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    // Stays hidden until show() is given a kind other than none.
    setVisible(false);
}

void CalendarBanner::show(const CalendarPageModel::Banner& banner)
{
    m_kind = banner.kind;
    m_label->setText(banner.text);
    m_label->setColor(isWarning(m_kind) ? SemanticColor::warning() : SystemColor::secondaryLabel());
    setAccessibleName(banner.text);
    setVisible(m_kind != CalendarPageModel::BannerKind::none);
    // The panel and the symbol are painted by this widget, not the label, so a new kind needs its
    // own repaint.
    update();
}

QString CalendarBanner::text() const
{
    return m_label->text();
}

void CalendarBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor tone = isWarning(m_kind) ? SemanticColor::warning().resolve(scheme)
                                          : SystemColor::secondaryLabel().resolve(scheme);
    fillRounded(painter, rect(), 8, faded(tone, isWarning(m_kind) ? 0.1 : 0.08));
    const qreal lineTop = m_label->geometry().top();
    const qreal firstLine = m_label->fontMetrics().height();
    paintSymbol(painter,
                QRectF(bannerPadding, lineTop + (firstLine - bannerSymbolSize) / 2,
                       bannerSymbolSize, bannerSymbolSize),
                isWarning(m_kind) ? QStringLiteral("exclamationmark.triangle.fill")
                                  : QStringLiteral("app.connected.to.app.below.fill"),
                tone);
}
