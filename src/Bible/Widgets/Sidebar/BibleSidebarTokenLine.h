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

private:
    QHash<QString, BibleSidebarButton*> m_buttons;
};
