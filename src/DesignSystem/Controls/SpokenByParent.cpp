/*
 * Marks a widget with a dynamic property and has a factory answer for marked widgets with an
 * interface that reports itself invisible. The first call installs the factory for the whole
 * process; widgets without the mark get null from it, so Qt looks further for their interface.
 */
#include "DesignSystem/Controls/SpokenByParent.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace DesignSystem {
namespace {

const char* const spokenByParent = "orvSpokenByParent";

class PartAccessible final : public QAccessibleWidget {
public:
    explicit PartAccessible(QWidget* part) : QAccessibleWidget(part, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* partAccessible(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(spokenByParent).toBool())
        return nullptr;
    return new PartAccessible(static_cast<QWidget*>(object));
}

} // namespace

void speakThroughParent(QWidget* part)
{
    static const bool installed = [] {
        QAccessible::installFactory(partAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // The mark must be set before the old interface is dropped, or the next query would build an
    // ordinary one again.
    part->setProperty(spokenByParent, true);
    // An interface made before (a label tells of its text as it gets it) goes; the next is a
    // part's.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(part)));
}

} // namespace DesignSystem
