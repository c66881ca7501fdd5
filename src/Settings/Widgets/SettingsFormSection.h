// One group of the settings form, drawn as a grouped form draws it: an optional header above a
// rounded card whose rows are separated by hairlines, and an optional footer below. Sections
// add their rows and redraw from the page model whenever it changes.
#pragma once

#include <QHash>
#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;
class QVBoxLayout;
class SettingsPageModel;

namespace DesignSystem {
class AppCardSurface;
}

class SettingsFormSection : public QWidget {
    Q_OBJECT
public:
    SettingsFormSection(SettingsPageModel& page, const QString& header = {},
                        const QString& footer = {}, QWidget* parent = nullptr);

    SettingsPageModel& page() const { return m_page; }
    QLabel* headerLabel() const { return m_header; }
    QLabel* footerLabel() const { return m_footer; }

protected:
    // Adds a row to the card, with a hairline before every row but the first.
    void addRow(QWidget* row);
    // Shows or hides a row with its hairline.
    void setRowVisible(QWidget* row, bool visible);
    QWidget* addRowLayout(QLayout* layout);
    // A switch; `toggled` runs only for the user's changes, not for refresh's.
    QCheckBox* addSwitch(const QString& text, std::function<void(bool)> toggled);
    // A switch to place in a row of the caller's.
    static QCheckBox* makeSwitch(const QString& text);
    // A label on the leading side and a value text on the trailing side.
    QLabel* addValueRow(const QString& label, QLabel** valueLabel = nullptr);
    // Small secondary text, wrapping.
    QLabel* addCaption(const QString& text);
    // The same, to place in a row of the caller's.
    static QLabel* makeCaption(const QString& text);
    // A stepper over `minimum` to `maximum` by `step`, labelled "label" with its value text;
    // `changed` runs only for the user's changes.
    QSpinBox* makeStepper(int minimum, int maximum, int step, const QString& suffix,
                          std::function<void(int)> changed);
    // Two controls side by side when the row is wide enough, stacked otherwise.
    void addPair(QWidget* first, QWidget* second);

    // Shows the page model's current values; runs at once and after every change.
    virtual void refresh() = 0;
    void connectRefresh();

private:
    SettingsPageModel& m_page;
    QLabel* m_header = nullptr;
    QLabel* m_footer = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QHash<QWidget*, QWidget*> m_dividerBefore;
};

// Sets a control's value without announcing it as the user's change.
void setCheckedQuietly(QCheckBox* toggle, bool checked);
void setValueQuietly(QSpinBox* stepper, int value);
