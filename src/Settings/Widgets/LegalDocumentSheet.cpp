#include "Settings/Widgets/LegalDocumentSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace DesignSystem;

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
    auto* close = new AppActionButton(QStringLiteral("Fechar"), QStringLiteral("xmark"),
                                      AppActionButtonVariant::quiet, true, ControlSize::small,
                                      std::nullopt, std::nullopt, [this] { accept(); });
    header->addWidget(close);
    layout->addLayout(header);

    m_text = new QTextBrowser;
    m_text->setAccessibleName(title);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setOpenLinks(false);
    m_text->document()->setDocumentMargin(20);
    m_text->setFont(textFont(TextStyle::body));
    const QString text = LegalDocuments::text(document);
    if (LegalDocuments::isMarkdown(document))
        m_text->setMarkdown(text);
    else
        m_text->setPlainText(text);
    layout->addWidget(m_text, 1);
    m_text->setFocus();
}

#include "moc_LegalDocumentSheet.cpp"
