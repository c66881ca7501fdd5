/*
 * Provides the card and row building blocks that settings sections are made of. A subclass adds
 * its rows in its constructor and then calls connectRefresh, which draws once and redraws whenever
 * the page model changes. Each added row may get a hairline, remembered by row pointer so that
 * both can be hidden together. User edits leave through the callbacks given to the controls; model
 * values come in through the quiet setters, which keep a redraw from looking like an edit.
 */
#include "Settings/Widgets/SettingsFormSection.h"

#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Settings/SettingsPageModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

QLabel* secondaryText(const QString& text, TextStyle style)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(textFont(style));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// An empty header or footer creates no label, so headerLabel() or footerLabel() then returns null.
SettingsFormSection::SettingsFormSection(SettingsPageModel& page, const QString& header,
                                         const QString& footer, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    if (!header.isEmpty()) {
        m_header = new QLabel(header);
        m_header->setFont(textFont(TextStyle::headline, QFont::DemiBold));
        m_header->setAccessibleName(header);
        outer->addWidget(m_header);
    }
    auto* content = new QWidget;
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(14, 10, 14, 10);
    m_rows->setSpacing(8);
    AppCardState state;
    state.isInteractive = false;
    state.animatesHover = false;
    outer->addWidget(new AppCardSurface(AppCardRole::standard, state, content));
    if (!footer.isEmpty()) {
        m_footer = secondaryText(footer, TextStyle::footnote);
        m_footer->setContentsMargins(4, 0, 4, 0);
        outer->addWidget(m_footer);
    }
}

// Call it once, at the end of the concrete class's constructor: refresh is pure virtual here and
// needs the subclass's widgets. A second call would add a second connection and redraw twice per
// change.
void SettingsFormSection::connectRefresh()
{
    refresh();
    connect(&m_page, &SettingsPageModel::changed, this, [this] { refresh(); });
}

void SettingsFormSection::addRow(QWidget* row)
{
    // The count includes hairlines: the first row finds 0 and gets none, the second finds 1, the
    // third finds 3.
    if (m_rows->count() > 0) {
        auto* divider = new Divider;
        m_rows->addWidget(divider);
        m_dividerBefore.insert(row, divider);
    }
    m_rows->addWidget(row);
}

void SettingsFormSection::setRowVisible(QWidget* row, bool visible)
{
    row->setVisible(visible);
    // The row must be the pointer given to addRow; a child widget inside it finds no hairline. The
    // first row has no entry either, so only the row itself changes.
    if (QWidget* divider = m_dividerBefore.value(row))
        divider->setVisible(visible);
}

// Wraps the layout in a widget so it can be a row. The margins are cleared because the card
// already supplies them, and the returned wrapper is what setRowVisible needs.
QWidget* SettingsFormSection::addRowLayout(QLayout* layout)
{
    auto* row = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    row->setLayout(layout);
    addRow(row);
    return row;
}

QCheckBox* SettingsFormSection::makeSwitch(const QString& text)
{
    auto* toggle = new QCheckBox(text);
    toggle->setAccessibleName(text);
    ControlOutlineStyle::apply(toggle);
    pointerCursor(toggle, true, false);
    return toggle;
}

QCheckBox* SettingsFormSection::addSwitch(const QString& text, std::function<void(bool)> toggled)
{
    QCheckBox* toggle = makeSwitch(text);
    // The toggled signal also fires when code changes the state, so the callback stays limited to
    // user changes only if refreshes use setCheckedQuietly.
    connect(toggle, &QCheckBox::toggled, this, std::move(toggled));
    addRow(toggle);
    return toggle;
}

QLabel* SettingsFormSection::addValueRow(const QString& label, QLabel** valueLabel)
{
    auto* layout = new QHBoxLayout;
    auto* title = new QLabel(label);
    auto* value = new QLabel;
    value->setForegroundRole(QPalette::PlaceholderText);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(value);
    addRowLayout(layout);
    // Returns the title and hands out the value label through the pointer, which may be null when
    // the caller does not need it.
    if (valueLabel)
        *valueLabel = value;
    return title;
}

QLabel* SettingsFormSection::addCaption(const QString& text)
{
    QLabel* caption = makeCaption(text);
    addRow(caption);
    return caption;
}

QLabel* SettingsFormSection::makeCaption(const QString& text)
{
    return secondaryText(text, TextStyle::caption);
}

QSpinBox* SettingsFormSection::makeStepper(int minimum, int maximum, int step,
                                           const QString& suffix, std::function<void(int)> changed)
{
    auto* stepper = new QSpinBox;
    // Set before the signal is connected: a minimum of 5 moves the initial 0 to 5, and that change
    // must not reach the callback.
    stepper->setRange(minimum, maximum);
    stepper->setSingleStep(step);
    stepper->setSuffix(suffix);
    stepper->setAccelerated(false);
    // Typing 120 reports once, when the entry is finished, instead of passing on 1 and 12 on the
    // way.
    stepper->setKeyboardTracking(false);
    ControlOutlineStyle::apply(stepper);
    connect(stepper, &QSpinBox::valueChanged, this, std::move(changed));
    return stepper;
}

void SettingsFormSection::addPair(QWidget* first, QWidget* second)
{
    // A flow keeps both on one line while they fit and wraps the second under the first.
    auto* flow = new FlowLayout(24);
    flow->addWidget(first);
    flow->addWidget(second);
    addRowLayout(flow);
}

void setCheckedQuietly(QCheckBox* toggle, bool checked)
{
    // Blocks all of the control's signals until the function returns, then restores the earlier
    // blocking state.
    const QSignalBlocker quiet(toggle);
    toggle->setChecked(checked);
}

void setValueQuietly(QSpinBox* stepper, int value)
{
    const QSignalBlocker quiet(stepper);
    // The spin box clamps to its range: 200 with a maximum of 120 shows 120, and no callback
    // reports the difference.
    stepper->setValue(value);
}

#include "moc_SettingsFormSection.cpp"
