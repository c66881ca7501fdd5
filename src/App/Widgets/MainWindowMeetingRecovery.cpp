/*
 * Shows a protected meeting attempt in two forms, a banner over the host and a recovery sheet,
 * both drawn from the one TimelineMeetingRecovery. Its changed signal leads to refresh(), which
 * reads the state anew, updates and places the banner, then closes or opens the sheet. Presses go
 * the other way, from the banner's button and the sheet's signals straight to the recovery. The
 * recovery is held by reference and must outlive this widget.
 */
#include "App/Widgets/MainWindowMeetingRecovery.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Timeline/Widgets/Creation/TimelineMeetingRecoveryView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>

using namespace DesignSystem;

namespace {

// Compares the five values the sheet is built from, so refresh() can tell whether an open sheet is
// still current. A value added to the sheet has to be compared here too, or a change of it alone
// would leave the old sheet up.
bool sameInputs(const TimelineMeetingRecovery::SheetInputs& a,
                const TimelineMeetingRecovery::SheetInputs& b)
{
    return a.draft == b.draft && a.failureMessage == b.failureMessage &&
           a.destinationTitle == b.destinationTitle && a.isConfirmed == b.isConfirmed &&
           a.canRetry == b.canRetry;
}

} // namespace

MainWindowMeetingRecovery::MainWindowMeetingRecovery(TimelineMeetingRecovery& recovery,
                                                     QWidget* host)
    : QWidget(host), m_recovery(recovery)
{
    setMinimumHeight(44);
    connect(&m_recovery, &TimelineMeetingRecovery::changed, this,
            &MainWindowMeetingRecovery::refresh);
    // The signal tells only of later changes; this call shows an attempt that is already waiting.
    refresh();
}

// The banner's row, made when it first shows: hidden, its labels would still be laid out for
// the window's first frame.
void MainWindowMeetingRecovery::buildBanner()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(12);
    row->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                   SemanticColor::warning(), 14));
    auto* title = new QLabel(QStringLiteral("Tentativa de reunião protegida"));
    title->setFont(textFont(TextStyle::callout, QFont::DemiBold));
    row->addWidget(title);
    m_message = new QLabel;
    m_message->setFont(textFont(TextStyle::caption));
    m_message->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_message, 1);
    // Made without a title, since refresh() sets the title and visibility in the same pass that
    // builds the banner.
    m_button = new AppActionButton(QString(),
                                   {.systemImage = QStringLiteral("arrow.counterclockwise"),
                                    .variant = AppActionButtonVariant::quiet},
                                   [this] { m_recovery.pressBannerButton(); });
    row->addWidget(m_button);
}

TimelineMeetingRecoveryView* MainWindowMeetingRecovery::sheet() const
{
    return m_sheet;
}

// A hidden banner is placed when it shows: its size asks for its fonts.
void MainWindowMeetingRecovery::place()
{
    if (isHidden())
        return;
    // Nothing here watches the host's size, so a resize of the host needs another call of place().
    QWidget* host = parentWidget();
    const int height = std::max(44, sizeHint().height());
    // Leaves 16 on either side: a host 800 wide gives 768, and one narrower than 32 gives 0
    // instead of a negative width.
    setGeometry(16, 10, std::max(0, host->width() - 32), height);
    raise();
}

void MainWindowMeetingRecovery::refresh()
{
    const bool shown = m_recovery.isBannerShown();
    // m_message doubles as the sign that the row exists, so it is built once at most.
    if (shown && !m_message)
        buildBanner();
    // Comes before place(), which does nothing while the banner is hidden.
    setVisible(shown);
    if (m_message) {
        m_message->setText(m_recovery.bannerMessage());
        const auto button = m_recovery.bannerButton();
        m_button->setVisible(button != TimelineMeetingRecovery::BannerButton::none);
        m_button->setText(button == TimelineMeetingRecovery::BannerButton::resume
                              ? QStringLiteral("Retomar tentativa")
                              : QStringLiteral("Retomar nesta janela"));
    }
    place();

    const bool presented = m_recovery.isSheetPresented();
    const auto inputs = m_recovery.sheetInputs();
    // An open sheet is not updated in place: it is replaced when its inputs differ, and left alone
    // when they are equal.
    if (m_sheet && (!presented || !m_sheetInputs || !sameInputs(*m_sheetInputs, inputs))) {
        m_sheet->hide();
        // Deletion waits for the event loop, because this can run inside a signal the sheet itself
        // is emitting.
        m_sheet->deleteLater();
        // Cleared by hand, as the QPointer would keep pointing at the old sheet until the deferred
        // deletion and no new one would open below.
        m_sheet = nullptr;
    }
    if (!presented || m_sheet)
        return;
    m_sheetInputs = inputs;
    auto* sheet = new TimelineMeetingRecoveryView({inputs.draft, inputs.failureMessage,
                                                   inputs.destinationTitle, inputs.isConfirmed,
                                                   inputs.canRetry},
                                                  QTimeZone::systemTimeZone(), window());
    connect(sheet, &TimelineMeetingRecoveryView::repairConnectionRequested, &m_recovery,
            &TimelineMeetingRecovery::repairConnection);
    connect(sheet, &TimelineMeetingRecoveryView::retryRequested, &m_recovery,
            &TimelineMeetingRecovery::retry);
    connect(sheet, &TimelineMeetingRecoveryView::acknowledgeRequested, &m_recovery,
            &TimelineMeetingRecovery::acknowledge);
    connect(sheet, &TimelineMeetingRecoveryView::discardRequested, &m_recovery,
            &TimelineMeetingRecovery::discard);
    // Stored before open(), so a refresh() reached while it opens finds it and makes no second
    // sheet.
    m_sheet = sheet;
    sheet->open();
}

void MainWindowMeetingRecovery::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // The half-pixel inset keeps the 1-wide border, which is centred on the outline, inside the
    // widget.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(outline, palette().color(QPalette::Window));
    QColor border = SemanticColor::warning().resolve(this);
    border.setAlphaF(0.45f);
    painter.setPen(QPen(border, 1));
    painter.drawPath(outline);
}
