/*
 * Builds the widgets of one message once, in the constructor, and from then on only updates them.
 * Parts that depend on the message, such as the reply editor or the calendar button, are created
 * only when it calls for them; their pointers stay null otherwise. Fetching the body, sending a
 * reply and unsubscribing go to the model, whose changed signal runs refresh(), which writes
 * texts, titles and availability back into the widgets. Typed replies and the end of a toast
 * travel the other way, from widget to model, so refresh() compares before it writes to keep the
 * two sides from feeding each other.
 */
#include "Inbox/Widgets/EmailDetailView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/ReadingTextView.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/EmailDetailModel.h"
#include "Inbox/InboxPresentation.h"
#include "Inbox/Widgets/InboxBadges.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// Word wrap lets a long subject or address break instead of forcing the column wider. Callers that
// need a single line turn it off again.
QLabel* textLabel(const QString& text, TextStyle style, QWidget* parent,
                  QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text, parent);
    label->setFont(textFont(style, weight));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Starts empty, for refresh() to fill and show. The placeholder role, rather than a fixed colour,
// keeps the muted tone in step with the palette.
QLabel* captionLabel(QWidget* parent)
{
    QLabel* label = textLabel({}, TextStyle::caption, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// An enabled control yields nullopt even if its disabledReason still holds text, so a stale reason
// is not passed on.
std::optional<QString> reasonOf(const EmailDetailModel::Control& control)
{
    return control.enabled ? std::nullopt : std::optional(control.disabledReason);
}

} // namespace

// The view keeps a reference to the model, not a copy, so the model must outlive it.
EmailDetailView::EmailDetailView(EmailDetailModel& model, std::function<void()> requestTaskReview,
                                 QWidget* parent)
    : QWidget(parent), m_model(model)
{
    const InboxMessage& message = model.message();
    setAccessibleName(QStringLiteral("E-mail: ") + model.subject());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);

    auto* senderRow = new QHBoxLayout;
    senderRow->setSpacing(6);
    senderRow->addWidget(
        new SymbolLabel(QStringLiteral("envelope"), SystemColor::primaryLabel(), 14, this));
    senderRow->addWidget(textLabel(model.senderName(), TextStyle::headline, this, QFont::DemiBold),
                         1);
    layout->addLayout(senderRow);
    QLabel* subject = textLabel(model.subject(), TextStyle::title3, this, QFont::DemiBold);
    subject->setAccessibleName(model.subject());
    layout->addWidget(subject);
    layout->addWidget(new Divider(0, this));

    auto* facts = new QFormLayout;
    facts->setLabelAlignment(Qt::AlignLeft);
    facts->setHorizontalSpacing(12);
    facts->setVerticalSpacing(4);
    // Adds one row and puts the caption into the value's accessible name as well: "Conta" with the
    // value "Gmail" becomes "Conta: Gmail", which makes sense even when the value is reached on
    // its own.
    const auto fact = [&](const QString& name, const QString& value) {
        QLabel* label = textLabel(name, TextStyle::callout, this, QFont::DemiBold);
        label->setForegroundRole(QPalette::PlaceholderText);
        QLabel* shown = textLabel(value, TextStyle::callout, this);
        shown->setAccessibleName(name + QStringLiteral(": ") + value);
        facts->addRow(label, shown);
    };
    fact(QStringLiteral("De"), message.from);
    fact(QStringLiteral("Conta"), model.accountText());
    // A message without a date gets no row, rather than a caption with nothing beside it.
    if (!message.date.isEmpty())
        fact(QStringLiteral("Data"), message.date);
    layout->addLayout(facts);
    auto* markStrip = new QWidget(this);
    auto* marks = new FlowLayout(10, markStrip);
    marks->setContentsMargins(0, 0, 0, 0);
    if (message.unread) {
        // The brand colour marks the symbol; the text keeps the label colour, which reads on
        // both appearances.
        marks->addWidget(new SymbolLabel(QStringLiteral("envelope"), BrandColor::dawn(), 12, this));
        QLabel* unread = textLabel(QStringLiteral("Não lido"), TextStyle::caption, this);
        // A wrapping label may report a size hint narrower than its text. Here the flow layout
        // does the wrapping, between whole items.
        unread->setWordWrap(false);
        marks->addWidget(unread);
    }
    marks->addWidget(new InboxBadgeLabel(model.category(), this));
    if (message.unsubscribePlan.method) {
        QLabel* method =
            textLabel(QStringLiteral("Método de cancelamento informado"), TextStyle::caption, this);
        method->setForegroundRole(QPalette::PlaceholderText);
        method->setWordWrap(false);
        marks->addWidget(method);
    }
    layout->addWidget(markStrip);

    auto* contentBox = new QGroupBox(QStringLiteral("Conteúdo"), this);
    auto* contentLayout = new QVBoxLayout(contentBox);
    m_content = new ReadingTextView(QStringLiteral("Corpo do e-mail"), textFont(TextStyle::callout),
                                    contentBox);
    m_content->setMinimumHeight(160);
    contentLayout->addWidget(m_content);
    // Stretch 1 hands the column's spare height to the content, while the other parts keep their
    // own.
    layout->addWidget(contentBox, 1);
    m_bodyMessage = captionLabel(this);
    layout->addWidget(m_bodyMessage);

    // Otherwise m_reply, m_replyMessage and m_send stay null, which refresh() tests for. The send
    // button below repeats this condition, so editor and button exist together or not at all.
    if (message.canReply()) {
        auto* replyBox = new QGroupBox(QStringLiteral("Resposta"), this);
        auto* replyLayout = new QVBoxLayout(replyBox);
        m_reply = new QPlainTextEdit(replyBox);
        m_reply->setMinimumHeight(150);
        m_reply->setFont(textFont(TextStyle::body));
        m_reply->setAccessibleName(QStringLiteral("Resposta"));
        // Tab moves on to the next control instead of typing a tab, so the keyboard is not trapped
        // in the editor.
        m_reply->setTabChangesFocus(true);
        // This also fires when refresh() sets the text; the model then receives the text it
        // already holds.
        connect(m_reply, &QPlainTextEdit::textChanged, this,
                [this] { m_model.setReplyText(m_reply->toPlainText()); });
        replyLayout->addWidget(m_reply);
        m_replyMessage = captionLabel(replyBox);
        replyLayout->addWidget(m_replyMessage);
        layout->addWidget(replyBox);
    }

    // The actions wrap in a narrow column.
    auto* actionStrip = new QWidget(this);
    auto* actions = new FlowLayout(8, actionStrip);
    actions->setContentsMargins(0, 0, 0, 0);
    const auto open = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // The URL is copied into the lambda, because link ends with this block while the click comes
    // later.
    if (const std::optional<QUrl> link = model.providerLink()) {
        m_link = new AppActionButton(
            model.providerLinkLabel(),
            {.systemImage = QStringLiteral("link"), .variant = AppActionButtonVariant::quiet},
            [open, url = *link] { open(url); }, this);
        actions->addWidget(m_link);
    }
    // Made for every message, unlike the link and event buttons; refresh() takes its availability
    // from unsubscribeControl(). A click only opens the confirmation.
    m_unsubscribe = new AppActionButton(
        model.unsubscribeLabel(),
        {.systemImage = QStringLiteral("minus.circle"),
         .variant = AppActionButtonVariant::quiet,
         .accessibilityHint = model.unsubscribeHint()},
        [this] { confirmUnsubscribe(); }, this);
    actions->addWidget(m_unsubscribe);
    if (message.calendarDraftURL) {
        m_event = new AppActionButton(
            QStringLiteral("Criar evento"),
            {.systemImage = QStringLiteral("calendar.badge.clock"),
             .variant = AppActionButtonVariant::quiet,
             .accessibilityHint =
                 QStringLiteral("Abre o Google Calendar com um rascunho deste e-mail")},
            [open, url = *message.calendarDraftURL] { open(url); }, this);
        actions->addWidget(m_event);
    }
    m_body = new AppActionButton(
        model.bodyLabel(), {.systemImage = QStringLiteral("envelope")},
        [this] { m_model.loadBody(); }, this);
    actions->addWidget(m_body);
    if (message.canReply()) {
        m_send = new AppActionButton(
            model.replyLabel(), {.systemImage = QStringLiteral("envelope")},
            [this] { m_model.sendReply(); }, this);
        actions->addWidget(m_send);
    }
    // The callback is moved because this is its single use. No member points to the button, since
    // refresh() has nothing to change on it.
    actions->addWidget(new AppActionButton(
        QStringLiteral("Criar tarefa"),
        {.systemImage = QStringLiteral("plus"), .variant = AppActionButtonVariant::primary},
        std::move(requestTaskReview), this));
    layout->addWidget(actionStrip);

    m_toast = new ToastMessage(this);
    toast(this, m_toast, AppToastTone::info, InboxPresentation::toastDurationMs);
    // Once the toast has no text, the model's message is cleared too. Otherwise the next refresh()
    // would find a message in the model and none in the toast, and show the same one again.
    connect(m_toast, &ToastMessage::messageChanged, this, [this] {
        if (!m_toast->hasMessage())
            m_model.clearUnsubscribeMessage();
    });
    // This comes last because refresh() uses m_content, m_bodyMessage, m_unsubscribe, m_body and
    // m_toast without a null check, and they have no value before they are built. The direct call
    // shows the first state without waiting for a signal.
    connect(&m_model, &EmailDetailModel::changed, this, &EmailDetailView::refresh);
    refresh();
}

void EmailDetailView::refresh()
{
    const QString content = m_model.content();
    // Unchanged content is left alone, so a change elsewhere in the model does not reload the text
    // being read.
    if (m_content->toPlainText() != content)
        m_content->setPlainText(content);
    m_bodyMessage->setText(m_model.bodyMessage().value_or(QString()));
    m_bodyMessage->setVisible(m_model.bodyMessage().has_value());
    // Typing reaches the model first, so a refresh normally finds both texts equal. Setting the
    // text regardless would send the cursor back to the start and drop the undo history.
    if (m_reply && m_reply->toPlainText() != m_model.replyText())
        m_reply->setPlainText(m_model.replyText());
    if (m_replyMessage) {
        m_replyMessage->setText(m_model.replyMessage().value_or(QString()));
        m_replyMessage->setVisible(m_model.replyMessage().has_value());
    }
    const EmailDetailModel::Control link = m_model.linkControl();
    if (m_link)
        m_link->setAvailability(link.enabled, std::nullopt, reasonOf(link));
    // The calendar button follows the link's control, so both become unavailable together and give
    // the same reason.
    if (m_event)
        m_event->setAvailability(
            link.enabled, QStringLiteral("Abre o Google Calendar com um rascunho deste e-mail"),
            reasonOf(link));
    const EmailDetailModel::Control unsubscribe = m_model.unsubscribeControl();
    m_unsubscribe->setTitle(m_model.unsubscribeLabel());
    m_unsubscribe->setAvailability(unsubscribe.enabled, m_model.unsubscribeHint(),
                                   reasonOf(unsubscribe));
    const EmailDetailModel::Control body = m_model.bodyControl();
    m_body->setTitle(m_model.bodyLabel());
    m_body->setAvailability(body.enabled, std::nullopt, reasonOf(body));
    if (m_send) {
        const EmailDetailModel::Control send = m_model.replyControl();
        m_send->setTitle(m_model.replyLabel());
        m_send->setAvailability(send.enabled, std::nullopt, reasonOf(send));
    }
    // Without a message in the model the toast is not touched, and a message already on display is
    // not set a second time.
    if (m_model.unsubscribeMessage() && m_toast->message() != m_model.unsubscribeMessage())
        m_toast->setMessage(m_model.unsubscribeMessage());
}

void EmailDetailView::confirmUnsubscribe()
{
    // open() below does not block, so this can be called again while a box is up. The pointer
    // stays set until that box is deleted.
    if (m_confirmation)
        return;
    const InboxPresentation::UnsubscribeConfirmation confirmation =
        InboxPresentation::unsubscribeConfirmation(m_model.message().unsubscribePlan.method);
    // The title is used twice, for the window and as the main text; the longer message goes below
    // it as informative text.
    m_confirmation = new QMessageBox(QMessageBox::Question, confirmation.title, confirmation.title,
                                     QMessageBox::NoButton, this);
    m_confirmation->setInformativeText(confirmation.message);
    QPushButton* cancel =
        m_confirmation->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // An empty label leaves a box with Cancel alone, which explains but offers nothing to confirm.
    if (!confirmation.confirmLabel.isEmpty()) {
        QPushButton* confirm =
            m_confirmation->addButton(confirmation.confirmLabel, QMessageBox::DestructiveRole);
        confirm->setEnabled(!m_model.isIsolated());
        connect(confirm, &QPushButton::clicked, this, [this] { m_model.performUnsubscribe(); });
    }
    // Return chooses Cancel, so unsubscribing takes a deliberate step to the other button.
    m_confirmation->setDefaultButton(cancel);
    // Deletion on close also resets the QPointer to null, which is what lets the next call open a
    // new box.
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->open();
}
