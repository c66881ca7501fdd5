/*
 * Collects the fields of a messaging connection and hands them to a MessagingConnectionSetup,
 * which the sheet owns and which decides whether the form is complete, runs the attempt and holds
 * the error. Each edit, consent change and `changed` signal leads to `refresh`, which rebuilds the
 * form values and updates the button and the error from the setup's answers. On success the
 * connection is passed on and the sheet accepted; both closing and destruction cancel the setup.
 * The fields live in one list whose order `addField` creates and `form` relies on.
 */
#include "Integrations/Widgets/ConnectedApps/MessagingConnectionSetupSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {
namespace messagingConnectionSetupSheetParts {

constexpr int sheetWidth = 560;
// The width that wrapped texts are measured against: 560 - 48 = 512. It has to change along with
// the sheet's side margins, or the computed heights no longer fit the text.
constexpr int textWidth = sheetWidth - 48;

// clang-format off
const QString whatsAppExplanation = QStringLiteral("Conecte um número da Cloud API. O Orv-Velmo não acessa conversas do WhatsApp pessoal.");
const QString discordExplanation = QStringLiteral("Conecte um bot oficial e limite-o aos servidores e canais autorizados.");
// clang-format on

// The consent's wrapped text: a press on it ticks the box, as a check box's own label does.
class ConsentLabel final : public QLabel {
public:
    // Keeps a plain pointer to the box, so the box must live as long as the label receives
    // presses; here both end up as children of the same sheet.
    ConsentLabel(const QString& text, QCheckBox* box) : QLabel(text), m_box(box)
    {
        setWordWrap(true);
        setBuddy(box);
    }

protected:
    // `toggle` emits `toggled`, so a press on the text leads to `refresh` just as one on the box
    // does.
    void mouseReleaseEvent(QMouseEvent*) override { m_box->toggle(); }

private:
    QCheckBox* m_box;
};

// A wrapped text asks a fixed-width dialog for one line only: give it what it needs.
void fitHeight(QLabel* label, int width)
{
    // The height depends on the text, the font and word wrap, so call this after all three are
    // set, and again whenever the text changes.
    label->setMinimumHeight(label->heightForWidth(width));
}

} // namespace messagingConnectionSetupSheetParts
using namespace messagingConnectionSetupSheetParts;
} // namespace

// The title reads the provider from the `setup` parameter because the base class is initialised
// before `m_setup`; the pointer is moved only afterwards. From there on the parameter is empty and
// the body must use `m_setup`.
MessagingConnectionSetupSheet::MessagingConnectionSetupSheet(
    std::unique_ptr<MessagingConnectionSetup> setup, QWidget* parent)
    : ConnectedAppSheet(QStringLiteral("Conectar ") + displayName(setup->provider()), sheetWidth,
                        parent),
      m_setup(std::move(setup))
{
    const bool whatsApp = m_setup->provider() == MessagingProvider::whatsappBusiness;
    addExplanation(whatsApp ? whatsAppExplanation : discordExplanation, false);

    auto* group = new QFrame(this);
    group->setObjectName(QStringLiteral("messagingSetupForm"));
    group->setFrameShape(QFrame::StyledPanel);
    auto* rows = new QFormLayout(group);
    rows->setContentsMargins(14, 12, 14, 12);
    rows->setVerticalSpacing(10);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The order of these calls is a contract with `form`: index 0 is the name, 1 and 2 are the
    // provider's identifiers, and the secret comes last. A field added or moved here needs the
    // same change there.
    addField(rows, QStringLiteral("Nome desta conexão"), false);
    if (whatsApp) {
        addField(rows, QStringLiteral("WhatsApp Business Account ID"), false);
        addField(rows, QStringLiteral("Phone Number ID"), false);
        addField(rows, QStringLiteral("Access Token"), true);
    } else {
        addField(rows, QStringLiteral("Application ID"), false);
        addField(rows, QStringLiteral("ID do servidor (opcional)"), false);
        addField(rows, QStringLiteral("Bot Token"), true);
    }
    body()->addWidget(group);

    auto* note = new QHBoxLayout;
    note->setSpacing(6);
    note->addWidget(
        new SymbolLabel(QStringLiteral("lock.shield"), SystemColor::secondaryLabel(), 14, this), 0,
        Qt::AlignTop);
    auto* noteText = new QLabel(keyringNote, this);
    noteText->setWordWrap(true);
    noteText->setFont(textFont(TextStyle::caption));
    noteText->setForegroundRole(QPalette::PlaceholderText);
    // The text shares its row with the symbol, so it is measured at 512 - 20 = 492: 14 for the
    // symbol and 6 for the spacing.
    fitHeight(noteText, textWidth - 20);
    note->addWidget(noteText, 1);
    body()->addLayout(note);

    auto* consentRow = new QHBoxLayout;
    consentRow->setSpacing(8);
    m_consent = new QCheckBox(this);
    // The box has no text of its own, since the sentence stands in a separate label; without this
    // name a screen reader would announce an unnamed check box.
    m_consent->setAccessibleName(consentText);
    ControlOutlineStyle::apply(m_consent);
    auto* consentLabel = new ConsentLabel(consentText, m_consent);
    fitHeight(consentLabel, textWidth - 28);
    consentRow->addWidget(m_consent, 0, Qt::AlignTop);
    consentRow->addWidget(consentLabel, 1);
    body()->addLayout(consentRow);

    m_error =
        new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::danger(), this);
    m_error->setWordWrap(true);
    m_error->hide();
    body()->addWidget(m_error);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(new AppActionButton(
        QStringLiteral("Cancelar"), {}, [this] { reject(); }, this));
    m_connect = new AppActionButton(
        QStringLiteral("Validar e conectar"),
        {.variant = AppActionButtonVariant::primary,
         .isEnabled = false,
         .disabledReason = MessagingConnectionSetup::incompleteReason},
        [this] { m_setup->connect(form()); }, this);
    buttons->addWidget(m_connect);
    body()->addLayout(buttons);

    // Connected only now because `refresh` reads the fields, the consent box, the error label and
    // the button, which must all exist by then.
    for (QLineEdit* field : m_fields) {
        connect(field, &QLineEdit::textChanged, this, &MessagingConnectionSetupSheet::refresh);
        // Return in a field presses "Validar e conectar" when it can be pressed.
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // Return does not go through the button, so its disabled state would not stop an
            // incomplete form; the same test is asked here.
            if (!m_setup->disabledReason(form()))
                m_setup->connect(form());
        });
    }
    connect(m_consent, &QCheckBox::toggled, this, &MessagingConnectionSetupSheet::refresh);
    connect(m_setup.get(), &MessagingConnectionSetup::changed, this,
            &MessagingConnectionSetupSheet::refresh);
    // The signal goes out before `accept`, so listeners get the connection while the sheet is
    // still open. `accept` then runs through `done`, which means `cancel` is also called after a
    // success.
    connect(m_setup.get(), &MessagingConnectionSetup::connected, this,
            [this](const MessagingConnection& connection) {
                emit connected(connection);
                accept();
            });
    // Puts the button and its reason in step with the starting form, as no signal has fired yet.
    refresh();
    m_fields.front()->setFocus();
}

// Covers a sheet that is destroyed without being closed through `done`. `m_setup` is still alive
// here, because members are destroyed after this body.
MessagingConnectionSetupSheet::~MessagingConnectionSetupSheet()
{
    m_setup->cancel();
}

// Accepting and rejecting both pass through here. The attempt is cancelled before the base class
// ends the dialog, so a late result cannot arrive at a closed sheet.
void MessagingConnectionSetupSheet::done(int result)
{
    m_setup->cancel();
    ConnectedAppSheet::done(result);
}

QLineEdit* MessagingConnectionSetupSheet::addField(QFormLayout* form, const QString& title,
                                                   bool secure)
{
    auto* field = new QLineEdit(this);
    field->setAccessibleName(title);
    if (secure) {
        field->setEchoMode(QLineEdit::Password);
        // The secret never leaves through the clipboard or the input method's memory.
        field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                   Qt::ImhNoPredictiveText);
    }
    ControlOutlineStyle::apply(field);
    auto* label = new QLabel(title, this);
    label->setBuddy(field);
    form->addRow(label, field);
    // The position in this list is how `form` and `secretField` find the field again.
    m_fields << field;
    return field;
}

// Takes a fresh snapshot at each call, so the check behind the button and the values sent to
// `connect` come from the same widgets. Identifiers of the other provider keep their default
// values.
MessagingSetupForm MessagingConnectionSetupSheet::form() const
{
    MessagingSetupForm values;
    values.label = m_fields.at(0)->text();
    if (m_setup->provider() == MessagingProvider::whatsappBusiness) {
        values.businessAccountID = m_fields.at(1)->text();
        values.phoneNumberID = m_fields.at(2)->text();
    } else {
        values.applicationID = m_fields.at(1)->text();
        values.guildID = m_fields.at(2)->text();
    }
    // The last field, index 3 with either provider.
    values.secret = secretField()->text();
    values.didAuthorizeConnection = m_consent->isChecked();
    return values;
}

// The single place that updates the button and the error. An empty reason means the form can be
// sent; otherwise the reason disables the button and is shown as its explanation.
void MessagingConnectionSetupSheet::refresh()
{
    const std::optional<QString> reason = m_setup->disabledReason(form());
    m_connect->setTitle(m_setup->isConnecting() ? QStringLiteral("Validando...")
                                                : QStringLiteral("Validar e conectar"));
    m_connect->setAvailability(!reason, std::nullopt, reason);
    const std::optional<QString>& error = m_setup->errorMessage();
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    // Each message may wrap to a different number of lines, so the height is measured again at the
    // full 512.
    if (error)
        fitHeight(m_error, textWidth);
}

#include "moc_MessagingConnectionSetupSheet.cpp"
