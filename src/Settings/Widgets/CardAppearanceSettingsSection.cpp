/*
 * Builds the settings section for the look of the task cards and keeps a one-row preview in step
 * with it. A user's choice goes through page().write() to a setter of AppSettings; the stored
 * values come back through showValues(), which sets the controls and the preview. The preview uses
 * the task list's own model and delegate rather than a drawing of its own. Pickers work with raw
 * strings, switches with the table in details().
 */
#include "Settings/Widgets/CardAppearanceSettingsSection.h"

#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Settings/CardPreviewSample.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsRecordSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Widgets/List/TaskRowDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// One switch: its title and the AppSettings getter and setter behind it, as member pointers, so
// that a single loop can build or refresh all the switches.
struct Detail {
    QString title;
    bool (AppSettings::*read)() const;
    void (AppSettings::*write)(const bool&);
};

class CardAppearanceSection final : public SettingsRecordSection {
public:
    explicit CardAppearanceSection(SettingsPageModel& page)
        : SettingsRecordSection(
              page, QStringLiteral("Aparência dos cards"),
              QStringLiteral(
                  "Vale para a lista e o quadro Kanban (reajustado a cada visualização)."))
    {
        // Each option pairs the shown text with the raw value to store. The raw strings must equal
        // what rawValue() gives for the same setting, or select() finds no entry and leaves the
        // picker blank.
        m_density = addPicker(QStringLiteral("Densidade"),
                              {{QStringLiteral("Compacta"), QStringLiteral("compact")},
                               {QStringLiteral("Confortável"), QStringLiteral("comfortable")}},
                              [](AppSettings& s, const QString& raw) { s.setCardDensityRaw(raw); });
        m_accent =
            addPicker(QStringLiteral("Acento de cor"),
                      {{QStringLiteral("Nenhum"), QStringLiteral("none")},
                       {QStringLiteral("Prioridade"), QStringLiteral("priority")},
                       {QStringLiteral("Projeto"), QStringLiteral("project")}},
                      [](AppSettings& s, const QString& raw) { s.setCardColorAccentRaw(raw); });
        // Appends in the order of details(); showValues() relies on switch i belonging to entry i.
        for (const Detail& detail : details()) {
            m_details.append(addSwitch(detail.title, [this, write = detail.write](bool on) {
                this->page().write([write, on](AppSettings& s) { (s.*write)(on); });
            }));
        }
        auto* preview = new QVBoxLayout;
        preview->setSpacing(4);
        auto* caption = new QLabel(QStringLiteral("Prévia"));
        caption->setFont(textFont(TextStyle::caption));
        caption->setForegroundRole(QPalette::PlaceholderText);
        preview->addWidget(caption);
        // A model holding just the sample task, measured against the page's clock.
        m_model = new TaskListModel(page.clock(), this);
        m_model->setTasks({&CardPreviewSample::task(page.clock().now())});
        m_row = new QListView;
        m_row->setModel(m_model);
        m_row->setItemDelegate(new TaskRowDelegate(m_row));
        // No selection, focus or scroll bars: the list is there to be looked at, and showValues()
        // makes it exactly one row high.
        m_row->setSelectionMode(QAbstractItemView::NoSelection);
        m_row->setFocusPolicy(Qt::NoFocus);
        m_row->setFrameShape(QFrame::NoFrame);
        m_row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_row->viewport()->setAutoFillBackground(false);
        m_row->setAccessibleName(QStringLiteral("Prévia do card"));
        preview->addWidget(m_row);
        addRowLayout(preview);
        // Stays last, because showValues() uses the pickers, switches, model and row, which must
        // exist before a refresh can reach them.
        connectRefresh();
    }

protected:
    // Copies the settings into the controls, then into the preview. The appearance is set before
    // the row is measured, so the height belongs to the new density and details and not to the
    // previous ones.
    void showValues(const AppSettings& s) override
    {
        const TaskCardAppearance appearance = s.cardAppearance();
        select(m_density, rawValue(appearance.density));
        select(m_accent, rawValue(appearance.colorAccent));
        for (qsizetype i = 0; i < m_details.size(); ++i)
            setCheckedQuietly(m_details.at(i), (s.*details().at(i).read)());
        m_model->setAppearance(appearance);
        const int height = m_row->sizeHintForRow(0);
        // sizeHintForRow() gives -1 when there is no such row; the lower bound of 1 keeps the
        // fixed height valid.
        m_row->setFixedHeight(std::max(height, 1));
    }

private:
    using Writer = std::function<void(AppSettings&, const QString&)>;

    // Built on the first call and shared by all instances. A new entry here gets its switch, its
    // writing and its refresh without further code, but the preview shows it only if the
    // appearance carries it.
    static const QList<Detail>& details()
    {
        static const QList<Detail> list = {
            {QStringLiteral("Prazo"), &AppSettings::cardShowDueDate,
             &AppSettings::setCardShowDueDate},
            {QStringLiteral("Projeto"), &AppSettings::cardShowProject,
             &AppSettings::setCardShowProject},
            {QStringLiteral("Etiquetas"), &AppSettings::cardShowTags,
             &AppSettings::setCardShowTags},
            {QStringLiteral("Subtarefas"), &AppSettings::cardShowChecklist,
             &AppSettings::setCardShowChecklist},
            {QStringLiteral("Tempo realizado"), &AppSettings::cardShowTime,
             &AppSettings::setCardShowTime},
        };
        return list;
    }

    // Adds a labelled combo box that stores each option's raw value as item data. Choosing
    // "Compacta", for instance, reads "compact" from the item and hands it to `write`, which calls
    // setCardDensityRaw("compact").
    QComboBox* addPicker(const QString& title, const QList<std::pair<QString, QString>>& options,
                         Writer write)
    {
        auto* layout = new QHBoxLayout;
        auto* label = new QLabel(title);
        auto* picker = new QComboBox;
        for (const auto& [text, raw] : options)
            picker->addItem(text, raw);
        picker->setAccessibleName(title);
        label->setBuddy(picker);
        ControlOutlineStyle::apply(picker);
        layout->addWidget(label);
        layout->addStretch(1);
        layout->addWidget(picker);
        addRowLayout(layout);
        // `activated` is the user's choice, the one already selected included.
        connect(picker, &QComboBox::activated, this, [this, picker, write](int index) {
            // The inner lambda takes `raw` by reference, so it is valid only while this handler
            // runs: page().write() has to call it before returning.
            const QString raw = picker->itemData(index).toString();
            this->page().write([&](AppSettings& s) { write(s, raw); });
        });
        return picker;
    }
    // Shows a stored value without reporting it as a change. A raw value that no item holds makes
    // findData() return -1, which leaves nothing selected.
    static void select(QComboBox* picker, const QString& raw)
    {
        const QSignalBlocker quiet(picker);
        picker->setCurrentIndex(picker->findData(raw));
    }

    QComboBox* m_density;
    QComboBox* m_accent;
    QList<QCheckBox*> m_details;
    TaskListModel* m_model;
    QListView* m_row;
};

} // namespace

namespace CardAppearanceSettingsSection {

// The factory makes a new section for each page it is called with; the order constant places it
// within the appearance page.
void addTo(SettingsSectionRegistry& registry)
{
    registry.add(SettingsSection::appearance, SettingsSectionOrder::cardAppearance,
                 [](SettingsPageModel& page) { return new CardAppearanceSection(page); });
}

} // namespace CardAppearanceSettingsSection
