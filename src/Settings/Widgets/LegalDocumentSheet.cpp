/*
 * Fills a dialog with one legal document when it is constructed and leaves it unchanged
 * afterwards. The text goes into the browser either as Markdown, whose blocks are then spaced by
 * spaceBlocks, or as plain text left as it is. The code that opens the sheet decides how long it
 * lives.
 */
#include "Settings/Widgets/LegalDocumentSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// 14 points between paragraphs and headings, a little between the items of a list, so that a
// long document reads in blocks rather than as one run of lines.
void spaceBlocks(QTextDocument& document)
{
    // A QTextBlock can be read but not formatted, so the changes go through a cursor placed in the
    // block.
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const bool listItem = block.textList() != nullptr;
        // An item is the last when no block follows or the next one is not in the same list. A
        // list of three items gets bottom margins of 4, 4 and 14, so the list is set off from what
        // follows like a paragraph.
        const bool lastOfList =
            listItem && !(block.next().isValid() && block.next().textList() == block.textList());
        format.setTopMargin(0);
        format.setBottomMargin(listItem && !lastOfList ? 4 : 14);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

} // namespace

LegalDocumentSheet::LegalDocumentSheet(LegalDocument document, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    const QString title = LegalDocuments::title(document);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(620, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    auto* heading = new QLabel(title);
    heading->setFont(textFont(TextStyle::title2, QFont::Bold));
    header->addWidget(heading);
    header->addStretch(1);
    auto* close = new AppActionButton(QStringLiteral("Fechar"),
                                      {.systemImage = QStringLiteral("xmark"),
                                       .variant = AppActionButtonVariant::quiet,
                                       .controlSize = ControlSize::small},
                                      [this] { accept(); });
    header->addWidget(close);
    layout->addLayout(header);

    m_text = new QTextBrowser;
    m_text->setAccessibleName(title);
    m_text->setFrameShape(QFrame::NoFrame);
    // A click on a link leaves the document in place; the browser does not navigate away from the
    // text.
    m_text->setOpenLinks(false);
    m_text->document()->setDocumentMargin(20);
    m_text->setFont(textFont(TextStyle::body));
    const QString text = LegalDocuments::text(document);
    // The spacing must follow setMarkdown, which replaces the document's content together with its
    // block formats.
    if (LegalDocuments::isMarkdown(document)) {
        m_text->setMarkdown(text);
        spaceBlocks(*m_text->document());
    } else
        m_text->setPlainText(text);
    layout->addWidget(m_text, 1);
    // Focus starts in the text, so the keyboard can scroll it without a click first.
    m_text->setFocus();
}

#include "moc_LegalDocumentSheet.cpp"
