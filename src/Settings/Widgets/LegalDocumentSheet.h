// The sheet that shows one legal document: its title and the whole text in a scrolling view,
// with a button that closes it. Window-modal over the page that opened it.
#pragma once

#include "Settings/LegalDocument.h"

#include <QDialog>

class QTextBrowser;

class LegalDocumentSheet final : public QDialog {
    Q_OBJECT
public:
    explicit LegalDocumentSheet(LegalDocument document, QWidget* parent = nullptr);

    LegalDocument document() const { return m_document; }
    QTextBrowser* textView() const { return m_text; }

private:
    LegalDocument m_document;
    QTextBrowser* m_text;
};
