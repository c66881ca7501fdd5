/*
 * Builds the whole popover once, in the constructor, from a content value that is read there and
 * not kept, so later changes to the meeting do not reach an open popover. Texts, divider and
 * buttons go into one column, which is wrapped in the surface that fills the window. Clicks are
 * passed on as signals: nothing here opens a link or closes the popover, so both are up to the
 * receiver.
 */
#include "Timeline/Widgets/MeetingDetailsPopover.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

MeetingDetailsPopover::MeetingDetailsPopover(const MeetingDetailsContent& content,
                                             bool offersMoreDetails, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    auto* body = new QWidget;
    // The text column is what the surface leaves between its sides: 340 - 2 * 18 = 304. The same
    // 340 and 18 go to AppPopoverSurface below, so change them together.
    body->setFixedWidth(340 - 2 * 18);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto addText = [&](const QString& text, TextStyle style, QFont::Weight weight, bool secondary) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        label->setFont(textFont(style, weight));
        if (secondary)
            label->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(label);
    };
    addText(content.title, TextStyle::headline, QFont::DemiBold, false);
    addText(content.schedule, TextStyle::body, QFont::Normal, true);
    // An empty name gets no label at all, since an empty one would still take a row and its 12 of
    // spacing. The location follows the same rule.
    if (!content.calendarName.isEmpty())
        addText(content.calendarName, TextStyle::callout, QFont::Normal, false);
    if (!content.location.isEmpty())
        addText(content.location, TextStyle::callout, QFont::Normal, false);
    addText(content.participationText(), TextStyle::caption, QFont::Normal, true);
    column->addWidget(new Divider);
    m_join = new StyledButton(ButtonStyle::popoverAction);
    m_join->setText(QStringLiteral("Entrar na chamada"));
    m_join->setSymbol(QStringLiteral("video"), 13);
    m_join->setContentPadding(QMargins(8, 8, 8, 8));
    // Decided once, from the content given at construction.
    appDisabled(m_join, !content.canJoin(), MeetingDetailsContent::joinDisabledReason);
    connect(m_join, &QAbstractButton::clicked, this, &MeetingDetailsPopover::joinRequested);
    column->addWidget(m_join);
    if (offersMoreDetails) {
        auto* more = new StyledButton(ButtonStyle::popoverAction);
        more->setText(QStringLiteral("Mais detalhes"));
        connect(more, &QAbstractButton::clicked, this,
                &MeetingDetailsPopover::moreDetailsRequested);
        column->addWidget(more);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the surface to this layout makes it a child of the popover, which then deletes it.
    layout->addWidget(new AppPopoverSurface(340, 18, false, body));
}

#include "moc_MeetingDetailsPopover.cpp"
