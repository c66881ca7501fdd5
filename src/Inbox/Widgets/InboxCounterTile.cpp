/*
 * Shows a number over its caption and presents the pair to assistive technology as a single static
 * text. The constructor fills two labels from the tile and sets the combined accessible name on
 * the widget itself. A custom accessible interface, supplied through a factory, then hides the
 * labels as children. Nothing is updated later: other values need another tile.
 */
#include "Inbox/Widgets/InboxCounterTile.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/SpokenByParent.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int tileInset = 10;

// The number and the label make one static text; their labels are not read again.
class CounterTileAccessible final : public QAccessibleWidget {
public:
    explicit CounterTileAccessible(QWidget* tile) : QAccessibleWidget(tile, QAccessible::StaticText)
    {
    }
    // This count, the null child and the index of -1 must agree, or a reader could be sent to a
    // child that the count denies.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// Qt offers every installed factory the class name of the object; null passes the request on to
// the others. The name comes from the meta-object, so the class needs its Q_OBJECT.
QAccessibleInterface* counterTileAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("InboxCounterTile") || !object->isWidgetType())
        return nullptr;
    return new CounterTileAccessible(static_cast<QWidget*>(object));
}

} // namespace

InboxCounterTile::InboxCounterTile(const InboxSummaryDetailModel::Tile& tile, QWidget* parent)
    : QWidget(parent)
{
    // A local static is initialised once, so the first tile installs the factory and later tiles
    // skip it.
    static const bool installed = [] {
        QAccessible::installFactory(counterTileAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(tile.accessibleName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(tileInset, tileInset, tileInset, tileInset);
    layout->setSpacing(0);
    auto* value = new QLabel(tile.number, this);
    value->setFont(textFont(TextStyle::title2, QFont::DemiBold));
    layout->addWidget(value);
    auto* caption = new TintedLabel(tile.label, textFont(TextStyle::caption),
                                    SystemColor::secondaryLabel(), this);
    layout->addWidget(caption);
    speakThroughParent(value);
    speakThroughParent(caption);
}

void InboxCounterTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Resolved at each paint instead of being stored, so no stale colour is kept.
    fillRounded(painter, rect(), 8, SystemColor::secondaryLabel().withOpacity(0.08).resolve(this));
}

#include "moc_InboxCounterTile.cpp"
