/*
 * Shows one content value as a tinted card and keeps its running time current. setContent is the
 * way in: it stores the content, hands its parts to the child widgets and starts or stops a
 * one-second ticker. A tick rewrites only the duration, worked out from the stored start time and
 * the clock, and a resize cuts the title again from the stored text.
 */
#include "MenuBar/Widgets/MenuBarHeroCard.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Platform/Core/Clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

using namespace DesignSystem;

static constexpr int badgeSize = 42;

// The round badge: the tint at low opacity under the symbol in full tint.
class MenuBarHeroCard::Badge : public QWidget {
public:
    explicit Badge(QWidget* parent) : QWidget(parent) { setFixedSize(badgeSize, badgeSize); }
    void setSymbol(const QString& symbol, const AdaptiveColor& tint)
    {
        m_symbol = symbol;
        m_tint = tint;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_tint.withOpacity(0.18).resolve(this));
        painter.drawEllipse(QRectF(rect()));
        // The glyph follows the text scale while the badge keeps its size, so half of what is left
        // goes on each side: a glyph of 20 sits at (42 - 20) / 2 = 11.
        const qreal glyph = textStyleSize(TextStyle::title3) * textScale();
        paintSymbol(painter, QRectF((width() - glyph) / 2, (height() - glyph) / 2, glyph, glyph),
                    m_symbol, m_tint.resolve(this));
    }

private:
    QString m_symbol;
    AdaptiveColor m_tint;
};

// The duration label takes its first colour from m_content.tint, so m_content must stay declared
// before m_duration in the class: members are initialised in that order.
MenuBarHeroCard::MenuBarHeroCard(const Platform::Clock& clock, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_badge(new Badge(this)), m_title(new QLabel),
      m_subtitle(
          new TintedLabel(QString(), textFont(TextStyle::caption), SystemColor::secondaryLabel())),
      m_duration(new TintedLabel(QString(),
                                 monospacedFont(textStyleSize(TextStyle::title3), QFont::DemiBold),
                                 m_content.tint)),
      m_ticker(new QTimer(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(m_badge, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    m_title->setTextFormat(Qt::PlainText);
    // One line: the card's width decides, and a long title ends in an ellipsis.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_subtitle->setWordWrap(true);
    m_subtitle->setMaximumHeight(QFontMetrics(m_subtitle->font()).lineSpacing() * 2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);

    row->addSpacing(8);
    row->addWidget(m_duration, 0, Qt::AlignVCenter);

    // A coarse timer may be off by 5 percent, 50 ms here, enough to make the shown seconds advance
    // unevenly.
    m_ticker->setTimerType(Qt::PreciseTimer);
    m_ticker->setInterval(1000);
    connect(m_ticker, &QTimer::timeout, this, &MenuBarHeroCard::showDuration);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContent(m_content);
}

void MenuBarHeroCard::setContent(const MenuBarHeroContent& content)
{
    m_content = content;
    m_badge->setSymbol(content.icon, content.tint);
    // Assistive tools get the whole title, since the label's own text may be cut short.
    m_title->setAccessibleName(content.title);
    elideTitle();
    m_subtitle->setText(content.subtitle);
    m_duration->setVisible(content.timerStartedAt.has_value());
    if (content.timerStartedAt)
        m_ticker->start();
    else
        m_ticker->stop();
    showDuration();
    m_duration->setColor(content.tint);
    update();
}

void MenuBarHeroCard::elideTitle()
{
    // Cut from the stored title, not from the label's text, so a card that widens shows again what
    // it had dropped. A width of 0 counts as 1.
    m_title->setText(QFontMetrics(m_title->font())
                         .elidedText(m_content.title, Qt::ElideRight, qMax(m_title->width(), 1)));
}

void MenuBarHeroCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    elideTitle();
}

// Reads the clock on each call instead of counting ticks, so a late tick loses no time. Without a
// start time the old text stays, in a label that setContent has hidden.
void MenuBarHeroCard::showDuration()
{
    if (m_content.timerStartedAt)
        m_duration->setText(
            MenuBarHeroContent::liveDuration(*m_content.timerStartedAt, m_clock.now()));
}

void MenuBarHeroCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, QRectF(rect()), 12, m_content.tint.withOpacity(0.08).resolve(this));
}
