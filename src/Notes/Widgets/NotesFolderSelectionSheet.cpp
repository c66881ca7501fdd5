/*
 * Shows the state of a folder selection model and hands the user's ticks and button presses back
 * to it. The widgets decide nothing themselves: a tick goes to the model, the model reports a
 * change, and refresh() sets the menu, the ticked list, the messages and the buttons again from
 * it. The folders and the error message are read from the service through the model. Pressing the
 * import button only starts the work; the sheet closes when the model asks for it.
 */
#include "Notes/Widgets/NotesFolderSelectionSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Notes/Screen/NotesFolderSelectionModel.h"
#include "Notes/Service/NotesService.h"
#include "Notes/Widgets/NotesWarningLine.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace DesignSystem;

namespace {

TintedLabel* wrappedText(const QString& text, TextStyle style, const AdaptiveColor& color)
{
    auto* label = new TintedLabel(text, textFont(style), color);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    return label;
}

} // namespace

// The list layout is null and both action buttons are unset until the body makes them. refresh()
// uses them all, so it is called, and connected to the model, only after the last widget exists.
NotesFolderSelectionSheet::NotesFolderSelectionSheet(NotesService& service, QWidget* parent)
    : QDialog(parent), m_model(std::make_unique<NotesFolderSelectionModel>(service)),
      m_menu(new QPushButton), m_tickedArea(new QScrollArea), m_tickedList(nullptr),
      m_empty(wrappedText({}, TextStyle::callout, SystemColor::secondaryLabel())),
      m_error(new NotesWarningLine)
{
    setWindowTitle(QStringLiteral("Escolher pastas para importar notas"));
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(440);
    setMaximumWidth(620);
    resize(540, sizeHint().height());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);
    auto* title = new QLabel(QStringLiteral("Escolher pastas para importar notas"));
    title->setFont(textFont(TextStyle::title2, QFont::DemiBold));
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(wrappedText(
        QStringLiteral(
            "As notas destas pastas aparecerão no Orv-Velmo e continuarão nos seus arquivos."),
        TextStyle::body, SystemColor::secondaryLabel()));

    m_menu->setStyleSheet(QStringLiteral("text-align: left; padding: 10px;"));
    m_menu->setAccessibleName(QStringLiteral("Pastas de notas, seleção múltipla"));
    // As a child of the button the menu is freed with it; setMenu() alone passes no ownership.
    // rebuildMenu() refills this same menu.
    m_menu->setMenu(new QMenu(m_menu));
    layout->addWidget(m_menu);

    auto* ticked = new QWidget;
    m_tickedList = new QVBoxLayout(ticked);
    m_tickedList->setContentsMargins(0, 0, 0, 0);
    m_tickedList->setSpacing(6);
    m_tickedArea->setWidget(ticked);
    // The inner widget follows the width of the area, so long folder names wrap instead of running
    // out sideways.
    m_tickedArea->setWidgetResizable(true);
    m_tickedArea->setFrameShape(QFrame::NoFrame);
    m_tickedArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // It holds labels only; its Tab stop scrolls a long list.
    m_tickedArea->setAccessibleName(QStringLiteral("Pastas selecionadas"));
    layout->addWidget(m_tickedArea);
    layout->addWidget(m_empty);
    layout->addWidget(wrappedText(
        QStringLiteral(
            "Cada seleção inclui somente aquela pasta. Selecione também as subpastas desejadas. As notas continuam nos arquivos desta pasta; a sincronização entre aparelhos fica com a ferramenta que você já usa."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    layout->addWidget(m_error);

    auto* buttons = new QHBoxLayout;
    m_refresh = new AppActionButton(QStringLiteral("Atualizar pastas"),
                                    {.systemImage = QStringLiteral("arrow.triangle.2.circlepath")},
                                    [this] { m_model->refresh(); });
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starts out disabled; the refresh() at the end of the constructor sets what the model really
    // allows.
    m_import = new AppActionButton(
        QStringLiteral("Importar notas"),
        {.variant = AppActionButtonVariant::primary,
         .isEnabled = false,
         .disabledReason = QStringLiteral("Selecione ao menos uma pasta disponível")},
        [this] { m_model->apply(); });
    buttons->addWidget(m_refresh);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_import);
    layout->addLayout(buttons);

    connect(m_model.get(), &NotesFolderSelectionModel::changed, this,
            &NotesFolderSelectionSheet::refresh);
    // The only way to accept(): the import button does not close the sheet by itself, so it stays
    // open until the model asks.
    connect(m_model.get(), &NotesFolderSelectionModel::dismissRequested, this, &QDialog::accept);
    refresh();
}

// Defined here, where the selection model is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
NotesFolderSelectionSheet::~NotesFolderSelectionSheet() = default;

// While applying the sheet stays, except for "Cancelar" and Escape.
void NotesFolderSelectionSheet::closeEvent(QCloseEvent* event)
{
    if (m_model->applying())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Makes one checkable entry for each folder of the service, ticked when its id is in the model's
// selection. The old entries, and their connections with them, go with clear().
void NotesFolderSelectionSheet::rebuildMenu()
{
    QMenu* menu = m_menu->menu();
    menu->clear();
    for (const NotesFolder& folder : m_model->service().folders()) {
        QAction* action = menu->addAction(folder.displayName());
        action->setCheckable(true);
        // Set before the signal is connected. The other way round, filling the menu would itself
        // report a toggle to the model for each folder already selected.
        action->setChecked(m_model->selection().contains(folder.id));
        // The folder reference ends with the loop, while the connection lives as long as the
        // action, so it captures a copy of the id.
        const QString id = folder.id;
        connect(action, &QAction::toggled, this, [this, id](bool on) { m_model->toggle(id, on); });
    }
}

// Brings every changing part of the sheet in line with the model, whatever it showed before, so it
// can be called at any time once the widgets exist.
void NotesFolderSelectionSheet::refresh()
{
    m_menu->setText(m_model->menuLabel());
    appDisabled(m_menu, !m_model->menuEnabled(),
                QStringLiteral("Aguarde o carregamento das pastas"));
    rebuildMenu();

    // A layout item does not own its widget, so both are deleted. The stretch at the end is an
    // item too; its widget is null, and deleting null does nothing.
    while (QLayoutItem* item = m_tickedList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Made before the first row is added and kept until refresh() returns, so its lifetime spans
    // all the rows added below.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_tickedList);
    for (const NotesFolder& folder : m_model->tickedFolders()) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(
            new SymbolLabel(QStringLiteral("folder"), SystemColor::secondaryLabel(), 14));
        auto* name =
            wrappedText(folder.displayName(), TextStyle::callout, SystemColor::primaryLabel());
        // The name takes all the width the icon leaves, and wraps within it.
        line->addWidget(name, 1);
        m_tickedList->addWidget(row);
    }
    // Keeps a few rows at the top instead of spread over the height. It is taken out with the rows
    // on the next refresh.
    m_tickedList->addStretch();
    // This one answer chooses between the two: with a message the text shows and the list is
    // hidden, without one the other way round.
    const std::optional<QString> empty = m_model->emptyMessage();
    m_tickedArea->setVisible(!empty);
    // The height comes from the model, not from the rows; rows that need more are reached by
    // scrolling.
    m_tickedArea->setFixedHeight(m_model->tickedListHeight());
    m_empty->setVisible(empty.has_value());
    m_empty->setText(empty.value_or(QString()));
    const std::optional<QString>& error = m_model->service().errorMessage();
    m_error->setVisible(error.has_value());
    m_error->setMessage(error.value_or(QString()));
    // Both buttons are set again each time, as a change in the model may allow one and forbid the
    // other.
    m_refresh->setAvailability(m_model->canRefresh());
    m_import->setAvailability(m_model->canImport(), std::nullopt,
                              QStringLiteral("Selecione ao menos uma pasta disponível"));
}
