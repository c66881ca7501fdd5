/*
 * Builds the scrolling column of an open summary from what InboxSummaryDetailModel returns. The
 * constructor sets up the scroll area once, and rebuild() then fills it with a fresh content
 * widget, as it does again after each setSelection(). Links and message rows call back into the
 * model that the view holds.
 */
#include "Inbox/Widgets/InboxSummaryDetailView.h"

#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/Widgets/InboxCounterTile.h"
#include "Inbox/Widgets/InboxReadingBlockView.h"
#include "Inbox/Widgets/InboxSummaryHeader.h"
#include "Inbox/Widgets/InboxSummaryMessageRow.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <limits>

using namespace DesignSystem;

namespace {

constexpr int summaryPadding = 18;
// Added to the right margin only, which becomes 18 + 28 = 46 pixels against 18 on the other sides.
constexpr int summaryTrailingExtra = 28;
constexpr qreal minimumTileWidth = 88;
constexpr qreal tileSpacing = 8;

QLabel* summaryHeadline(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(textFont(TextStyle::headline));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// m_services is declared before m_model and so is ready when the model is built from it. The view
// keeps it because setSelection() needs the same services for the next model.
InboxSummaryDetailView::InboxSummaryDetailView(InboxSummarySelection selection,
                                               InboxSummaryDetailModel::Services services,
                                               QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_model(std::move(selection), m_services),
      m_scroll(new QScrollArea(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_scroll);
    rebuild();
}

void InboxSummaryDetailView::setSelection(InboxSummarySelection selection)
{
    // The new model is assigned into the same member, so callbacks that reach it through `this`
    // use the new selection. The widgets still show the old one until rebuild() has run.
    m_model = InboxSummaryDetailModel(std::move(selection), m_services);
    rebuild();
}

void InboxSummaryDetailView::rebuild()
{
    setAccessibleName(m_model.title());
    // Its own Tab stop, where the arrow keys scroll a long summary.
    m_scroll->setAccessibleName(m_model.title());
    // Has no parent while it is being filled; setWidget() at the end gives it to the scroll area.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(summaryPadding, summaryPadding,
                               summaryPadding + summaryTrailingExtra, summaryPadding);
    column->setSpacing(18);

    column->addWidget(new InboxSummaryHeader(m_model, content));

    const QList<InboxSummaryDetailModel::Tile> tiles = m_model.tiles();
    // The callback holds its own copy of the tiles, so it does not depend on this function's
    // locals when the grid asks for a tile. The id is the tile's index as text: "2" gives
    // tiles[2].
    auto* grid = new AdaptiveGrid(
        minimumTileWidth, std::numeric_limits<qreal>::max(), tileSpacing,
        [tiles](const QString& id) -> QWidget* {
            return new InboxCounterTile(tiles[id.toLongLong()]);
        },
        content);
    QStringList ids;
    for (qsizetype i = 0; i < tiles.size(); ++i)
        ids.push_back(QString::number(i));
    grid->setItems(ids);
    column->addWidget(grid);
    column->addWidget(new Divider(0, content));

    auto* reading = new QVBoxLayout;
    reading->setSpacing(11);
    reading->addWidget(summaryHeadline(m_model.readingHeading(), content));
    const QList<InboxReadingBlock> blocks = m_model.blocks();
    const auto openLink = [this](const QUrl& url) { m_model.openLink(url); };
    for (const InboxReadingBlock& block : blocks)
        reading->addWidget(new InboxReadingBlockView(block, openLink, content));
    if (blocks.isEmpty()) {
        auto* missing =
            new TintedLabel(InboxSummaryDetailModel::missingContentText(),
                            textFont(TextStyle::callout), SystemColor::secondaryLabel(), content);
        missing->setWordWrap(true);
        missing->setTextInteractionFlags(Qt::TextSelectableByMouse);
        reading->addWidget(missing);
    }
    column->addLayout(reading);

    // Without rows the divider and the list heading are left out too, so the column ends with the
    // reading text.
    if (const QList<InboxSummaryDetailModel::Row> rows = m_model.rows(); !rows.isEmpty()) {
        column->addWidget(new Divider(0, content));
        auto* list = new QVBoxLayout;
        list->setSpacing(10);
        list->addWidget(summaryHeadline(m_model.listHeading(), content));
        for (const InboxSummaryDetailModel::Row& row : rows) {
            auto* button = new InboxSummaryMessageRow(row, content);
            // The row is read from the button at the time of the click, and the connection ends
            // when the button is deleted with its content.
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { m_model.openMessage(button->row()); });
            list->addWidget(button);
        }
        column->addLayout(list);
    }
    // Takes up the spare height, so a short summary stays at the top instead of spreading out.
    column->addStretch(1);
    // Taking the widget out hands it back to the caller, which must delete it. On the first build
    // there is none, and deleting null does nothing.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(content);
}
