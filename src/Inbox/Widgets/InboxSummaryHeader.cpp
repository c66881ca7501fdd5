/*
 * Lays out a summary's symbol and title in one row, with a two-line form below for its origin and
 * period. All values are read from the model once, in the constructor, so a changed summary needs
 * a new header. The first header made also installs the accessibility factory that reports the
 * widget as a group.
 */
#include "Inbox/Widgets/InboxSummaryHeader.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessibleWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

QAccessibleInterface* headerAccessible(const QString& className, QObject* object)
{
    // Qt asks its factories by class name, so the text must match the class, which has that name
    // through Q_OBJECT. Null passes on an object that is not ours.
    if (className != QLatin1String("InboxSummaryHeader") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
}

} // namespace

InboxSummaryHeader::InboxSummaryHeader(const InboxSummaryDetailModel& model, QWidget* parent)
    : QWidget(parent)
{
    // A static local is initialised once, so the factory is installed once however many headers
    // are made.
    static const bool installed = [] {
        QAccessible::installFactory(headerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(model.title());
    const InboxSummaryKind kind = model.selection().kind;
    const AdaptiveColor& tint = InboxSummaryKinds::tint(kind);
    const AdaptiveColor& textTint = InboxSummaryKinds::titleColor(kind);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    const QFont titleFont = textFont(TextStyle::title3, QFont::DemiBold);
    // The symbol is as tall as a line of the title font, so the two keep the same scale.
    titleRow->addWidget(
        new SymbolLabel(model.systemImage(), tint, QFontMetrics(titleFont).height(), this));
    auto* title = new TintedLabel(model.title(), titleFont, textTint, this);
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);

    auto* facts = new QFormLayout;
    facts->setContentsMargins(0, 0, 0, 0);
    facts->setHorizontalSpacing(12);
    facts->setVerticalSpacing(7);
    facts->setLabelAlignment(Qt::AlignLeft);
    const QFont callout = textFont(TextStyle::callout);
    for (const InboxSummaryDetailModel::Fact& fact : {model.origin(), model.period()}) {
        auto* label = new QLabel(fact.label, this);
        label->setFont(callout);
        auto* value = new TintedLabel(fact.value, callout, SystemColor::secondaryLabel(), this);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The value's name repeats its label, as in "label: value", so it makes sense when a
        // screen reader lands on it alone.
        value->setAccessibleName(fact.label + QStringLiteral(": ") + fact.value);
        facts->addRow(label, value);
    }
    layout->addLayout(facts);
}

#include "moc_InboxSummaryHeader.cpp"
