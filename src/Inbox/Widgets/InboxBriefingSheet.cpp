/*
 * Builds the whole dialog in its constructor, top to bottom: a heading row with the close button,
 * a wrapped note, then the text. The briefing is turned into text once, so messages that arrive
 * while the sheet is open leave it as it was. The widgets are children of the dialog and are freed
 * with it.
 */
#include "Inbox/Widgets/InboxBriefingSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ReadingTextView.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

InboxBriefingSheet::InboxBriefingSheet(InboxBriefing briefing, QWidget* parent) : QDialog(parent)
{
    const QString title = QStringLiteral("Boletim da Inbox");
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedWidth(620);
    setMinimumHeight(480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(14);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    // Made before the symbol, whose size is the line height of this font, so that both stand
    // equally tall.
    const QFont headline = textFont(TextStyle::headline);
    heading->addWidget(new SymbolLabel(QStringLiteral("doc.text"), SystemColor::primaryLabel(),
                                       QFontMetrics(headline).height(), this));
    auto* label = new QLabel(title, this);
    label->setFont(headline);
    // The stretch gives the title the spare width and so pushes the button to the right edge.
    heading->addWidget(label, 1);
    // accept() also honours WA_DeleteOnClose, so the button and the window's own close end the
    // same way.
    heading->addWidget(new AppActionButton(
        QStringLiteral("Fechar"), {}, [this] { accept(); }, this));
    layout->addLayout(heading);

    // clang-format off
    auto* note = new TintedLabel(QStringLiteral("Resumo local gerado por regras simples a partir de remetente, assunto, snippet e labels."), textFont(TextStyle::caption), SystemColor::secondaryLabel(), this);
    // clang-format on
    note->setWordWrap(true);
    layout->addWidget(note);

    m_text =
        new ReadingTextView(QStringLiteral("Texto do boletim"),
                            monospacedFont(textStyleSize(TextStyle::body), QFont::Normal), this);
    m_text->setPlainText(briefing.briefingText());
    m_text->setMinimumHeight(360);
    // The width is fixed, so only height can grow, and this stretch gives the growth to the text.
    layout->addWidget(m_text, 1);
}
