/*
 * Builds a window-modal dialog around a RoutineCorrectionForm, which holds the chosen outcome and
 * the completion time. The pickers write into the form as they change, and the row with the time
 * is shown or hidden by the form's choice, not by the combo box. Saving reads the target from the
 * form alone, while closing and cancelling reject the dialog without running the handler.
 */
#include "Routines/Widgets/RoutineCorrectionSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Routines/Widgets/RoutineSheetText.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using DesignSystem::TextStyle;

DesignSystem::AppActionButton* correctionButton(const QString& title,
                                                DesignSystem::AppActionButtonVariant variant,
                                                std::function<void()> action)
{
    return new DesignSystem::AppActionButton(title, {.variant = variant}, std::move(action));
}

} // namespace

RoutineCorrectionSheet::RoutineCorrectionSheet(const RoutineNotificationRecord& record,
                                               const QDateTime& now, SaveHandler onSave,
                                               QWidget* parent)
    : QDialog(parent), m_form(record, now), m_onSave(std::move(onSave))
{
    setWindowTitle(RoutineCorrectionForm::title);
    setWindowModality(Qt::WindowModal);
    setFixedSize(560, 390);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        routineSheetText(RoutineCorrectionForm::title, TextStyle::title, false, QFont::Bold));
    titles->addWidget(routineSheetText(record.routineName, TextStyle::body, true));
    header->addLayout(titles, 1);
    header->addWidget(correctionButton(QStringLiteral("Fechar"),
                                       DesignSystem::AppActionButtonVariant::quiet,
                                       [this] { reject(); }),
                      0, Qt::AlignTop);
    // The nested rows have no widget of their own; their labels and buttons get the sheet as
    // parent when the row joins the main layout.
    layout->addLayout(header);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    m_choice = new QComboBox;
    DesignSystem::ControlOutlineStyle::apply(m_choice);
    // Each item carries its choice as data, which the handler below reads back. The order matters
    // too: the last step of the constructor selects row 0 for done and row 1 for no response.
    for (const RoutineCorrectionChoice choice :
         {RoutineCorrectionChoice::done, RoutineCorrectionChoice::noResponse})
        m_choice->addItem(RoutineCorrectionForm::label(choice), int(choice));
    m_choice->setAccessibleName(QStringLiteral("Resultado correto"));
    // Connected only after the items are in. The first item added to an empty combo box moves its
    // index from -1 to 0, and the handler would then overwrite the form's choice and reach refresh
    // before the completion row exists.
    connect(m_choice, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_form.setChoice(RoutineCorrectionChoice(m_choice->itemData(index).toInt()));
        refresh();
    });
    form->addRow(QStringLiteral("Resultado correto"), m_choice);

    m_completionRow = new QWidget;
    auto* completion = new QVBoxLayout(m_completionRow);
    completion->setContentsMargins(0, 0, 0, 0);
    completion->setSpacing(6);
    m_completedAt = new QDateTimeEdit;
    DesignSystem::ControlOutlineStyle::apply(m_completedAt);
    m_completedAt->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    m_completedAt->setDateTimeRange(m_form.earliest().toLocalTime(), m_form.latest().toLocalTime());
    m_completedAt->setDateTime(m_form.completedAt().toLocalTime());
    m_completedAt->setAccessibleName(QStringLiteral("Concluída em"));
    // Connected after the range and the value are set, so that filling the picker is not written
    // back to the form as a user's change.
    connect(m_completedAt, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime& at) { m_form.setCompletedAt(at); });
    completion->addWidget(m_completedAt);
    completion->addWidget(routineSheetText(
        QStringLiteral(
            "Essa hora será usada para recalcular o tempo roubado desde o primeiro aviso."),
        TextStyle::caption, true));
    form->addRow(QStringLiteral("Concluída em"), m_completionRow);
    layout->addLayout(form);
    layout->addStretch();

    auto* footer = new QHBoxLayout;
    footer->setSpacing(10);
    footer->addWidget(
        routineSheetText(
            QStringLiteral(
                "Só uma ocorrência pode ser corrigida por dia, considerando todas as rotinas."),
            TextStyle::caption, true),
        1);
    footer->addWidget(correctionButton(QStringLiteral("Cancelar"),
                                       DesignSystem::AppActionButtonVariant::secondary,
                                       [this] { reject(); }));
    m_save = correctionButton(QStringLiteral("Salvar correção"),
                              DesignSystem::AppActionButtonVariant::primary, [this] { save(); });
    footer->addWidget(m_save);
    layout->addLayout(footer);

    // When the index is already 0, selecting row 0 sends no signal, so the explicit refresh is
    // what sets the row's first visibility.
    m_choice->setCurrentIndex(m_form.choice() == RoutineCorrectionChoice::done ? 0 : 1);
    refresh();
}

void RoutineCorrectionSheet::refresh()
{
    const bool done = m_form.choice() == RoutineCorrectionChoice::done;
    m_completionRow->setVisible(done);
    // Hiding the field alone would leave its label standing, so the layout hides the whole row.
    // The search takes the first QFormLayout it finds under the sheet; another one added ahead of
    // it would be picked instead.
    if (auto* form = findChild<QFormLayout*>())
        form->setRowVisible(m_completionRow, done);
}

// Without a handler nothing happens and the sheet stays open. With any other answer it stays open
// too, keeping the picked values for another try.
void RoutineCorrectionSheet::save()
{
    if (m_onSave && m_onSave(m_form.target()) == RoutineCorrectionResult::corrected)
        accept();
}
