/*
 * Lays out a fixed header with the title and a close button above a read-only text area that fills
 * the rest of the dialog. The text comes whole from `BibleAccessDisclosureContent`, and closing
 * goes through `reject`, so the sheet reports no acceptance.
 */
#include "Bible/Widgets/BibleAccessDisclosureSheet.h"

#include "Bible/Consent/BibleAccessDisclosureContent.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

BibleAccessDisclosureSheet::BibleAccessDisclosureSheet(QWidget* parent) : QDialog(parent)
{
    const QString title = QStringLiteral("Condições do módulo Bíblia");
    setWindowTitle(title);
    setAccessibleName(title);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(650, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    auto* heading = new QLabel(title);
    heading->setFont(textFont(TextStyle::title2, QFont::Bold));
    header->addWidget(heading);
    header->addStretch(1);
    // QDialog closes on Escape (reject) by itself.
    header->addWidget(new AppActionButton(
        QStringLiteral("Fechar"), {.controlSize = ControlSize::small}, [this] { reject(); }));
    layout->addLayout(header);
    layout->addWidget(new Divider);

    auto* text = new QPlainTextEdit(BibleAccessDisclosureContent::text());
    text->setReadOnly(true);
    // Must follow `setReadOnly`, which sets interaction flags of its own and would drop keyboard
    // selection.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(textFont(TextStyle::body));
    // The margin belongs to the document, so the text is inset while the scroll bar stays at the
    // sheet's edge.
    text->document()->setDocumentMargin(24);
    text->setAccessibleName(title);
    layout->addWidget(text, 1);
    // Lets the keyboard scroll the text as soon as the sheet opens.
    text->setFocus();
}

#include "moc_BibleAccessDisclosureSheet.cpp"
