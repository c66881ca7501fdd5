/*
 * Paints a capsule-shaped toast over a host widget and keeps it in step with a list of message
 * sources. A change in any source runs refresh(), which picks the first source with text, compares
 * it with what is on show, and starts the timer and the fade. When the timer ends, clearShown()
 * empties that source's message, and the resulting signal leads back into refresh() to hide the
 * toast or show the next one. The shown index and text record what is on screen, apart from what
 * the sources hold now.
 */
#include "DesignSystem/Feedback/ToastHost.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace DesignSystem {

static constexpr int toastHorizontalPadding = 14;
static constexpr int toastVerticalPadding = 8;
static constexpr int iconSpacing = 8;
static constexpr int bottomMargin = 16;
static constexpr int shadowRoom = 10;

ToastHost::ToastHost(QWidget* host, QList<AppToastSource> sources)
    : QWidget(host), m_sources(std::move(sources)), m_timer(new QTimer(this)),
      m_presence(new AnimatedValue(0, 300, this))
{
    m_timer->setObjectName(QLatin1String(shownTimeTimerName));
    // The widget covers the whole host, so without this it would take the clicks meant for the
    // controls below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(textFont(TextStyle::callout));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ToastHost::timerEnded);
    connect(m_presence, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    for (const AppToastSource& source : m_sources) {
        if (source.message)
            connect(source.message, &ToastMessage::messageChanged, this, &ToastHost::refresh);
    }
    host->installEventFilter(this);
    // Picks up a message that was set before this host existed and so sent its signal unheard.
    refresh();
}

ToastHost::~ToastHost()
{
    // The timer and the animation are children that Qt deletes only later, in the base destructor,
    // so they can still be used here.
    clearShown();
}

std::optional<int> ToastHost::activeSource() const
{
    // List order is precedence: the lowest index with a non-empty message wins. A source whose
    // message object is gone is skipped.
    for (int i = 0; i < m_sources.size(); ++i) {
        if (m_sources[i].message && m_sources[i].message->hasMessage())
            return i;
    }
    return std::nullopt;
}

std::optional<QString> ToastHost::shownMessage() const
{
    if (!m_shownIndex)
        return std::nullopt;
    return m_shownText;
}

void ToastHost::refresh()
{
    // Clearing a displaced message below notifies again; this call already handles it.
    if (m_isRefreshing)
        return;
    const QScopedValueRollback guard(m_isRefreshing, true);
    const std::optional<int> active = activeSource();
    const std::optional<QString> text =
        active ? m_sources[*active].message->message() : std::nullopt;
    // An empty optional does not equal a string, so with no active source this test fails and the
    // hiding branch below runs, even after clearShown() has already reset the index.
    if (active == m_shownIndex && text == m_shownText)
        return; // the same text again keeps its timer
    // A displaced toast is dropped, not queued.
    if (m_shownIndex && m_shownIndex != active)
        clearShown();
    m_shownIndex = active;
    if (!active) {
        m_timer->stop();
        m_presence->animateTo(0);
        hide();
        return;
    }
    m_shownText = *text;
    // Starting the timer again restarts it. A negative duration counts as 0, which ends the toast
    // on the next pass of the event loop.
    m_timer->start(std::max(0, m_sources[*active].durationMs));
    setAccessibleName(m_shownText);
    layoutOverHost();
    show();
    // Brings the toast above siblings that were added to the host after it.
    raise();
    m_presence->animateTo(1);
    // Needed when one toast replaces another: the presence may already be at 1 and then has no
    // change to repaint for.
    update();
}

void ToastHost::timerEnded()
{
    clearShown();
}

// Clears the shown source's message, but only while it still holds the text shown.
void ToastHost::clearShown()
{
    if (!m_shownIndex)
        return;
    const AppToastSource& source = m_sources[*m_shownIndex];
    const QString text = m_shownText;
    // Reset before setMessage(), whose signal runs refresh() at once; that call must find nothing
    // on show to choose what comes next. When refresh() itself is the caller, its guard ignores
    // the signal.
    m_shownIndex.reset();
    m_timer->stop();
    if (source.message && source.message->message() == text)
        source.message->setMessage(std::nullopt);
}

bool ToastHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        layoutOverHost();
    return false;
}

QSize ToastHost::capsuleSize() const
{
    const QFontMetrics metrics(font());
    // The icon is a square as tall as the text line. With a line height of 16 and a text 100 wide,
    // the capsule measures 28 + 16 + 8 + 100 = 152 by 32.
    const int icon = metrics.height();
    return {toastHorizontalPadding * 2 + icon + iconSpacing +
                metrics.horizontalAdvance(m_shownText),
            toastVerticalPadding * 2 + metrics.height()};
}

void ToastHost::layoutOverHost()
{
    if (QWidget* host = parentWidget())
        setGeometry(host->rect());
}

QRect ToastHost::capsuleRect() const
{
    const QSize size = capsuleSize();
    // In a host of 400 by 300, that 152 by 32 capsule sits at x 124 and y 252, centred and 16
    // above the bottom edge.
    return {(width() - size.width()) / 2, height() - bottomMargin - size.height(), size.width(),
            size.height()};
}

void ToastHost::paintEvent(QPaintEvent*)
{
    if (!m_shownIndex && m_presence->value() <= 0)
        return;
    QPainter painter(this);
    const qreal presence = m_presence->value();
    painter.setOpacity(presence);
    // Slides up from the bottom edge while it fades in.
    const QRectF capsule =
        QRectF(capsuleRect()).translated(0, (1 - presence) * (bottomMargin + shadowRoom + 20));
    // Three faint layers, widest first, overlap into a soft shadow that is darkest near the
    // capsule. Each is shifted down by 2, and its radius grows with it so the ends stay round.
    for (int i = 3; i >= 1; --i)
        fillRounded(painter, capsule.adjusted(-i, -i + 2, i, i + 2), capsule.height() / 2 + i,
                    QColor(0, 0, 0, 18));
    fillRounded(painter, capsule, capsule.height() / 2,
                faded(SystemColor::windowBackground().resolve(this), 0.97));
    strokeInside(painter, capsule, capsule.height() / 2, SystemColor::separator().resolve(this), 1);

    const QFontMetrics metrics(font());
    // The list may be empty, but then no source was shown and the early return above has already
    // left.
    const AppToastSource& source = m_sources[m_shownIndex.value_or(0)];
    const QRectF icon(capsule.left() + toastHorizontalPadding, capsule.top() + toastVerticalPadding,
                      metrics.height(), metrics.height());
    paintSymbol(painter, icon, toastSymbol(source.tone), toastColor(source.tone).resolve(this));
    painter.setPen(SystemColor::primaryLabel().resolve(this));
    painter.drawText(capsule.adjusted(toastHorizontalPadding + icon.width() + iconSpacing, 0,
                                      -toastHorizontalPadding, 0),
                     Qt::AlignVCenter | Qt::AlignLeft, m_shownText);
}

ToastHost* toast(QWidget* host, ToastMessage* message, AppToastTone tone, int durationMs)
{
    return toastStack(host, {{QStringLiteral("single"), message, tone, durationMs}});
}

ToastHost* toastStack(QWidget* host, QList<AppToastSource> sources)
{
    // The host owns the returned widget as its parent.
    return new ToastHost(host, std::move(sources));
}

} // namespace DesignSystem

#include "moc_ToastHost.cpp"
