/*
 * Builds the whole consent card in the constructor and then reacts to two controls. Toggling the
 * acceptance box runs `refresh`, which opens or closes the way to the enter button; pressing that
 * button runs `enter`, which hands the decision to the page and shows any failure text it returns.
 * The conditions open in a separate sheet, and reading them isn't required by the code before the
 * box can be ticked. The background behind the card is painted by the view itself.
 */
#include "Bible/Widgets/BibleAccessConsentView.h"

#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Consent/BibleAccessDisclosureContent.h"
#include "Bible/Widgets/BibleAccessDisclosureSheet.h"

#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include <QDialog>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int cardWidth = 720;
// Shared by the button's initial state and `refresh`, so the reason reads the same before and
// after the box is toggled.
const QString enterReason = QStringLiteral("Leia e aceite os termos para continuar");
// The retired path's text, with this computer named as this platform names it.
const QString& legacyText()
{
    return BibleAccessAcceptanceStore::legacyCloudSyncUnavailableText;
}

// Used for the texts that may run over several lines. The label is made without a parent, so the
// caller has to place it in something that takes ownership.
TintedLabel* wrapped(const QString& text, TextStyle style, const AdaptiveColor& color)
{
    auto* label = new TintedLabel(text, textFont(style), color);
    label->setWordWrap(true);
    return label;
}

} // namespace

BibleAccessConsentView::BibleAccessConsentView(BibleWorkspacePage& page, QWidget* parent)
    : GateScreen(cardWidth, parent), m_page(page)
{
    setAccessibleName(QStringLiteral("Sua biblioteca bíblica"));
    QVBoxLayout* stack = cardLayout();
    stack->setSpacing(18);

    // The accent marks the symbol; the title is in the label colour, readable on both
    // appearances.
    auto* title = new TintedLabel(QStringLiteral("Sua biblioteca bíblica"),
                                  BrandFonts::serifTitle(), SystemColor::primaryLabel());
    title->setAccessibleName(title->text());
    stack->addWidget(
        GateScreen::symbolRow(QStringLiteral("text.book.closed"), title, BrandColor::ink(), 22));
    stack->addWidget(wrapped(
        QStringLiteral(
            "Leitura, originais e estudo acadêmico ficam disponíveis offline. Antes do primeiro acesso, confirme os limites da IA e escolha separadamente se deseja sincronizar seus dados pessoais."),
        TextStyle::title3, SystemColor::secondaryLabel()));

    auto* read = new AppActionButton(
        QStringLiteral("Ler informações do módulo"),
        {.variant = AppActionButtonVariant::quiet, .controlSize = ControlSize::small},
        [this] { showDisclosure(); });
    // Left alignment keeps the button at its own width; without it the vertical layout would
    // stretch it across the card.
    stack->addWidget(read, 0, Qt::AlignLeft);

    m_acceptBox =
        new QCheckBox(QStringLiteral("Li e aceito as condições específicas do módulo Bíblia."));
    m_acceptBox->setFont(textFont(TextStyle::body));
    ControlOutlineStyle::apply(m_acceptBox);
    connect(m_acceptBox, &QCheckBox::toggled, this, &BibleAccessConsentView::refresh);
    stack->addWidget(m_acceptBox);
    stack->addWidget(new Divider);

    // The row pairs a checkbox without text with separate labels, because `QCheckBox` doesn't wrap
    // its own text. The labels aren't tied to the box, so its accessible name has to repeat the
    // wording for screen readers.
    auto* cloud = new QWidget;
    auto* cloudRow = new QHBoxLayout(cloud);
    cloudRow->setContentsMargins(0, 0, 0, 0);
    cloudRow->setSpacing(6);
    m_cloudSyncBox = new QCheckBox;
    m_cloudSyncBox->setAccessibleName(
        QStringLiteral("Sincronizar notas e marca-texto pela nuvem pessoal"));
    ControlOutlineStyle::apply(m_cloudSyncBox);
    // The box starts unticked and is disabled here, so the person can't tick it and `enter` passes
    // false for cloud sync.
    appDisabled(m_cloudSyncBox, true, legacyText());
    cloudRow->addWidget(m_cloudSyncBox, 0, Qt::AlignTop);
    auto* cloudTexts = new QVBoxLayout;
    cloudTexts->setSpacing(3);
    cloudTexts->addWidget(
        wrapped(QStringLiteral("Sincronizar notas e marca-texto pela nuvem pessoal"),
                TextStyle::body, SystemColor::secondaryLabel()));
    cloudTexts->addWidget(wrapped(
        QStringLiteral(
            "Opcional. Usa seu banco privado da nuvem pessoal; o corpus bíblico e as perguntas ao Velmo não são enviados."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    cloudRow->addLayout(cloudTexts, 1);
    stack->addWidget(cloud);

    // The reason given to the disabled box is also written out on the card, so it can be read
    // without pointing at the control.
    stack->addWidget(GateScreen::symbolRow(
        QStringLiteral("externaldrive"),
        wrapped(legacyText(), TextStyle::caption, SystemColor::secondaryLabel()),
        SystemColor::secondaryLabel(), 14));
    stack->addWidget(GateScreen::symbolRow(
        QStringLiteral("hand.raised"),
        wrapped(
            QStringLiteral("O aceite acima não habilita web, IA externa ou provedores remotos."),
            TextStyle::caption, SystemColor::secondaryLabel()),
        SystemColor::secondaryLabel(), 14));

    // Empty and hidden until `enter` has a failure to show; a hidden widget takes no room in the
    // layout.
    m_saveError = wrapped(QString(), TextStyle::caption, SemanticColor::danger());
    m_saveError->hide();
    stack->addWidget(m_saveError);

    auto* footer = new QHBoxLayout;
    footer->addWidget(
        new TintedLabel(QStringLiteral("Corpus obrigatório incluído no app • versão ") +
                            BibleAccessDisclosureContent::version,
                        monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal),
                        SystemColor::tertiaryLabel()),
        0, Qt::AlignVCenter);
    footer->addStretch(1);
    // Starts disabled, matching the unticked box, with the reason already in place.
    m_enterButton = new AppActionButton(QStringLiteral("Entrar na Bíblia"),
                                        {.variant = AppActionButtonVariant::primary,
                                         .isEnabled = false,
                                         .disabledReason = enterReason},
                                        [this] { enter(); });
    footer->addWidget(m_enterButton, 0, Qt::AlignVCenter);
    stack->addLayout(footer);

    // Focus given to the screen lands on the acceptance box, the control that has to be used
    // first.
    setFocusProxy(m_acceptBox);
    // Comes last because it reads the acceptance box and updates the enter button, so both must
    // already exist.
    refresh();
}

// Derives the button's state from the box each time, so unticking it disables the button again and
// brings the reason back.
void BibleAccessConsentView::refresh()
{
    const bool accepted = m_acceptBox->isChecked();
    m_enterButton->setAvailability(accepted, std::nullopt,
                                   accepted ? std::nullopt : std::optional(enterReason));
}

// An empty optional from the page means success. The label is updated either way, so a retry that
// succeeds clears the message of an earlier failure, and its accessible name follows the visible
// text.
void BibleAccessConsentView::enter()
{
    const std::optional<QString> failure = m_page.enter(m_cloudSyncBox->isChecked());
    m_saveError->setVisible(failure.has_value());
    m_saveError->setText(failure.value_or(QString()));
    m_saveError->setAccessibleName(failure.value_or(QString()));
}

void BibleAccessConsentView::showDisclosure()
{
    // `m_sheet` is a `QPointer`: while the sheet is open it blocks a second one, and once the
    // closed sheet is deleted it turns null, so the next request builds a new sheet.
    if (m_sheet)
        return;
    // Parented to the top-level window, so the sheet's window modality blocks that window and not
    // just this view.
    m_sheet = new BibleAccessDisclosureSheet(window());
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // `open` returns at once instead of waiting for the sheet to close, which is why the sheet
    // must be on the heap and delete itself.
    m_sheet->open();
}

void BibleAccessConsentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    const QColor bone = BrandColor::bone().resolve(this);
    QColor dawn = BrandColor::dawn().resolve(this);
    // Only the middle colour is made translucent: halfway along the diagonal, dawn covers what
    // lies beneath at 18 percent.
    dawn.setAlphaF(0.18);
    gradient.setColorAt(0, bone);
    gradient.setColorAt(0.5, dawn);
    gradient.setColorAt(1, bone);
    // The window background has to be painted first, since the gradient lets it show through.
    // Colours are resolved at every paint and none is kept between paints.
    painter.fillRect(rect(), SystemColor::windowBackground().resolve(this));
    painter.fillRect(rect(), gradient);
}

#include "moc_BibleAccessConsentView.cpp"
