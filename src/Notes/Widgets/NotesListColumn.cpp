/*
 * Ties the search field, the folder picker and the list of notes to the page model. Input goes to
 * the page model, and refresh() brings its answer back, either as a small update of a few rows or
 * by showing all rows anew. The source last shown tells whether there is anything to do. The rows
 * can also be let go and taken up again later: in between, refresh() leaves the list alone, and
 * the remembered place brings back the scroll position and the current note.
 */
#include "Notes/Widgets/NotesListColumn.h"

#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Fields/NamedClearButton.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Widgets/NoteListModel.h"
#include "Notes/Widgets/NoteRowDelegate.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>

using DesignSystem::ContentUnavailableView;

NotesListColumn::NotesListColumn(NotesPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_fields(new QBoxLayout(QBoxLayout::LeftToRight)),
      m_search(new QLineEdit), m_folders(new QComboBox), m_model(new NoteListModel(this)),
      m_list(new QListView), m_emptyStates(new QStackedWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_fields->setContentsMargins(20, 0, 20, 0);
    m_search->setPlaceholderText(QStringLiteral("Buscar nas notas"));
    m_search->setAccessibleName(QStringLiteral("Buscar nas notas importadas"));
    DesignSystem::showNamedClearButton(*m_search);
    m_search->setMaximumWidth(640);
    m_folders->setAccessibleName(QStringLiteral("Filtrar por pasta"));
    m_folders->setToolTip(QStringLiteral("Pasta"));
    m_folders->setMaximumWidth(260);
    m_fields->addWidget(m_search, 1);
    m_fields->addWidget(m_folders);
    m_fields->addStretch(0);
    layout->addLayout(m_fields);

    m_list->setModel(m_model);
    m_list->setItemDelegate(new NoteRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Lets the view measure one row for all of them, which holds because the delegate gives every
    // row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setAccessibleName(QStringLiteral("Notas"));
    m_list->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_list, 1);
    m_emptyStates->addWidget(new ContentUnavailableView(
        QStringLiteral("square.and.pencil"), QStringLiteral("Nenhuma nota nestas pastas"),
        QStringLiteral("Crie uma nota ou escolha outras pastas.")));
    m_emptyStates->addWidget(new ContentUnavailableView(
        QStringLiteral("square.and.pencil"), QStringLiteral("Nenhuma nota encontrada"),
        QStringLiteral("Experimente outro termo.")));
    layout->addWidget(m_emptyStates);
    // Takes up the space while the list is hidden, so the fields stay at the top. With the list
    // shown, the list's stretch of 1 gets the space instead.
    layout->addStretch();

    // textEdited comes only from the user's typing, so the setText() in refresh() is not sent back
    // to the page as a new search.
    connect(m_search, &QLineEdit::textEdited, &m_page, &NotesPageModel::setSearch);
    // activated comes only from a choice by the user; the setCurrentIndex() in showRows() does not
    // set the filter.
    connect(m_folders, &QComboBox::activated, this, [this](int index) {
        // The first entry, "Todas as pastas", was added without data, so its id is invalid and
        // clears the filter.
        const QVariant id = m_folders->itemData(index);
        m_page.setFolderFilter(id.isValid() ? std::optional(id.toString()) : std::nullopt);
    });
    const auto open = [this](const QModelIndex& index) {
        const NotesPageModel::NoteRow* row = index.isValid() ? m_model->row(index.row()) : nullptr;
        // Asked again at the moment of the click, as the page may have stopped taking clicks since
        // the rows were last shown.
        if (!row || !m_page.rowsEnabled())
            return;
        // A copy: opening redraws the list, which replaces its rows.
        const NoteSnapshot note = row->note;
        m_page.requestOpen(note);
    };
    connect(m_list, &QListView::clicked, this, open);
    connect(m_list, &QListView::activated, this, open);
    refresh();
}

void NotesListColumn::refresh()
{
    // Compared first because setText() moves the cursor to the end, which would disturb someone
    // typing in the middle of the text.
    if (m_search->text() != m_page.search())
        m_search->setText(m_page.search());
    // The rows were let go: only the search text follows the page until takeUpRows().
    if (m_leftAt)
        return;
    NotesPageModel::RowsSource source = m_page.rowsSource();
    if (m_shownSource == source)
        return;
    // A few notes changed, or another was opened: those rows alone.
    const std::optional<NotesPageModel::RowsUpdate> update =
        m_shownSource ? m_page.rowsUpdateSince(*m_shownSource, source) : std::nullopt;
    // Moved only now, since the update above needed both the old source and the new one.
    m_shownSource = std::move(source);
    // Nothing was shown before, or the page gave no update between the two sources: all rows are
    // shown anew, along with the folder picker.
    if (!update) {
        showRows();
        return;
    }
    m_model->update(*update);
    showState();
}

void NotesListColumn::letGoOfRows()
{
    if (m_leftAt)
        return;
    // Read before the model is emptied, as the row it points to goes away then. The id is copied
    // into the place for the same reason.
    const NotesPageModel::NoteRow* current = m_model->row(m_list->currentIndex().row());
    m_leftAt = Place{m_list->verticalScrollBar()->value(), current ? current->note.id : QString()};
    // Without a shown source the next refresh() cannot take the list for up to date and loads all
    // rows.
    m_shownSource.reset();
    m_model->show({}, m_page.rowsEnabled());
}

void NotesListColumn::takeUpRows()
{
    if (!m_leftAt)
        return;
    // Empties m_leftAt while taking the place out; left set, it would make the refresh() below
    // return before loading the rows.
    const Place place = *std::exchange(m_leftAt, std::nullopt);
    // Not connected, the screen shows no list: the view refreshes it once it does.
    if (!m_page.connected())
        return;
    refresh();
    // A note that is gone by now is not found, and the list is left without restoring a current
    // row.
    if (const qsizetype at = m_model->rows().indexOf(place.currentID); at >= 0)
        m_list->selectionModel()->setCurrentIndex(m_model->index(int(at)),
                                                  QItemSelectionModel::NoUpdate);
    // The scroll range follows the rows once they are laid out.
    m_list->doItemsLayout();
    // The scroll bar keeps the value within its range: a place at 900 in a list that now scrolls
    // to 600 ends up at 600.
    m_list->verticalScrollBar()->setValue(place.scrolled);
}

void NotesListColumn::showState()
{
    m_list->setToolTip(
        m_page.rowsEnabled()
            ? QString()
            : QStringLiteral("Aguarde o salvamento ou recupere o rascunho anterior"));
    const bool empty = m_model->rowCount() == 0;
    m_list->setVisible(!empty);
    m_emptyStates->setVisible(empty);
    // The pages are numbered in the order the constructor added them: 0 for no notes at all, 1 for
    // a search without a match.
    m_emptyStates->setCurrentIndex(m_page.search().isEmpty() ? 0 : 1);
}

void NotesListColumn::showRows()
{
    // Only a change: the picker's items are made again on every search key otherwise.
    const QList<NotesFolder> available = m_page.availableFolders();
    if (available != m_shownFolders) {
        m_folders->clear();
        m_folders->addItem(QStringLiteral("Todas as pastas"));
        for (const NotesFolder& folder : available)
            m_folders->addItem(folder.displayName(), folder.id);
        m_shownFolders = available;
    }
    // With folders A, B and C the entries run from 0 to 3, and a filter on B selects 2. A filter
    // whose folder is not in the picker gives -1, raised to 0, "Todas as pastas".
    m_folders->setCurrentIndex(
        m_page.folderFilter() ? std::max(0, m_folders->findData(*m_page.folderFilter())) : 0);
    m_model->show(m_page.rows(), m_page.rowsEnabled());
    showState();
}

void NotesListColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeFields();
}

void NotesListColumn::arrangeFields()
{
    // Both fields share a line only if 240 remain for the search. With a picker 150 wide and a
    // spacing of 6 that takes 240 + 150 + 40 + 6 = 436, the 40 being the side margins of 20 each;
    // at 435 they are stacked.
    const int needed = 240 + m_folders->sizeHint().width() + 40 + m_fields->spacing();
    m_fields->setDirection(width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}
