// The planner's and the completed view's painted calendars as assistive technology sees them: a
// pane whose children are the cards it draws, each a button named by the card's text that can
// be pressed, with its selected state. A calendar widget offers its cards through
// AccessibleCardSource; the factory is installed once per process.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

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
    virtual QList<Element> accessibleCards() const = 0;
    virtual void pressAccessibleCard(const QString& key) = 0;
};

namespace UpcomingCalendarAccessible {
void install();
} // namespace UpcomingCalendarAccessible
