// The painted calendars (the planner's, the completed view's and the Today ruler) as assistive
// technology sees them: a pane whose children are the cards it draws, each a button named by
// the card's text that can be pressed, with its selected state; a hidden calendar has none. A
// calendar widget offers its cards through AccessibleCardSource and tells when they change; the
// factory is installed once per process. The same source carries the keyboard's place among
// the cards, so a calendar is used without a pointer.
#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;
class QWidget;

class AccessibleCardSource {
public:
    struct Element {
        QString key;
        QString name;
        QString hint;
        QRect rect;
        bool isSelected = false;
        bool isPressable = true;
    };

    virtual ~AccessibleCardSource() = default;
    // The cards in their reading order, as the calendar makes them.
    virtual QList<Element> accessibleCards() const = 0;
    virtual void pressAccessibleCard(const QString& key) = 0;

    // The same cards, made once per change: a screen reader asks each card for its name, role
    // and state, and making every card's text again for each question costs cards squared.
    const QList<Element>& shownCards() const;
    const Element* shownCard(const QString& key) const;

    // The card the keyboard stands on, while it is still drawn.
    std::optional<Element> focusedCard() const;

protected:
    // Called at the end of the calendar's constructor. An interface asked for while the widget
    // was still being built (a plain widget then) knows no cards: it is made again.
    static void exposeCards(QWidget* widget);
    // After the cards changed, so that assistive technology reads them again.
    void announceCardsChanged(QWidget* widget);
    // After something a card's element shows changed without a new layout (its selection).
    void forgetShownCards();
    // Arrows, Home and End move the keyboard among the pressable cards; Return, Enter and Space
    // press the card it stands on; Escape leaves the cards. Answers whether the key was taken.
    // `widget` is the calendar itself: it is repainted, scrolled to the card and told to
    // assistive technology.
    bool handleCardKey(QWidget* widget, int key);
    // The ring around the focused card, or around the whole calendar when the keyboard stands on
    // no card, while the calendar has the focus.
    void paintCardFocus(QPainter& painter, const QWidget* widget) const;

private:
    QString m_focusedCardKey;
    mutable std::optional<QList<Element>> m_shownCards;
    mutable QHash<QString, qsizetype> m_shownCardIndex;
};
