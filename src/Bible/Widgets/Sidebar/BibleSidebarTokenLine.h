// A verse's original words as a line that wraps like running text, each word a button that
// opens its study: the word in the accent colour and, under it, its transliteration, always
// left to right. A Hebrew line (its first word's language is "hbo") runs right to left from
// the trailing edge.
#pragma once

#include <BibleKit/Domain/OriginalToken.h>

#include <QWidget>

#include <functional>
#include <optional>

class BibleSidebarButton;

class BibleSidebarTokenLine final : public QWidget {
    Q_OBJECT
public:
    using Select = std::function<void(const BibleKit::OriginalToken&)>;

    BibleSidebarTokenLine(const QList<BibleKit::OriginalToken>& tokens,
                          const std::optional<QString>& selectedTokenID, Select select,
                          QWidget* parent = nullptr);

    // The word's button, for the keyboard focus to return to.
    BibleSidebarButton* button(const QString& tokenID) const;

    // The surface shown, without the "/" between morphemes.
    static QString displaySurface(const BibleKit::OriginalToken& token);
    // The stored surface and, when there is one, ", transliteração aproximada " and it.
    static QString accessibilityLabel(const BibleKit::OriginalToken& token);
    // The words' font: the text style's size in a face that covers Hebrew points and polytonic
    // Greek.
    static QFont originalFont(qreal pixelSize);

private:
    QHash<QString, BibleSidebarButton*> m_buttons;
};
