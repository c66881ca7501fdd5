/*
 * Builds a window-modal sign-in dialog once, with every section it can ever show, and from then on
 * only switches visibility, texts and availability. The constructor creates the widgets and
 * finishes with refresh(), which runs again on each changed signal of the session and on each edit
 * of the name field. Button handlers start work on the session and don't redraw the phase sections
 * themselves; the result comes back through that signal. The session holds the phase, the busy
 * flag and the action message, so the dialog keeps no copy that could drift. Each refresh ends in
 * fitHeight(), because the visible sections decide the height.
 */
#include "Settings/Widgets/Account/AccountSignInView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/BrandImageView.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionTexts.h"
#include "Platform/Core/Result.h"
#include "Settings/Widgets/Account/AccountSignOut.h"
#include "Settings/Widgets/Account/SignInWithAppleButton.h"
#include "Settings/Widgets/LegalDocumentSheet.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace DesignSystem;
using PhaseKind = AccountSessionPhase::Kind;

namespace {

// Word wrap makes the label's height depend on its width, which is what fitHeight() measures.
// Texts passed in empty are filled later by refresh().
TintedLabel* wrapped(const QString& text, TextStyle style, const AdaptiveColor& color)
{
    auto* label = new TintedLabel(text, textFont(style), color);
    label->setWordWrap(true);
    return label;
}

// The info tone leaves the switch and shares the final return, so a value outside the named cases
// also gets the info colour.
const AdaptiveColor& toneColor(AccountSessionTexts::Tone tone)
{
    switch (tone) {
    case AccountSessionTexts::Tone::danger:
        return SemanticColor::danger();
    case AccountSessionTexts::Tone::warning:
        return SemanticColor::warning();
    case AccountSessionTexts::Tone::info:
        break;
    }
    return SemanticColor::info();
}

// Translates the role named by the session texts into the design system's role of the same name.
// Standard is also the fallback for a value outside the cases.
AppCardRole cardRole(AccountSessionTexts::CardRole role)
{
    switch (role) {
    case AccountSessionTexts::CardRole::accent:
        return AppCardRole::accent;
    case AccountSessionTexts::CardRole::warning:
        return AppCardRole::warning;
    case AccountSessionTexts::CardRole::standard:
        break;
    }
    return AppCardRole::standard;
}

// A card of the state section: inset 16 px, one accessible group.
AppCardSurface* card(AppCardRole role, QLayout* content, bool animatesHover = false)
{
    // Widgets already added to the layout have no parent until setLayout() hands them to this
    // inner widget, so callers may fill a free-standing layout first and wrap it here afterwards.
    auto* inner = new QWidget;
    inner->setLayout(content);
    content->setContentsMargins(16, 16, 16, 16);
    AppCardState state;
    // The surface itself isn't a control; what can be clicked are the buttons inside it.
    state.isInteractive = false;
    state.animatesHover = animatesHover;
    state.cornerRadius = 12;
    return new AppCardSurface(role, state, inner);
}

// The headline of a card: its symbol and title, tinted.
QWidget* headline(const QString& systemImage, TintedLabel* title, const AdaptiveColor& tint,
                  SymbolLabel** symbol = nullptr)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The tint reaches only the glyph. The title arrives with its own colour, so a caller that
    // wants both alike must set both, as refresh() does for the notice card.
    auto* glyph = new SymbolLabel(systemImage, tint, 16);
    layout->addWidget(glyph, 0, Qt::AlignVCenter);
    layout->addWidget(title, 1);
    // Only a caller that changes the symbol later asks for the pointer; the others pass nothing
    // and the glyph keeps its first look.
    if (symbol)
        *symbol = glyph;
    return row;
}

// Makes a new button at each call, since a widget can sit in one layout only and three sections
// need one. All three start the same session sign-in.
SignInWithAppleButton* signInButton(AccountSession& session)
{
    auto* button = new SignInWithAppleButton;
    button->setMaximumWidth(360);
    // The session is the connection's context, so the lambda, which holds it by reference, is
    // disconnected if the session is destroyed first. The returned value is dropped on purpose:
    // progress and failure reach the dialog through the session's changed signal.
    QObject::connect(button, &QAbstractButton::clicked, &session,
                     [&session] { (void)session.signIn(); });
    return button;
}

} // namespace

// The order of the addWidget calls is the order on screen. Hidden sections take no room in the
// layout, so all of them can be stacked here and refresh() picks which ones appear. The dialog
// keeps a reference to the session, which must therefore outlive it.
AccountSignInView::AccountSignInView(AccountSession& session, QWidget* parent)
    : QDialog(parent), m_session(session)
{
    setWindowTitle(QStringLiteral("Iniciar sessão"));
    // Blocks the parent window only; other windows of the application stay usable.
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(460);
    setMaximumWidth(560);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(28, 28, 28, 28);
    stack->setSpacing(20);

    stack->addWidget(makeHeader());
    m_benefits = makeBenefits();
    stack->addWidget(m_benefits);

    auto* unavailable = new QVBoxLayout;
    unavailable->setSpacing(12);
    m_unavailableTitle =
        new TintedLabel(QString(), textFont(TextStyle::headline), SemanticColor::warning());
    unavailable->addWidget(headline(QStringLiteral("exclamationmark.triangle.fill"),
                                    m_unavailableTitle, SemanticColor::warning()));
    m_unavailableMessage = wrapped(QString(), TextStyle::callout, SystemColor::secondaryLabel());
    unavailable->addWidget(m_unavailableMessage);
    m_unavailableCard = card(AppCardRole::warning, unavailable);
    stack->addWidget(m_unavailableCard);

    auto* notice = new QVBoxLayout;
    notice->setSpacing(12);
    m_noticeTitle =
        new TintedLabel(QString(), textFont(TextStyle::headline), SemanticColor::info());
    notice->addWidget(headline(QStringLiteral("info.circle"), m_noticeTitle, SemanticColor::info(),
                               &m_noticeSymbol));
    m_noticeMessage = wrapped(QString(), TextStyle::callout, SystemColor::secondaryLabel());
    notice->addWidget(m_noticeMessage);
    m_noticeSignIn = signInButton(m_session);
    notice->addWidget(m_noticeSignIn);
    m_noticeCard = card(AppCardRole::accent, notice);
    stack->addWidget(m_noticeCard);

    auto* progress = new QVBoxLayout;
    progress->setSpacing(12);
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(10);
    auto* busy = new QProgressBar;
    // Minimum and maximum both 0 put the Qt progress bar in its indeterminate state, as the length
    // of the wait is unknown.
    busy->setRange(0, 0);
    busy->setFixedSize(48, 6);
    busy->setTextVisible(false);
    // The bar shows no text, so this name is what a screen reader has to announce.
    busy->setAccessibleName(QStringLiteral("Em andamento"));
    progressRow->addWidget(busy, 0, Qt::AlignVCenter);
    m_progressText = wrapped(QString(), TextStyle::callout, SystemColor::secondaryLabel());
    progressRow->addWidget(m_progressText, 1);
    progress->addLayout(progressRow);
    // This button is there for the look of the section; refresh() keeps it disabled in every
    // phase.
    m_progressSignIn = signInButton(m_session);
    progress->addWidget(m_progressSignIn);
    m_progressCard = card(AppCardRole::standard, progress);
    stack->addWidget(m_progressCard);

    m_appleChoice = new QWidget;
    auto* choice = new QVBoxLayout(m_appleChoice);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->setSpacing(10);
    m_choiceSignIn = signInButton(m_session);
    choice->addWidget(m_choiceSignIn);
    choice->addWidget(wrapped(
        QStringLiteral(
            "O navegador abre o login da Apple. A sessão do Fórum só é criada depois da confirmação."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    stack->addWidget(m_appleChoice);
    m_provisionalForm = makeProvisionalForm();
    stack->addWidget(m_provisionalForm);
    // The cast is unchecked and holds because makeSignedInCard() returns what card() built. If
    // that method ever wraps the card in another widget, this line must change with it.
    m_signedInCard = static_cast<AppCardSurface*>(makeSignedInCard());
    stack->addWidget(m_signedInCard);

    auto* offline = new QHBoxLayout;
    auto* offlineText =
        new TintedLabel(QStringLiteral("Sem conexão. Verifique a rede e tente novamente."),
                        textFont(TextStyle::callout), SemanticColor::warning());
    offline->addWidget(
        headline(QStringLiteral("wifi.slash"), offlineText, SemanticColor::warning()));
    m_offline = card(AppCardRole::warning, offline);
    stack->addWidget(m_offline);
    m_actionMessage = wrapped(QString(), TextStyle::caption, SemanticColor::danger());
    stack->addWidget(m_actionMessage);
    stack->addStretch(1);
    stack->addWidget(makeFooter());

    // The width lies between the limits of 460 and 560 set above. The height of 0 is a placeholder
    // that fitHeight() replaces at the end of the first refresh.
    resize(520, 0);
    // Connect and refresh stay last. refresh() dereferences the member pointers assigned above,
    // and making a widget visible before it has a parent would open it as a window of its own.
    connect(&m_session, &AccountSession::changed, this, &AccountSignInView::refresh);
    refresh();
}

void AccountSignInView::resizeEvent(QResizeEvent* event)
{
    // A new width rewraps the texts and so changes the height they need. fitHeight() may resize
    // again from here, but it keeps the width, so the next pass finds the same height and stops.
    QDialog::resizeEvent(event);
    fitHeight();
}

// The sheet takes the height its wrapped texts need at its width, as each phase changes them.
void AccountSignInView::fitHeight()
{
    // Measures the whole layout, margins included, at the current width. A result that isn't
    // positive means the layout has no usable answer, and the size is then left alone. The
    // comparison with height() is what ends the chain of resize events.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > 0 && needed != height())
        resize(width(), needed);
}

QWidget* AccountSignInView::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(new BrandImageView(BrandImage::fullBrandSymbol, 44), 0, Qt::AlignVCenter);
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    // Title and subtitle start empty because their wording depends on whether someone is signed in
    // and on the kind of identity; refresh() writes them.
    m_title = new TintedLabel(QString(), BrandFonts::serifTitle(), SystemColor::primaryLabel());
    text->addWidget(m_title);
    m_subtitle = wrapped(QString(), TextStyle::callout, SystemColor::secondaryLabel());
    text->addWidget(m_subtitle);
    row->addLayout(text, 1);

    return header;
}

QWidget* AccountSignInView::makeBenefits()
{
    auto* benefits = new QWidget;
    auto* rows = new QVBoxLayout(benefits);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    // Pairs of symbol name and sentence, in display order. The symbol name also serves as a key in
    // the loop below.
    const std::pair<const char*, QString> lines[] = {
        {"bubble.left.and.bubble.right",
         QStringLiteral("Publicar, comentar e apoiar ideias no Fórum dos Pelmar.")},
        {"hand.raised",
         QStringLiteral(
             "Nome e e-mail só na primeira autorização; o relay “Ocultar e-mail” da Apple é bem-vindo.")},
        {"checkmark.shield",
         QStringLiteral(
             "Tarefas, notas e atividade continuam neste computador. Sair do Fórum não apaga nada.")},
    };
    for (const auto& [symbol, text] : lines) {
        auto* line = wrapped(text, TextStyle::body, SystemColor::primaryLabel());
        // Set separately from the text, so whoever changes the text later must set this again;
        // refresh() does so for the disclosure line.
        line->setAccessibleName(text);
        // Finds the one line whose wording depends on the way in, by comparing the characters of
        // the symbol name. If that symbol is renamed in the list but not here, m_disclosureBenefit
        // stays null, and refresh() uses it without a check.
        if (QLatin1String(symbol) == QLatin1String("hand.raised"))
            m_disclosureBenefit = line;
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* glyph = new SymbolLabel(QString::fromLatin1(symbol), BrandAccent::color(), 14);
        // A fixed column of 20 px keeps the sentences aligned although the symbols differ in
        // width.
        glyph->setFixedWidth(20);
        row->addWidget(glyph, 0, Qt::AlignTop);
        row->addWidget(line, 1);
        rows->addLayout(row);
    }
    return benefits;
}

QWidget* AccountSignInView::makeSignedInCard()
{
    auto* content = new QVBoxLayout;
    content->setSpacing(14);
    auto* identity = new QHBoxLayout;
    identity->setSpacing(12);
    identity->addWidget(
        new SymbolLabel(QStringLiteral("person.crop.circle"), BrandAccent::color(), 30), 0,
        Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    // Name, role and explanation are empty until a signed-in phase supplies a summary; refresh()
    // leaves them untouched in the other phases.
    m_signedInName =
        new TintedLabel(QString(), textFont(TextStyle::headline), SystemColor::primaryLabel());
    names->addWidget(m_signedInName);
    m_signedInRole =
        new TintedLabel(QString(), textFont(TextStyle::caption), SystemColor::secondaryLabel());
    names->addWidget(m_signedInRole);
    auto* relayText = new TintedLabel(QStringLiteral("E-mail oculto pela Apple"),
                                      textFont(TextStyle::caption2), SystemColor::secondaryLabel());
    // The whole row, symbol and text, is kept as one widget so that refresh() can hide it at once
    // when the identity doesn't use a private relay.
    m_relay = headline(QStringLiteral("hand.raised"), relayText, SystemColor::secondaryLabel());
    names->addWidget(m_relay);
    identity->addLayout(names, 1);
    content->addLayout(identity);
    m_signedInExplanation = wrapped(QString(), TextStyle::caption, SystemColor::secondaryLabel());
    content->addWidget(m_signedInExplanation);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    // Closes with accept(), so it doesn't pass through the reject() override and its check of the
    // phase.
    auto* done =
        new AppActionButton(QStringLiteral("Concluído"),
                            {.variant = AppActionButtonVariant::primary}, [this] { accept(); });
    buttons->addWidget(done);
    // Hands the request to AccountSignOut, with this dialog and the session, instead of calling
    // the session directly. The card changes when the session reports its new phase.
    m_signOut =
        new AppActionButton(QStringLiteral("Encerrar sessão"),
                            {.systemImage = QStringLiteral("rectangle.portrait.and.arrow.right"),
                             .variant = AppActionButtonVariant::destructive},
                            [this] { AccountSignOut::request(this, m_session); });
    buttons->addWidget(m_signOut);
    buttons->addStretch(1);
    content->addLayout(buttons);
    // The only card of the dialog that asks for the hover animation.
    return card(AppCardRole::standard, content, true);
}

QWidget* AccountSignInView::makeProvisionalForm()
{
    auto* form = new QWidget;
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    m_provisionalCaption = wrapped(QString(), TextStyle::caption, SystemColor::secondaryLabel());
    rows->addWidget(m_provisionalCaption);
    m_provisionalName = new AppTaskTextField;
    m_provisionalName->setPlaceholderText(QStringLiteral("Seu nome público"));
    m_provisionalName->setAccessibleName(QStringLiteral("Seu nome público"));
    // textEdited fires for typing but not for setText(), so the name filled in by refresh()
    // doesn't call refresh() again. The refresh is needed here because the submit button depends
    // on what the field holds.
    connect(m_provisionalName, &QLineEdit::textEdited, this, &AccountSignInView::refresh);
    connect(m_provisionalName, &QLineEdit::returnPressed, this,
            &AccountSignInView::registerProvisionalIdentity);
    rows->addWidget(m_provisionalName);
    m_provisionalError = wrapped(QString(), TextStyle::caption, SemanticColor::danger());
    m_provisionalError->hide();
    rows->addWidget(m_provisionalError);
    // Starts disabled as the field is empty; refresh() decides again after each edit and each
    // session change.
    m_provisionalSubmit =
        new AppActionButton(QStringLiteral("Entrar no alfa"),
                            {.variant = AppActionButtonVariant::primary, .isEnabled = false},
                            [this] { registerProvisionalIdentity(); });
    auto* submitRow = new QHBoxLayout;
    submitRow->addWidget(m_provisionalSubmit);
    submitRow->addStretch(1);
    rows->addLayout(submitRow);
    rows->addWidget(wrapped(
        QStringLiteral(
            "O nome será público no Fórum. A credencial aleatória permanece no chaveiro deste computador; nenhum e-mail é pedido."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    return form;
}

QWidget* AccountSignInView::makeFooter()
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    for (const LegalDocument document : {LegalDocument::privacy, LegalDocument::terms}) {
        const QString name = LegalDocuments::title(document);
        row->addWidget(
            new AppActionButton(name,
                                {.variant = AppActionButtonVariant::quiet,
                                 .controlSize = ControlSize::small,
                                 .accessibilityHint = QStringLiteral("Abre %1").arg(name)},
                                [this, document] { showLegalDocument(document); }));
    }
    row->addStretch(1);
    // Goes through the reject() override, so the button obeys the same rule as Escape.
    m_close = new AppActionButton(QStringLiteral("Agora não"), {}, [this] { reject(); });
    row->addWidget(m_close);
    return footer;
}

void AccountSignInView::showLegalDocument(LegalDocument document)
{
    // open() returns at once and the sheet deletes itself when closed, so each click makes a new
    // one and the pointer must not be kept. The dialog as parent also deletes a sheet still open
    // when the dialog goes.
    auto* sheet = new LegalDocumentSheet(document, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void AccountSignInView::registerProvisionalIdentity()
{
    // Clears the previous problem from view while the new attempt is pending.
    m_provisionalError->hide();
    m_session.registerProvisionalName(m_provisionalName->text())
        .then(this, [this](const AccountSession::Registration& registration) {
            // There are two ways to fail: the registration itself returns an error, or it succeeds
            // but carries a message that no connection was made. Both become one optional text.
            // When it is empty, the lines below hide the label, blank it and remove the field's
            // invalid mark.
            const std::optional<QString> problem = !registration
                                                       ? std::optional(registration.error())
                                                       : registration.value().notConnectedMessage;
            m_provisionalError->setVisible(problem.has_value());
            m_provisionalError->setText(problem.value_or(QString()));
            m_provisionalName->setInvalid(problem.has_value());
        });
}

SignInWithAppleButton* AccountSignInView::visibleSignInButton() const
{
    // isVisibleTo() asks whether the button would show if the dialog did, so the answer is right
    // even before the dialog is opened. It also takes a hidden card around the button into
    // account. The first match in this order wins.
    for (SignInWithAppleButton* button : {m_noticeSignIn, m_progressSignIn, m_choiceSignIn})
        if (button->isVisibleTo(this))
            return button;
    return nullptr;
}

void AccountSignInView::reject()
{
    // The browser's authorisation is finished or cancelled there first.
    if (m_session.phase().kind() == PhaseKind::authorizing)
        return;
    QDialog::reject();
}

void AccountSignInView::hideEvent(QHideEvent* event)
{
    // The message lives in the session and would outlast the dialog, so the next opening could
    // show the outcome of an old action.
    m_session.clearActionMessage();
    QDialog::hideEvent(event);
}

// Recomputes the whole dialog from the session, whatever was shown before, so it can be called at
// any time and in any phase change. The one thing it preserves is a name already in the field.
void AccountSignInView::refresh()
{
    // One snapshot serves the whole pass, so the sections below agree on the phase.
    const AccountSessionPhase phase = m_session.phase();
    const PhaseKind kind = phase.kind();
    const bool signedIn = kind == PhaseKind::signedIn;
    const bool busy = m_session.isPerformingAction();
    // True only when the direct Apple capability is missing and the browser route exists; with
    // both present it is false. It affects the wording of notices and hints, not which sections
    // appear.
    const bool webFlow = !m_session.appleCapabilityAvailable() && m_session.webSignInAvailable();
    const bool provisional = m_session.isUsingProvisionalIdentity();
    setAccessibleName(signedIn ? QStringLiteral("Sua sessão no Orv-Velmo")
                               : QStringLiteral("Iniciar sessão no Orv-Velmo"));
    m_title->setText(signedIn ? QStringLiteral("Sua sessão") : QStringLiteral("Iniciar sessão"));
    m_subtitle->setText(
        provisional
            ? QStringLiteral(
                  "Identidade provisória do alfa, protegida neste computador e separada da conta Apple.")
            : QStringLiteral(
                  "Uma identidade para o Orv-Velmo e o Fórum dos Pelmar, separada das contas deste computador."));
    m_benefits->setVisible(!signedIn);

    const auto reason = phase.unavailableReason();
    m_unavailableCard->setVisible(reason.has_value());
    // Without a reason the old texts stay in the card, which is harmless because it is hidden.
    if (reason) {
        const AccountSessionTexts::Notice unavailable =
            AccountSessionTexts::unavailableCard(*reason);
        m_unavailableTitle->setText(unavailable.title);
        m_unavailableMessage->setText(unavailable.message);
    }
    const std::optional<AccountSessionTexts::Notice> notice =
        AccountSessionTexts::signInNotice(phase, webFlow);
    m_noticeCard->setVisible(notice.has_value());
    if (notice) {
        m_noticeTitle->setText(notice->title);
        // Colour, symbol and role are set every time, since the same card serves notices of
        // different tones and would otherwise keep the look of the previous one.
        m_noticeTitle->setColor(toneColor(notice->tone));
        m_noticeSymbol->setSymbol(notice->systemImage);
        m_noticeSymbol->setColor(toneColor(notice->tone));
        m_noticeCard->setRole(cardRole(notice->role));
        m_noticeMessage->setText(notice->message);
    }
    const bool inProgress = kind == PhaseKind::checking || kind == PhaseKind::authorizing;
    m_progressCard->setVisible(inProgress);
    // The second text is also written in phases that are neither of the two, but the card is
    // hidden then.
    m_progressText->setText(kind == PhaseKind::checking
                                ? QStringLiteral("Confirmando a sessão…")
                                : QStringLiteral("Aguardando a autorização da Apple…"));
    // The two ways in exclude each other. Signed out with an Apple path shows the Apple choice and
    // no name form; signed out without one shows the form and no Apple choice. A notice without an
    // Apple path shows its card without the button, and the form below it.
    const bool choosing = kind == PhaseKind::signedOut || kind == PhaseKind::notFound;
    const bool applePath = m_session.signsInWithApple();
    m_appleChoice->setVisible(choosing && applePath);
    // Without an Apple path a session that failed or expired renews by the public name, with
    // the stored identity's secret.
    m_noticeSignIn->setVisible(applePath);
    const bool offersName = (choosing || notice.has_value()) && !applePath;
    // Suggests the stored public name only while the form isn't on screen and the field is empty.
    // Once the form is showing, a user who clears the field to type another name doesn't get the
    // old one put back by the refresh that the edit itself causes. This test must come before
    // setVisible() below.
    if (offersName && !m_provisionalForm->isVisible() && m_provisionalName->text().isEmpty())
        m_provisionalName->setText(m_session.provisionalDisplayName().value_or(QString()));
    m_provisionalForm->setVisible(offersName);
    m_provisionalCaption->setText(
        provisional
            ? QStringLiteral(
                  "Sua identidade provisória continua guardada neste computador. “Entrar no alfa” renova a sessão com o mesmo segredo; outro nome muda o seu nome público.")
            : QStringLiteral(
                  "O login com a Apple ainda não está configurado neste serviço. Entre no alfa com um nome público; seus dados locais continuam disponíveis."));
    m_disclosureBenefit->setText(
        applePath
            ? QStringLiteral(
                  "Nome e e-mail só na primeira autorização; o relay “Ocultar e-mail” da Apple é bem-vindo.")
            : QStringLiteral("Só o nome público que você escolher; nenhum e-mail é pedido."));
    m_disclosureBenefit->setAccessibleName(m_disclosureBenefit->text());

    const bool phaseEnables = AccountSessionTexts::signInIsEnabled(kind);
    for (SignInWithAppleButton* button : {m_noticeSignIn, m_choiceSignIn, m_progressSignIn}) {
        // Busy is kept apart from enabled because the hint takes both. With a phase that allows
        // sign-in and nothing running, the notice and choice buttons are usable and the progress
        // button isn't; once an action runs, all three are disabled and the reason given is the
        // busy one.
        const bool enabled = button != m_progressSignIn && phaseEnables;
        appDisabled(button, !enabled || busy,
                    busy ? AccountSessionTexts::busyReason
                         : QStringLiteral("O login com a Apple não está disponível neste build"));
        button->setAccessibleDescription(AccountSessionTexts::signInHint(busy, enabled, webFlow));
    }

    m_provisionalSubmit->setTitle(busy ? QStringLiteral("Conectando…")
                                       : QStringLiteral("Entrar no alfa"));
    // A name made only of spaces trims to nothing and counts as missing.
    m_provisionalSubmit->setAvailability(!busy && !m_provisionalName->text().trimmed().isEmpty());

    m_signedInCard->setVisible(signedIn);
    if (signedIn) {
        // Dereferenced without a check, relying on the signed-in phase to carry a summary; it must
        // stay inside this condition.
        const AccountIdentitySummary summary = *phase.summary();
        m_signedInName->setText(summary.presentedName());
        m_signedInRole->setText(AccountSessionTexts::roleLine(summary));
        m_relay->setVisible(summary.usesPrivateRelay);
        m_signedInExplanation->setText(
            provisional
                ? QStringLiteral(
                      "Encerrar remove deste computador a credencial provisória e pede ao Fórum para revogar a sessão. Tarefas, notas e atividade permanecem intactas.")
                : QStringLiteral(
                      "Encerrar a sessão remove a identidade deste computador e pede ao Fórum para revogar o acesso. Tarefas, notas e atividade permanecem intactas."));
        m_signOut->setAvailability(!busy);
    }

    m_offline->setVisible(m_session.isOffline());
    const std::optional<QString> message = m_session.actionMessage();
    // One problem is shown in one place. While offline, the offline card speaks instead of the
    // message, and in the failed phase the message is left out too. A message in the signed-out
    // phase with a connection is shown.
    const bool showsMessage = message && !m_session.isOffline() && kind != PhaseKind::failed;
    m_actionMessage->setVisible(showsMessage);
    m_actionMessage->setText(message.value_or(QString()));
    // The prefix tells a screen reader that this is a warning, which sighted users see from the
    // colour.
    m_actionMessage->setAccessibleName(QStringLiteral("Aviso: ") + message.value_or(QString()));

    // In the signed-in card "Concluído" closes; Escape still does.
    m_close->setVisible(!signedIn);
    // Tests the same phase as reject(), so the button is unavailable exactly when a click would be
    // ignored. Change the two together.
    m_close->setAvailability(kind != PhaseKind::authorizing, std::nullopt,
                             QStringLiteral("Conclua ou cancele a autorização da Apple"));
    // Must follow all changes of text and visibility, since it measures their result.
    fitHeight();
}
