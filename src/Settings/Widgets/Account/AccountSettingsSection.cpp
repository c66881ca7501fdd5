/*
 * Builds the account card of the settings and registers a factory for it. The card creates its
 * rows and buttons once; afterwards refresh() alone decides what they say, which are visible and
 * which can be pressed. It draws on two sources: the session, whose `changed` signal triggers it,
 * and the result of a forum account deletion, which the card keeps itself. Code that changes that
 * result must therefore call refresh() itself.
 */
#include "Settings/Widgets/Account/AccountSettingsSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionTexts.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include "Settings/Widgets/Account/AccountSignOut.h"
#include <QHBoxLayout>
#include <QLabel>

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DesignSystem;
using PhaseKind = AccountSessionPhase::Kind;

namespace {

// Shows one session's identity with the actions on it. The session is held by reference and must
// outlive the card.
class SessionSection final : public SettingsFormSection {
public:
    // The footer starts as a single space; refresh() writes the real text for the current phase.
    SessionSection(SettingsPageModel& page, AccountSession& session,
                   std::function<void()> presentSignIn)
        : SettingsFormSection(page, QStringLiteral("Sessão"), QStringLiteral(" ")),
          m_session(session), m_presentSignIn(std::move(presentSignIn))
    {
        auto* identity = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("Identidade"));
        label->setFont(textFont(TextStyle::body));
        identity->addWidget(label, 0, Qt::AlignTop);
        identity->addStretch(1);
        auto* values = new QVBoxLayout;
        values->setSpacing(2);
        m_title =
            new TintedLabel(QString(), textFont(TextStyle::body), SystemColor::primaryLabel());
        m_title->setAlignment(Qt::AlignRight);
        values->addWidget(m_title);
        m_subtitle =
            new TintedLabel(QString(), textFont(TextStyle::caption), SystemColor::secondaryLabel());
        m_subtitle->setWordWrap(true);
        m_subtitle->setAlignment(Qt::AlignRight);
        values->addWidget(m_subtitle);
        // With stretch 3 against the spacer's 1, the values get most of the spare width, so a long
        // subtitle has room before it wraps.
        identity->addLayout(values, 3);
        m_identityRow = addRowLayout(identity);

        // The relay text never changes, so its label is not kept. Only the row around it is, for
        // refresh() to show or hide.
        QLabel* relay = nullptr;
        m_relayRow = addValueRow(QStringLiteral("E-mail"), &relay)->parentWidget();
        relay->setText(QStringLiteral("Oculto pela Apple (relay)"));

        m_result =
            new TintedLabel(QString(), textFont(TextStyle::caption), SystemColor::secondaryLabel());
        m_result->setWordWrap(true);
        m_resultRow = addRowLayout(wrap(m_result));

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(10);
        // Created without a title because the wording depends on the phase; refresh() sets it
        // before the constructor ends.
        m_signOut = new AppActionButton(
            QString(),
            {.systemImage = QStringLiteral("rectangle.portrait.and.arrow.right"),
             .disabledReason = AccountSessionTexts::busyReason},
            [this] {
                // The callback drops the message of an earlier deletion, which would otherwise
                // stay on the card after the sign-out.
                AccountSignOut::request(window(), m_session, [this] {
                    m_deletionMessage.reset();
                    refresh();
                });
            });
        buttons->addWidget(m_signOut);
        // This only opens the confirmation; the deletion itself starts from the answer given
        // there.
        m_delete =
            new AppActionButton(QStringLiteral("Excluir conta do Fórum"),
                                {.systemImage = QStringLiteral("person.crop.circle.badge.xmark"),
                                 .variant = AppActionButtonVariant::destructive,
                                 .disabledReason = AccountSessionTexts::busyReason},
                                [this] { confirmDeletion(); });
        buttons->addWidget(m_delete);
        m_signIn = new AppActionButton(
            QStringLiteral("Iniciar sessão…"),
            {.systemImage = QStringLiteral("person.crop.circle.badge.checkmark"),
             .disabledReason = AccountSessionTexts::busyReason},
            [this] {
                // The old deletion result is cleared and the card redrawn before the sign-in is
                // presented, so the message does not linger during a new sign-in.
                m_deletionMessage.reset();
                refresh();
                m_presentSignIn();
            });
        buttons->addWidget(m_signIn);
        buttons->addStretch(1);
        addRowLayout(buttons);
        // With the card as context, Qt drops the connection when the card is destroyed, so a
        // longer-lived session does not call into a deleted widget.
        connect(&m_session, &AccountSession::changed, this, [this] { refresh(); });
        refresh();
    }

protected:
    void refresh() override
    {
        // One copy of the phase serves the whole refresh, so title, footer and buttons describe
        // the same moment.
        const AccountSessionPhase phase = m_session.phase();
        const bool signedIn = phase.kind() == PhaseKind::signedIn;
        const bool busy = m_session.isPerformingAction();
        m_title->setText(AccountSessionTexts::identityTitle(phase));
        m_subtitle->setText(AccountSessionTexts::identitySubtitle(phase));
        // Read back from the two labels, so this must come after both are set. Giving arg both
        // texts in one call replaces them in a single pass: a "%2" inside the title stays as it
        // is.
        m_identityRow->setAccessibleName(
            QStringLiteral("Identidade: %1. %2").arg(m_title->text(), m_subtitle->text()));
        // The order of the test matters: summary() is dereferenced only once the phase is known to
        // be signedIn.
        setRowVisible(m_relayRow, signedIn && phase.summary()->usesPrivateRelay);
        setRowVisible(m_resultRow, m_deletionMessage.has_value());
        m_result->setText(m_deletionMessage.value_or(QString()));
        footerLabel()->setText(
            AccountSessionTexts::settingsFooter(phase, m_session.signsInWithApple()));

        // Visibility follows the stored identity, not the sign-in, so an identity left without an
        // active session can still be removed. The title then speaks of removing it rather than of
        // ending a session.
        m_signOut->setVisible(m_session.hasLocalIdentity());
        m_signOut->setTitle(signedIn ? QStringLiteral("Encerrar sessão")
                                     : QStringLiteral("Remover identidade deste computador"));
        // The hint is the first that applies: busy, then a provisional identity, then signed in,
        // then an identity merely stored here. A provisional identity thus gets its own hint
        // whether signed in or not.
        m_signOut->setAvailability(
            !busy,
            busy ? std::optional(AccountSessionTexts::busyReason)
            : m_session.isUsingProvisionalIdentity()
                ? std::optional(AccountSessionTexts::provisionalSignOutHint(signedIn))
            : signedIn
                ? std::optional(QStringLiteral(
                      "Revoga a sessão do Fórum e remove a identidade deste computador. Tarefas, notas e atividade permanecem."))
                : std::optional(QStringLiteral(
                      "Remove a identidade guardada neste computador. A autorização da Apple continua em appleid.apple.com › Iniciar sessão com a Apple.")),
            AccountSessionTexts::busyReason);
        // Deletion needs a signed-in session and sign-in needs its absence, so these two buttons
        // never appear together; the sign-out button can stand beside either.
        m_delete->setVisible(signedIn);
        m_delete->setAvailability(!busy, std::nullopt, AccountSessionTexts::busyReason);
        m_signIn->setVisible(!signedIn);
        // While the phase is checking or authorizing nobody is signed in yet, so the button is
        // visible. It is disabled then, even if the session reports no action under way, to keep a
        // second sign-in from starting.
        const bool waiting =
            phase.kind() == PhaseKind::checking || phase.kind() == PhaseKind::authorizing;
        m_signIn->setAvailability(!busy && !waiting, std::nullopt, AccountSessionTexts::busyReason);
    }

private:
    // addRowLayout takes a layout, so a single widget needs one around it. The stretch gives the
    // widget the full row, which its wrapped text needs.
    static QLayout* wrap(QWidget* widget)
    {
        auto* layout = new QHBoxLayout;
        layout->addWidget(widget, 1);
        return layout;
    }

    // Asks first and returns at once: open() does not block, and the answer arrives through
    // buttonClicked. The box is therefore on the heap and deletes itself on closing, and being
    // window-modal it blocks only this window meanwhile.
    void confirmDeletion()
    {
        auto* confirm = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Excluir a conta do Fórum dos Pelmar?"),
            QStringLiteral(
                "Publicações e comentários viram registros de exclusão; totais de uso compartilhados, ideias privadas e contato do cadastro são apagados do banco ativo. Todas as sessões são revogadas e, quando o servidor tiver credenciais Apple, a autorização é revogada. Tarefas, notas e atividade deste computador não são afetadas."),
            QMessageBox::NoButton, window());
        // The pointer is kept because the handler recognises the choice by comparing buttons, not
        // by a result code.
        QPushButton* remove = confirm->addButton(QStringLiteral("Excluir conta do Fórum"),
                                                 QMessageBox::DestructiveRole);
        // As the only button with the reject role, this is also what Escape presses, so Escape
        // deletes nothing.
        confirm->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        confirm->setAttribute(Qt::WA_DeleteOnClose);
        confirm->setWindowModality(Qt::WindowModal);
        connect(confirm, &QMessageBox::buttonClicked, this,
                [this, remove](QAbstractButton* chosen) {
                    if (chosen != remove)
                        return;
                    // With the card as context, the continuation runs on the card's thread and is
                    // not run once the card has been destroyed.
                    m_session.deleteForumAccount().then(
                        this, [this](const AccountDeletionOutcome& outcome) {
                            // The message covers whatever outcome came back, and it shows the
                            // result row until a sign-out or a new sign-in clears it.
                            m_deletionMessage = AccountSessionTexts::deletionMessage(outcome);
                            refresh();
                        });
                });
        confirm->open();
    }

    AccountSession& m_session;
    std::function<void()> m_presentSignIn;
    // Empty until a deletion started from this card has ended. It lives only here, so a newly
    // built card starts without it.
    std::optional<QString> m_deletionMessage;
    // These pointers have no initial value: the constructor must create all of them before its
    // first refresh(), which uses them unchecked.
    TintedLabel* m_title;
    TintedLabel* m_subtitle;
    QWidget* m_identityRow;
    QWidget* m_relayRow;
    TintedLabel* m_result;
    QWidget* m_resultRow;
    AppActionButton* m_signOut;
    AppActionButton* m_delete;
    AppActionButton* m_signIn;
};

} // namespace

namespace AccountSettingsSection {

void addTo(SettingsSectionRegistry& registry, AccountSession& session,
           std::function<void()> presentSignIn)
{
    // The factory keeps a reference to the session but its own copy of presentSignIn, so the
    // session must live as long as the registry may build the section. Each call makes a new card
    // with another copy of the function.
    registry.add(SettingsSection::account, SettingsSectionOrder::accountSession,
                 [&session, presentSignIn](SettingsPageModel& page) {
                     return new SessionSection(page, session, presentSignIn);
                 });
}

} // namespace AccountSettingsSection
