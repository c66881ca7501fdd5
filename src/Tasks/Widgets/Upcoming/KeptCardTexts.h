// The planner cards' texts as laid out and elided, kept by a view from one paint to the next, so
// that painting the same cards again (the loading row going, a scroll) shapes no text again. A
// text is kept for the layout of the view's cards it was drawn in and the next one, then let go.
#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>

// `text` in up to `lines` lines of `font` within a width and height, the last one elided when
// it cuts the text short.
struct LaidOutLines {
    LaidOutLines(const QString& text, const QFont& font, const QSizeF& room, int lines);
    LaidOutLines(const LaidOutLines&) = delete;
    LaidOutLines& operator=(const LaidOutLines&) = delete;

    QTextLayout layout;
    QList<QTextLine> lines;
    double lineHeight = 0;
    // The height used.
    double height = 0;
    // The last line's text, elided, drawn in place of that line.
    std::optional<QString> elidedLast;
};

class KeptCardTexts {
public:
    // The cards were laid out anew: what the layout before the last one drew is let go.
    void cardsLaidOut();
    const LaidOutLines& lines(const QString& text, const QFont& font, const QSizeF& room,
                              int lines);
    const QString& elided(const QString& text, const QFont& font, double width);

private:
    struct Key {
        QString text;
        QFont font;
        double width;
        double height;
        int lines;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed)
        {
            return qHashMulti(seed, key.text, key.font, key.width, key.height, key.lines);
        }
    };
    template <class Value> struct Generations {
        QHash<Key, Value> current;
        QHash<Key, Value> previous;
    };

    template <class Value, class Make>
    static const Value& kept(Generations<Value>& kept, const Key& key, Make make);

    Generations<std::shared_ptr<const LaidOutLines>> m_lines;
    Generations<QString> m_elided;
};
