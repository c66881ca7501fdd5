// The datasets' notices cut into the few blocks the sources page shows: a title ("# "), a
// section ("## "), single-level bullets ("- ") and paragraphs, line by line. Nothing else of
// Markdown is recognised here; bullets and paragraphs keep their inline markup for the view.
#pragma once

#include <QList>
#include <QString>

struct BibleLegalNoticeBlock {
    enum class Kind { title, section, bullet, paragraph };

    Kind kind = Kind::paragraph;
    // Without its line marker; a continuation line joins with one space.
    QString text;

    bool operator==(const BibleLegalNoticeBlock&) const = default;
};

namespace BibleLegalNotices {

QList<BibleLegalNoticeBlock> blocks(const QString& markdown);

} // namespace BibleLegalNotices
