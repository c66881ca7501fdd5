// The planner's and the completed view's painted calendars as assistive technology sees them: a
// pane whose children are the cards it draws, each a button named by the card's text that can
// be pressed, with its selected state; a hidden calendar has none. A calendar widget offers its
// cards through AccessibleCardSource and tells when they change; the factory is installed once
// per process. The same source carries the keyboard's place among the cards, so a calendar is
// used without a pointer.
#pragma once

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
    // The cards in their reading order.
    virtual QList<Element> accessibleCards() const = 0;
    virtual void pressAccessibleCard(const QString& key) = 0;

    // The card the keyboard stands on, while it is still drawn.
    std::optional<Element> focusedCard() const;

protected:
    // Called at the end of the calendar's constructor. An interface asked for while the widget
    // was still being built (a plain widget then) knows no cards: it is made again.
    static void exposeCards(QWidget* widget);
    // After the cards changed, so that assistive technology reads them again.
    static void announceCardsChanged(QWidget* widget);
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
};
