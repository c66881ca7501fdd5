/*
 * Presents the directory model's users as table rows, one per profile and in the model's order.
 * The constructor takes a first reading and repeats it on each `changed` signal. Each reading
 * compares the profile ids with those last announced, and tells the views either that cells
 * changed, that rows were appended or that everything was reset. Row counts and `rowOf` come from
 * that remembered id list, while cell contents are read from the model at the moment a view asks.
 */
#include "Admin/AdminUserDirectoryTable.h"

#include "Admin/AdminUserDirectoryCopy.h"
#include "Admin/AdminUserDirectoryModel.h"

namespace {

struct ColumnSpec {
    const char* title;
    AdminUserDirectoryTable::ColumnWidth width;
};

// Indexed by `Column`, so the entries must stand in the enum's order. The widths read minimum,
// ideal, maximum: the first column has 70, 90 and 110. An entry left out would still compile, with
// a null title and zero widths.
constexpr ColumnSpec columnSpecs[AdminUserDirectoryTable::columns] = {
    {"Nº", {70, 90, 110}},
    {"Perfil / UUID", {280, 300, 340}},
    {"Cadastro (UTC)", {235, 245, 270}},
    {"E-mail / código", {180, 230, 280}},
    {"Tipo", {110, 130, 160}},
    {"Uso compartilhado", {135, 155, 180}},
    {"Posts", {65, 70, 85}},
    {"Comentários", {100, 110, 130}},
    {"Insights", {130, 155, 190}},
};

QString lowerUuid(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toLower();
}

} // namespace

AdminUserDirectoryTable::ColumnWidth AdminUserDirectoryTable::width(Column column)
{
    return columnSpecs[column].width;
}

AdminUserDirectoryTable::AdminUserDirectoryTable(const AdminUserDirectoryModel& model,
                                                 QObject* parent)
    : QAbstractTableModel(parent), m_model(model)
{
    follow();
    connect(&m_model, &AdminUserDirectoryModel::changed, this, &AdminUserDirectoryTable::follow);
}

void AdminUserDirectoryTable::follow()
{
    std::vector<QUuid> ids;
    for (const AdminUserDirectoryRow& row : m_model.users())
        ids.push_back(row.profileId);
    if (ids == m_shownIDs) {
        // A row's type and access version change in place after an access change.
        if (!ids.empty())
            emit dataChanged(index(0, 0), index(int(ids.size()) - 1, columns - 1));
        return;
    }
    // True when the old ids are an exact prefix of the new ones. With A, B shown, a list A, B, C,
    // D inserts rows 2 to 3, and a view can keep its scroll position and selection. B, A, C fails
    // the prefix test and resets, as does the first filling of an empty table.
    const bool appended = !m_shownIDs.empty() && ids.size() > m_shownIDs.size() &&
                          std::equal(m_shownIDs.begin(), m_shownIDs.end(), ids.begin());
    if (appended) {
        // Qt wants the insertion announced while `rowCount` still gives the old number, so the id
        // list is replaced between the two calls.
        beginInsertRows({}, int(m_shownIDs.size()), int(ids.size()) - 1);
        m_shownIDs = std::move(ids);
        endInsertRows();
        return;
    }
    beginResetModel();
    m_shownIDs = std::move(ids);
    endResetModel();
}

int AdminUserDirectoryTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shownIDs.size());
}

int AdminUserDirectoryTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

QString AdminUserDirectoryTable::text(int row, Column column) const
{
    const AdminUserDirectoryRow& user = m_model.users().at(std::size_t(row));
    switch (column) {
    case number:
        return AdminUserDirectoryCopy::sequenceCell(user);
    case profile:
        return user.displayName;
    case registered:
        return user.registeredAt;
    case emailOrCode:
        return AdminUserDirectoryCopy::emailOrCode(user);
    case type:
        return AdminUserDirectoryCopy::userType(user.type);
    case usage:
        return AdminUserDirectoryCopy::usageCell(user);
    case posts:
        return QString::number(user.forum.posts);
    case comments:
        return QString::number(user.forum.comments);
    case insights:
        return AdminUserDirectoryCopy::insightsCell(user);
    }
    return {};
}

QVariant AdminUserDirectoryTable::data(const QModelIndex& index, int role) const
{
    // The bound comes from the model's current list, the one read below, because the shown ids
    // only catch up in `follow`. A row past its end gives an empty value instead of making `at`
    // throw.
    if (!index.isValid() || index.row() >= int(m_model.users().size()))
        return {};
    const auto column = Column(index.column());
    const AdminUserDirectoryRow& user = m_model.users().at(std::size_t(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), column);
    case Qt::AccessibleTextRole:
        return column == profile
                   ? user.displayName + QStringLiteral(", ") + lowerUuid(user.profileId)
                   : text(index.row(), column);
    case uuidRole:
        return column == profile ? QVariant(lowerUuid(user.profileId)) : QVariant();
    // Answered for every column, unlike the UUID text, so any cell of a row leads to its profile.
    case profileIDRole:
        return user.profileId;
    case Qt::TextAlignmentRole:
        return column == number || column == posts || column == comments
                   ? int(Qt::AlignRight | Qt::AlignVCenter)
                   : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant AdminUserDirectoryTable::headerData(int section, Qt::Orientation orientation,
                                             int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return QString::fromUtf8(columnSpecs[section].title);
}

std::optional<int> AdminUserDirectoryTable::rowOf(const QUuid& profileID) const
{
    // Searches the ids last announced to the views, so the result is a row number they already
    // know.
    const auto found = std::find(m_shownIDs.begin(), m_shownIDs.end(), profileID);
    if (found == m_shownIDs.end())
        return std::nullopt;
    return int(found - m_shownIDs.begin());
}
