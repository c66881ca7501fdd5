// Where everything of the reader's chapter goes for one width: the header (title, original
// language tag, translation name and its information button), one card per verse (its number,
// text, poetry line by line and indented, original-language line or the notice that it has
// none, and the note markers) under the title the translation prints above it, and the source
// footer. The column is at most 860 px wide, padded 20 px and centred; cards are 4 px
// apart. Plain geometry: the painted chapter view draws it and hit-tests through it.
#pragma once

#include "Bible/Widgets/BibleOriginalTextLayout.h"
#include "BibleKit/Domain/BibleChapter.h"
#include "Model/Bible/BibleHighlightColor.h"

#include <QHash>
#include <QTextLayout>

#include <functional>
#include <memory>

class BibleChapterLayout {
public:
    using Reference = BibleKit::BibleReference;

    static constexpr qreal maximumColumnWidth = 860;
    static constexpr qreal columnPadding = 20;
    static constexpr qreal rowSpacing = 4;
    static constexpr qreal infoButtonSize = 24;

    struct Markers {
        int count = 0;
        QList<BibleHighlightColor> colors;
        bool isEmpty() const { return count <= 0 && colors.isEmpty(); }
    };

    struct Row {
        // A psalm's title, above the card and no part of it; null without one. Its Hebrew under
        // it, where the Hebrew text has one.
        std::shared_ptr<QTextLayout> title;
        QPointF titleOrigin;
        BibleOriginalTextLayout titleOriginal;
        QPointF titleOriginalOrigin;
        QRectF rect;
        QRectF numberRect;
        QString number;
        QPointF textOrigin;
        std::shared_ptr<QTextLayout> text;
        QPointF originalOrigin;
        BibleOriginalTextLayout original;
        // "Original não disponível…" instead of the words; hidden while a chapter loads, its
        // place kept so the loading ending moves nothing.
        QRectF noOriginalRect;
        QRectF markersRect;
        Markers markers;

        // The top of what the row draws: its title's, or the card's.
        qreal top() const;
    };

    struct Inputs {
        const BibleKit::BibleChapter& chapter;
        const QHash<Reference, QList<BibleKit::OriginalToken>>& tokens;
        std::function<Markers(const Reference&)> markers;
        QString languageTag;
        // The Hebrew of the psalm title printed above the first verse that has a title.
        QList<BibleKit::OriginalToken> titleTokens = {};
    };

    BibleChapterLayout() = default;
    BibleChapterLayout(const Inputs& inputs, qreal width);

    qreal height() const { return m_height; }
    QRectF column() const { return m_column; }
    QPointF titleOrigin() const { return m_titleOrigin; }
    QString title() const { return m_title; }
    QPointF tagOrigin() const { return m_tagOrigin; }
    QString tag() const { return m_tag; }
    QRectF translationNameRect() const { return m_translationNameRect; }
    QString translationName() const { return m_translationName; }
    QRectF infoButtonRect() const { return m_infoButtonRect; }
    const QList<Row>& rows() const { return m_rows; }
    QRectF footerRect() const { return m_footerRect; }
    QString footerText() const { return m_footerText; }
    int rowAt(const QPointF& point) const;
    // The rows that meet the band [top, bottom].
    std::pair<int, int> rowsBetween(qreal top, qreal bottom) const;

    static QFont numberFont();
    static QFont textFont();
    static QFont noteFont();
    static QFont tagFont();
    static QFont translationNameFont();
    static QFont footerFont();
    static QFont noOriginalFont();
    static QFont verseTitleFont();
    static constexpr qreal textLineSpacing = 4;
    // Each step of a poetry line's indent, and the further indent of the rest of a line that
    // wraps.
    static constexpr qreal poetryIndent = 18;
    static constexpr qreal poetryWrapIndent = 36;
    static constexpr qreal markerDot = 7;

private:
    qreal m_height = 0;
    QRectF m_column;
    QPointF m_titleOrigin;
    QString m_title;
    QPointF m_tagOrigin;
    QString m_tag;
    QRectF m_translationNameRect;
    QString m_translationName;
    QRectF m_infoButtonRect;
    QList<Row> m_rows;
    QRectF m_footerRect;
    QString m_footerText;
};
