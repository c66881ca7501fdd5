#include "Calendar/Widgets/CalendarEventDetailView.h"

#include "Calendar/Widgets/MeetingNotesSheet.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Timeline/Widgets/MeetingLinkConfirmation.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

StyledButton* linkButton(const QString& title, const QString& symbol, ButtonStyle style)
{
    auto* button = new StyledButton(style);
    button->setText(title);
    button->setSymbol(symbol, 13);
    button->setForeground(BrandColor::dawn());
    button->setContentPadding(QMargins(8, 4, 8, 4));
    button->setAccessibleName(title);
    return button;
}

QWidget* header(const CalendarEventDetailContent& content)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    titleRow->addWidget(
        new SymbolLabel(QStringLiteral("calendar.badge.clock"), SystemColor::primaryLabel(), 16), 0,
        Qt::AlignTop);
    auto* title = new QLabel(content.title());
    QFont font = textFont(TextStyle::headline, QFont::DemiBold);
    font.setStrikeOut(content.isStruckThrough());
    title->setFont(font);
    title->setWordWrap(true);
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);
    auto* caption = new QLabel(content.caption());
    caption->setFont(textFont(TextStyle::caption));
    caption->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(caption);
    return box;
}

QWidget* details(const CalendarEventDetailContent& content)
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = 0;
    for (const CalendarEventDetailContent::Row& item : content.rows()) {
        auto* label = new QLabel(item.label);
        label->setFont(textFont(TextStyle::callout, QFont::DemiBold));
        label->setForegroundRole(QPalette::PlaceholderText);
        auto* value = new QLabel(item.value);
        value->setFont(textFont(TextStyle::callout));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAccessibleName(item.label + QStringLiteral(": ") + item.value);
        label->setBuddy(value);
        grid->addWidget(label, row, 0, Qt::AlignTop | Qt::AlignLeft);
        grid->addWidget(value, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

} // namespace

CalendarEventDetailView::CalendarEventDetailView(const CalendarEventDetailContent& content,
                                                 std::function<void()> requestTaskReview,
                                                 MeetingNotesModel::Services notes, QWidget* parent)
    : QWidget(parent), m_content(content), m_notesServices(std::move(notes))
{
    openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    setAccessibleName(QStringLiteral("Detalhes do evento"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);
    column->addWidget(header(content));
    column->addWidget(new Divider);
    column->addWidget(details(content));

    if (content.hasLinks()) {
        auto* box = new QGroupBox(QStringLiteral("Links"));
        box->setAccessibleName(QStringLiteral("Links"));
        auto* links = new QVBoxLayout(box);
        links->setSpacing(8);
        if (content.joinURL()) {
            m_join = linkButton(QStringLiteral("Entrar na chamada"), QStringLiteral("video"),
                                ButtonStyle::modernHover);
            connect(m_join, &QAbstractButton::clicked, this, &CalendarEventDetailView::confirmJoin);
            links->addWidget(m_join, 0, Qt::AlignLeft);
        }
        if (content.eventURL()) {
            m_openEvent = linkButton(QStringLiteral("Abrir evento"), QStringLiteral("link"),
                                     ButtonStyle::content);
            appDisabled(m_openEvent, content.isOpenEventDisabled(),
                        CalendarEventDetailContent::isolatedLinkReason);
            if (content.isOpenEventDisabled())
                m_openEvent->setForeground(SystemColor::tertiaryLabel());
            connect(m_openEvent, &QAbstractButton::clicked, this,
                    &CalendarEventDetailView::openEvent);
            links->addWidget(m_openEvent, 0, Qt::AlignLeft);
        }
        if (content.offersNotes()) {
            m_notes = linkButton(QStringLiteral("Notas do Gemini"), QStringLiteral("doc.text"),
                                 ButtonStyle::modernHover);
            connect(m_notes, &QAbstractButton::clicked, this, &CalendarEventDetailView::showNotes);
            links->addWidget(m_notes, 0, Qt::AlignLeft);
        }
        column->addWidget(box);
    }
    column->addStretch(1);
    m_createTask = new AppActionButton(
        QStringLiteral("Criar tarefa"),
        {.systemImage = QStringLiteral("plus"), .variant = AppActionButtonVariant::primary},
        std::move(requestTaskReview));
    column->addWidget(m_createTask, 0, Qt::AlignLeft);
}

void CalendarEventDetailView::confirmJoin()
{
    if (m_confirmation)
        return;
    m_confirmation = new MeetingLinkConfirmation(
        {m_content.event().title, m_content.event().meetLink, m_content.isOpenEventDisabled()},
        this);
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->setAccessibleName(MeetingLinkConfirmationContent::heading);
    m_confirmation->open();
}

void CalendarEventDetailView::showNotes()
{
    if (m_notesSheet)
        return;
    m_notesSheet = new MeetingNotesSheet(m_content.event(), m_notesServices, this);
    m_notesSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_notesSheet->open();
}

void CalendarEventDetailView::openEvent()
{
    // The isolation is read again when the click lands.
    if (m_content.isOpenEventDisabled())
        return;
    if (const std::optional<QUrl> url = m_content.eventURL())
        openURL(*url);
}
