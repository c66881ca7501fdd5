/*
 * Builds the sheet that reports a single meeting attempt, either confirmed by the calendar or
 * still unresolved, and offers the actions that fit that state. The constructor lays everything
 * out once from its inputs, and nothing is refreshed afterwards. The buttons change no state here:
 * they emit signals, and discarding first passes through a confirmation box. Escape and close
 * requests are swallowed, so the code that listens to the signals has to take the sheet down.
 */
#include "Timeline/Widgets/Creation/TimelineMeetingRecoveryView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Model/Common/DateFormatting.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The label is created without a parent; it gets one when the layout holding it is attached to a
// widget. Wrapping makes its height depend on its width, which the sheet's final sizing relies on.
QLabel* recoveryText(const QString& text, TextStyle style, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setFont(textFont(style, weight));
    label->setWordWrap(true);
    return label;
}

void addRecoveryRow(QVBoxLayout* rows, const QString& label, const QString& value)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* name = recoveryText(label, TextStyle::caption, QFont::DemiBold);
    name->setForegroundRole(QPalette::PlaceholderText);
    // A fixed name column lines up the values of all rows. It also caps the label's maximum width
    // at 80, so the constructor's closing loop leaves it alone.
    name->setFixedWidth(80);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* shown = recoveryText(value, TextStyle::callout);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(name, 0, Qt::AlignTop);
    row->addWidget(shown, 1);
    rows->addLayout(row);
}

} // namespace

// Both ends carry their own date and are formatted in the same zone, so a meeting that crosses
// midnight reads correctly; one within a single day shows its date twice.
QString TimelineMeetingRecoveryView::intervalLabel(const TimelineInterval& interval,
                                                   const QTimeZone& zone)
{
    return formattedPTBR(interval.start, DateStyle::abbreviated, TimeStyle::shortened, zone) +
           QStringLiteral(" – ") +
           formattedPTBR(interval.end, DateStyle::abbreviated, TimeStyle::shortened, zone);
}

TimelineMeetingRecoveryView::TimelineMeetingRecoveryView(const Inputs& inputs,
                                                         const QTimeZone& zone, QWidget* parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(
        new SymbolLabel(QStringLiteral("calendar.badge.clock"), BrandAccent::color(), 22), 0,
        Qt::AlignTop);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(recoveryText(inputs.isConfirmed
                                        ? QStringLiteral("Reunião confirmada")
                                        : QStringLiteral("Tentativa de reunião pendente"),
                                    TextStyle::title3, QFont::DemiBold));
    auto* subtitle = recoveryText(
        inputs.isConfirmed
            ? QStringLiteral(
                  "O calendário confirmou esta reunião. A identidade continua protegida até você concluir.")
            : QStringLiteral(
                  "O resultado remoto não pôde ser confirmado. Para evitar evento ou convites duplicados, a tentativa mantém a mesma identidade."),
        TextStyle::callout);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    heading->addWidget(subtitle);
    header->addLayout(heading, 1);
    layout->addLayout(header);

    // Without a readable draft there are no details to list, so a warning replaces the box. The
    // same condition also withholds the retry button below.
    if (!inputs.draft) {
        auto* unreadable = recoveryText(
            QStringLiteral(
                "Os detalhes locais desta tentativa ficaram ilegíveis. Confira o calendário remoto antes de remover a proteção e iniciar outra reunião."),
            TextStyle::callout);
        unreadable->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(unreadable);
    } else {
        auto* box = new QGroupBox;
        auto* rows = new QVBoxLayout(box);
        rows->setSpacing(8);
        const TimelineMeetingDraft& draft = *inputs.draft;
        addRecoveryRow(rows, QStringLiteral("Reunião"), draft.title);
        addRecoveryRow(rows, QStringLiteral("Horário"), intervalLabel(draft.interval, zone));
        addRecoveryRow(rows, QStringLiteral("Destino"), inputs.destinationTitle);
        // These rows appear only when they have text. An empty guest list joins to an empty
        // string, so a draft with two guests, no place and no link gives four rows: the three
        // fixed ones and the guests.
        const std::pair<QString, QString> optional[] = {
            {QStringLiteral("Convidados"), draft.guestEmails.join(QStringLiteral(", "))},
            {QStringLiteral("Local"), draft.location},
            {QStringLiteral("Link"), draft.meetingLink}};
        for (const auto& [label, value] : optional)
            if (!value.isEmpty())
                addRecoveryRow(rows, label, value);
        layout->addWidget(box);
    }

    // The message is shown in both states despite its name; only its colour tells success from
    // warning. That colour is resolved once, here.
    auto* status = recoveryText(inputs.failureMessage, TextStyle::callout);
    QPalette statusPalette = status->palette();
    statusPalette.setColor(
        QPalette::WindowText,
        (inputs.isConfirmed ? SemanticColor::success() : SemanticColor::warning()).resolve(this));
    status->setPalette(statusPalette);
    layout->addWidget(status);

    auto* buttons = new QHBoxLayout;
    if (inputs.isConfirmed) {
        buttons->addStretch();
        buttons->addWidget(new AppActionButton(QStringLiteral("Concluir"),
                                               {.systemImage = QStringLiteral("checkmark"),
                                                .variant = AppActionButtonVariant::primary},
                                               [this] { emit acknowledgeRequested(); }));
    } else {
        auto* discard = new QPushButton(QStringLiteral("Descartar tentativa…"));
        discard->setFlat(true);
        // Goes through the confirmation instead of emitting discardRequested directly.
        connect(discard, &QPushButton::clicked, this, &TimelineMeetingRecoveryView::confirmDiscard);
        auto* repair = new QPushButton(QStringLiteral("Revisar conexão"));
        repair->setFlat(true);
        connect(repair, &QPushButton::clicked, this,
                &TimelineMeetingRecoveryView::repairConnectionRequested);
        buttons->addWidget(discard);
        buttons->addWidget(repair);
        buttons->addStretch();
        // Retrying needs both the draft and permission: with canRetry true but no draft, only the
        // discard and repair buttons appear.
        if (inputs.draft && inputs.canRetry)
            buttons->addWidget(
                new AppActionButton(QStringLiteral("Tentar novamente"),
                                    {.systemImage = QStringLiteral("arrow.triangle.2.circlepath"),
                                     .variant = AppActionButtonVariant::primary},
                                    [this] { emit retryRequested(); }));
    }
    // The rows must be attached before the loop below, since findChildren sees only labels that
    // already belong to the sheet. A minimum width of 1 keeps a wrapped label from demanding more
    // room than the fixed width leaves it: 520 less two margins of 22, or 476.
    layout->addLayout(buttons);
    // As tall as its wrapped texts need at the fixed width.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->wordWrap() && label->maximumWidth() == QWIDGETSIZE_MAX)
            label->setMinimumWidth(1);
    setFixedWidth(520);
    setFixedHeight(layout->totalHeightForWidth(520));
}

// Returns as soon as the box is open; the answer arrives later through its finished signal.
void TimelineMeetingRecoveryView::confirmDiscard()
{
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Descartar tentativa pendente?"),
        QStringLiteral("Descartar tentativa pendente?"), QMessageBox::NoButton, this);
    box->setInformativeText(QStringLiteral(
        "A reunião ou os convites podem já existir no calendário remoto. Descartar libera uma nova criação, mas não apaga nem confirma esse possível evento."));
    QPushButton* discard =
        box->addButton(QStringLiteral("Descartar mesmo assim"), QMessageBox::DestructiveRole);
    // As the only button with the reject role, this is also what Escape picks, so dismissing the
    // box keeps the attempt.
    box->addButton(QStringLiteral("Continuar protegendo a tentativa"), QMessageBox::RejectRole);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_discardConfirmation = box;
    // With custom buttons the result code of finished is not meaningful, so the clicked button is
    // compared instead. The member is cleared first, so it is already null when listeners receive
    // discardRequested.
    connect(box, &QMessageBox::finished, this, [this, box, discard] {
        m_discardConfirmation = nullptr;
        if (box->clickedButton() == discard)
            emit discardRequested();
    });
    box->open();
}

// QDialog routes Escape here, and the empty body keeps the sheet open.
void TimelineMeetingRecoveryView::reject()
{
    // Only the sheet's buttons end it.
}

void TimelineMeetingRecoveryView::closeEvent(QCloseEvent* event)
{
    // An ignored close event leaves the sheet visible, which covers close requests that do not
    // pass through reject.
    event->ignore();
}

#include "moc_TimelineMeetingRecoveryView.cpp"
