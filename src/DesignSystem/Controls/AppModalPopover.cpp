/*
 * Covers a window with a dimmed layer and a card, and watches keys and resizes through event
 * filters until it closes. present() builds the popover as a child of the window, shows it and
 * then moves the focus inside; the constructor makes the client's content, wraps it in a scroll
 * area and the card, and places it. The backdrop click, the handled keys and a resize all end in
 * close(), which does its work once and schedules the deletion.
 */
#include "DesignSystem/Controls/AppModalPopover.h"

#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/PopoverKeys.h"
#include "DesignSystem/Rules/AppModalPopoverGeometry.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace DesignSystem {

namespace {

// The dimmed area: a button for assistive technology, drawn by the popover behind it.
class ModalBackdrop final : public QAbstractButton {
public:
    // Takes no focus, so clicking it or pressing Tab never moves the focus out of the card.
    explicit ModalBackdrop(QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(AppModalPopover::backdropLabel);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The editing keys of text fields, which the card's own fields keep.
bool isFieldEditingKey(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) ||
           key.matches(QKeySequence::Cut) || key.matches(QKeySequence::SelectAll) ||
           key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
}

// H and M are tested without a modifier because eventFilter calls this only once Ctrl is known to
// be down; a plain letter typed in a field never gets here.
bool isApplicationKey(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Quit) || key.key() == Qt::Key_H || key.key() == Qt::Key_M;
}

} // namespace

// The window owns the popover, which also deletes itself after closing, so a caller that keeps the
// pointer should guard it. Focus comes last because a hidden widget cannot take it.
AppModalPopover* AppModalPopover::present(QWidget& anchor, int width, Client client)
{
    QWidget* window = anchor.window();
    if (!window)
        return nullptr;
    auto* popover = new AppModalPopover(*window, anchor, width, std::move(client));
    popover->show();
    popover->raise();
    popover->focusFirstControl();
    return popover;
}

AppModalPopover::AppModalPopover(QWidget& window, QWidget& anchor, int width, Client client)
    : QWidget(&window), m_window(window), m_anchor(&anchor), m_width(width),
      m_client(std::move(client)), m_previousFocus(QApplication::focusWidget())
{
    setAccessibleName(panelLabel);
    setGeometry(window.rect());
    m_backdrop = new ModalBackdrop(this);
    connect(static_cast<QAbstractButton*>(m_backdrop), &QAbstractButton::clicked, this,
            [this] { close(true); });
    // Only the width matters here, so the height is left unbounded; the real height is known once
    // the content exists, and place() asks for it.
    const QSizeF cardSize =
        AppModalPopoverGeometry::cardSize(window.size(), width, QWIDGETSIZE_MAX);
    m_content = m_client.content(int(cardSize.width()));
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_content);
    // Inside the scroll area, which would take Up and Down to scroll.
    PopoverKeys::install(*m_content);
    m_card = new AppPopoverSurface(int(cardSize.width()), 0, true, m_scroll, this);
    m_card->setFocusPolicy(Qt::StrongFocus);
    // A Tab stop of its own, and where the focus goes when the content has none.
    m_card->setAccessibleName(panelLabel);
    place();
    window.installEventFilter(this);
    // Installed on the application, the filter sees a key before the widget it is sent to,
    // whichever field inside the card has the focus.
    qApp->installEventFilter(this);
}

void AppModalPopover::focusFirstControl()
{
    // The content itself comes first, then its descendants in child order, which need not be the
    // Tab order.
    QList<QWidget*> candidates{m_content};
    candidates.append(m_content->findChildren<QWidget*>());
    for (QWidget* candidate : std::as_const(candidates))
        if (candidate->focusPolicy() & Qt::TabFocus) {
            candidate->setFocus(Qt::PopupFocusReason);
            return;
        }
    // The focus must land somewhere inside, because eventFilter handles keys only for the popover
    // and its descendants.
    m_card->setFocus(Qt::PopupFocusReason);
}

void AppModalPopover::place()
{
    const QSizeF size =
        AppModalPopoverGeometry::cardSize(m_window.size(), m_width, m_content->sizeHint().height());
    m_scroll->setFixedSize(size.toSize());
    m_card->adjustSize();
    // The anchor's rectangle is taken in window coordinates; an anchor already destroyed gives an
    // empty one.
    const QRect anchor =
        m_anchor ? QRect(m_anchor->mapTo(&m_window, QPoint(0, 0)), m_anchor->size()) : QRect();
    const QPointF origin = AppModalPopoverGeometry::origin(m_window.size(), anchor, size);
    const QMargins shadow = AppPopoverSurface::shadowMargins();
    // The origin is that of the visible card, while the widget also includes its shadow. With an
    // origin of 100, 80 and margins of 20, the widget moves to 80, 60.
    m_card->move(origin.toPoint() - QPoint(shadow.left(), shadow.top()));
    m_backdrop->setGeometry(rect());
}

void AppModalPopover::close(bool applying)
{
    // The client's callbacks or the focus change may lead back here; the flag makes any later call
    // return at once.
    if (std::exchange(m_isClosing, true))
        return;
    qApp->removeEventFilter(this);
    m_window.removeEventFilter(this);
    // Applied before closed runs, so the client already sees the new value there.
    if (applying && m_client.apply)
        m_client.apply();
    hide();
    // A guarded pointer, since the earlier focus widget may have been destroyed while the card was
    // open.
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    if (m_client.closed)
        m_client.closed();
    // Deferred because close() can run inside this object's event filter or the backdrop's clicked
    // signal, and both still need their objects when it returns.
    deleteLater();
}

bool AppModalPopover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Resize) {
        close(false);
        return false;
    }
    // Qt sends ShortcutOverride before it tries shortcuts; accepting it makes the key arrive as an
    // ordinary KeyPress instead. Both events therefore pass through here for one key.
    const bool isKey =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!isKey || !receiver || (receiver != this && !isAncestorOf(receiver)))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool press = event->type() == QEvent::KeyPress;
    if (key.key() == Qt::Key_Escape) {
        // Closing waits for the press: the override that comes first is only accepted, so that no
        // shortcut bound to Escape takes the key.
        if (press)
            close(false);
        event->accept();
        return true;
    }
    // Plain typing, Tab and the arrows go on to the focused widget.
    if (!(key.modifiers() & Qt::ControlModifier))
        return false;
    if (isFieldEditingKey(key)) {
        // The field takes it before any window shortcut does.
        event->accept();
        return false;
    }
    if (isApplicationKey(key)) {
        // Quitting, hiding and minimising still happen, without applying.
        close(false);
        return false;
    }
    if (key.key() == Qt::Key_W && press)
        close(false);
    // Ctrl+W and every other shortcut stop here: the window behind is modal-blocked.
    event->accept();
    return true;
}

void AppModalPopover::paintEvent(QPaintEvent*)
{
    // The dim is painted on the popover itself, so it lies beneath its children, the backdrop and
    // the card.
    QPainter painter(this);
    QColor dim = BrandColor::void_().resolve(this);
    dim.setAlphaF(0.25);
    painter.fillRect(rect(), dim);
}

} // namespace DesignSystem
