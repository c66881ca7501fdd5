/*
 * Builds the access page once, then redraws it from a single value, the model's
 * permissionContent(), which refresh() asks for on each call. The constructor makes the fixed
 * parts and ends with a first refresh(); the widget connects to no signal of the model, so its
 * owner has to call refresh() when the state changes. Clicks go the other way, to the model or to
 * the callback, and alter nothing here directly.
 */
#include "Notes/Widgets/NotesPermissionContent.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Widgets/NotesWarningLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

using namespace DesignSystem;

namespace {

// Passed both when the button is made and on each refresh(), so the reason stays the same across
// redraws.
const QString waitForAccess = QStringLiteral("Aguarde a resposta ao pedido de acesso");

} // namespace

NotesPermissionContent::NotesPermissionContent(NotesPageModel& page,
                                               std::function<void()> openAccessSettings,
                                               QWidget* parent)
    : QWidget(parent), m_page(page),
      m_symbol(new SymbolLabel(QStringLiteral("hand.raised"), SystemColor::primaryLabel(), 22)),
      m_heading(new QLabel),
      m_text(new TintedLabel({}, textFont(TextStyle::body), SystemColor::primaryLabel())),
      m_guidance(new TintedLabel({}, textFont(TextStyle::body), SystemColor::secondaryLabel())),
      m_error(new NotesWarningLine), m_progress(new QProgressBar)
{
    // 640 for the content plus the 20 of margin on its left and right, 680 in all; the 40 has to
    // follow the margins set below.
    setMaximumWidth(640 + 40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    m_heading->setFont(textFont(TextStyle::title2, QFont::DemiBold));
    m_heading->setWordWrap(true);
    heading->addWidget(m_symbol);
    heading->addWidget(m_heading, 1);
    layout->addLayout(heading);
    for (TintedLabel* label : {m_text, m_guidance})
        label->setWordWrap(true);
    layout->addWidget(m_text);
    layout->addWidget(m_guidance);
    layout->addWidget(m_error);

    auto* buttons = new QHBoxLayout;
    m_primary = new AppActionButton(
        QStringLiteral("Escolher pasta de notas"),
        {.variant = AppActionButtonVariant::primary, .disabledReason = waitForAccess}, [this] {
            // Asked at the click rather than captured, since one button serves two steps: by the
            // state of that moment it opens the folder choice or asks for access.
            if (m_page.permissionContent().primaryChoosesFolders)
                m_page.setShowingFolders(true);
            else
                m_page.requestAccess();
        });
    m_settings =
        new AppActionButton(QStringLiteral("Abrir pasta"), {}, std::move(openAccessSettings));
    // A minimum and maximum of 0 make Qt show a busy indicator without a percentage. Its text is
    // hidden, so the accessible name is what says which work is going on.
    m_progress->setRange(0, 0);
    m_progress->setMaximumWidth(60);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(QStringLiteral("Lendo a pasta de notas…"));
    buttons->addWidget(m_primary);
    buttons->addWidget(m_settings);
    buttons->addWidget(m_progress);
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* footnote = new TintedLabel(
        QStringLiteral(
            "As notas ficam nos arquivos Markdown das pastas que você escolher neste computador."),
        textFont(TextStyle::callout), SystemColor::secondaryLabel());
    footnote->setWordWrap(true);
    layout->addWidget(footnote);
    layout->addStretch();
    // Comes last because it writes to the two buttons, which are made in this body and not in the
    // initializer list.
    refresh();
}

void NotesPermissionContent::refresh()
{
    const NotesPageModel::PermissionContent content = m_page.permissionContent();
    m_symbol->setSymbol(content.symbol);
    m_heading->setText(content.heading);
    m_text->setText(content.text);
    m_text->setAccessibleName(content.text);
    // An absent guidance hides the label and also empties it, so no text of an earlier state stays
    // behind; the error below is treated alike.
    m_guidance->setVisible(content.guidance.has_value());
    m_guidance->setText(content.guidance.value_or(QString()));
    m_error->setVisible(content.error.has_value());
    m_error->setMessage(content.error.value_or(QString()));
    m_primary->setTitle(content.primaryButton);
    m_primary->setAvailability(content.primaryEnabled, std::nullopt, waitForAccess);
    m_settings->setVisible(content.offersSettings);
    m_progress->setVisible(content.showsProgress);
}
