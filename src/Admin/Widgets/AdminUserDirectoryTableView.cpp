/*
 * Shows the directory model in rows of fixed height and turns a row choice into profileChosen with
 * that row's profile ID. A choice comes by one of two routes: a pointer changes the selection and
 * the selectionChanged handler emits, while Space, Return or Enter pass through keyPressEvent to
 * chooseCurrentRow, which emits itself. m_movesByKeyboard keeps the routes apart by silencing the
 * handler while a key is handled. The delegate paints the profile column by hand and leaves the
 * other columns to Qt.
 */
#include "Admin/Widgets/AdminUserDirectoryTableView.h"

#include "Admin/AdminUserDirectoryTable.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

using namespace DesignSystem;

namespace {

// The profile column's two lines and the monospaced registration time.
class DirectoryCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base call, which fills the option from the model and could overwrite a
        // font chosen earlier.
        option->font = index.column() == AdminUserDirectoryTable::registered
                           ? monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal)
                           : textFont(TextStyle::body);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (index.column() != AdminUserDirectoryTable::profile)
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        // With the text blank the style still draws background, selection and focus, but no second
        // copy of the name under the two lines below.
        base.text.clear();
        const QWidget* widget = option.widget;
        widget->style()->drawControl(QStyle::CE_ItemViewItem, &base, painter, widget);
        const bool selected = option.state & QStyle::State_Selected;
        const QRect area = option.rect.adjusted(6, 4, -6, -4);
        const QFont nameFont = textFont(TextStyle::body);
        const QFont idFont = monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal);
        const int nameHeight = QFontMetrics(nameFont).height();
        painter->save();
        painter->setFont(nameFont);
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRect(area.left(), area.top(), area.width(), nameHeight),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(nameFont).elidedText(index.data().toString(), Qt::ElideRight,
                                                            area.width()));
        painter->setFont(idFont);
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : SystemColor::secondaryLabel().resolve(widget));
        painter->drawText(QRect(area.left(), area.top() + nameHeight + 2, area.width(),
                                QFontMetrics(idFont).height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(idFont).elidedText(
                              index.data(AdminUserDirectoryTable::uuidRole).toString(),
                              Qt::ElideRight, area.width()));
        // The view passes the same painter on to other cells, so font and pen go back as they
        // were.
        painter->restore();
    }
};

} // namespace

AdminUserDirectoryTableView::AdminUserDirectoryTableView(AdminUserDirectoryTable& table,
                                                         QWidget* parent)
    : QTableView(parent)
{
    // The model comes first: until it is set the header has no sections to size and there is no
    // selection model to connect to.
    setModel(&table);
    // A view does not own its delegate; the parent deletes it.
    setItemDelegate(new DirectoryCellDelegate(this));
    setAccessibleName(QStringLiteral("Usuários cadastrados"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table, not cell by cell; the arrow keys move through its rows.
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Room for both lines of the profile cell. Its paint uses 4 above, 4 below and 2 between, so 2
    // of the 12 are spare: with line heights of 18 and 14 a row is 44, and the inner 36 hold 18 +
    // 2 + 14 = 34. Margins changed in paint must be changed here too.
    const int rowHeight =
        QFontMetrics(textFont(TextStyle::body)).height() +
        QFontMetrics(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal)).height() +
        12;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = horizontalHeader();
    header->setFont(textFont(TextStyle::callout, QFont::DemiBold));
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(
        AdminUserDirectoryTable::width(AdminUserDirectoryTable::posts).minimum);
    for (int column = 0; column < AdminUserDirectoryTable::columns; ++column)
        header->resizeSection(
            column, AdminUserDirectoryTable::width(AdminUserDirectoryTable::Column(column)).ideal);
    // A column never grows past its widest useful size.
    connect(header, &QHeaderView::sectionResized, this, [header](int column, int, int size) {
        // resizeSection emits sectionResized again, so the handler re-enters once and stops when
        // the size is in range. With a range of 80 to 200, a drag to 260 is set back to 200, and
        // the call for 200 does nothing.
        const auto width = AdminUserDirectoryTable::width(AdminUserDirectoryTable::Column(column));
        const int bounded = std::clamp(size, width.minimum, width.maximum);
        if (bounded != size)
            header->resizeSection(column, bounded);
    });
    setMinimumHeight(320);
    setMaximumHeight(560);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = selectionModel()->selectedRows();
        if (!rows.isEmpty() && !m_movesByKeyboard)
            emit profileChosen(rows.first().data(AdminUserDirectoryTable::profileIDRole).toUuid());
    });
}

void AdminUserDirectoryTableView::keyPressEvent(QKeyEvent* event)
{
    // The base class changes the selection inside this call, so the flag covers it, and the
    // rollback restores it on both ways out. It also covers selectRow in chooseCurrentRow, which
    // would otherwise report the profile twice.
    const QScopedValueRollback moving(m_movesByKeyboard, true);
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentIndex().isValid()) {
            chooseCurrentRow();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

// Needs a valid current index, which keyPressEvent checks. Emitting here lets a key open a row
// that is already selected, where selectRow changes nothing and the handler would stay silent.
void AdminUserDirectoryTableView::chooseCurrentRow()
{
    const QModelIndex current = currentIndex();
    selectRow(current.row());
    emit profileChosen(
        current.siblingAtColumn(0).data(AdminUserDirectoryTable::profileIDRole).toUuid());
}

QSize AdminUserDirectoryTableView::sizeHint() const
{
    return {QTableView::sizeHint().width(), 480};
}

void AdminUserDirectoryTableView::clearChoice()
{
    const QModelIndex current = currentIndex();
    // This reaches the selectionChanged handler with no rows, which emits nothing. Were the row
    // left selected, clicking it again would change no selection and open nothing.
    selectionModel()->clearSelection();
    // The keyboard stays on the row, unselected, so Space chooses it again.
    if (current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

#include "moc_AdminUserDirectoryTableView.cpp"
