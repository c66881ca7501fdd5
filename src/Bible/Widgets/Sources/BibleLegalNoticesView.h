// The datasets' notices as a column of blocks: titles and sections shown as written,
// bullets and paragraphs with their inline Markdown (emphasis, code, links) styled, all in
// the caption size and the secondary colour, selectable. Links open in the browser unless
// the process is isolated.
#pragma once

#include "Bible/Presentation/BibleLegalNoticeBlocks.h"

#include <QWidget>

#include <functional>

class QLabel;

class BibleLegalNoticesView : public QWidget {
public:
    using URLOpener = std::function<void(const QUrl&)>;

    BibleLegalNoticesView(const QString& markdown, bool linksIsolated, URLOpener openURL = {},
                          QWidget* parent = nullptr);

    const QString& markdown() const { return m_markdown; }
    QList<BibleLegalNoticeBlock> blocks() const { return BibleLegalNotices::blocks(m_markdown); }
    // A label of the text with its inline Markdown applied.
    QLabel* inlineText(const QString& text);

private:
    QString m_markdown;
    bool m_linksIsolated;
    URLOpener m_openURL;
};
