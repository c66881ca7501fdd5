/*
 * Keeps three stacked panes, for searching, no results and the result list, and refresh() picks
 * one from the model's state. Searching is checked first, then an empty result list, so the list
 * pane is raised only when there are rows to show. The empty placeholder and the cards are rebuilt
 * only when the searched text or the result ids differ from those last shown, which refresh()
 * remembers between calls. A press on a card goes to the workspace page, which opens the result.
 */
#include "Bible/Widgets/BibleSearchResultsView.h"

#include "Bible/Widgets/BibleBusyIndicator.h"

#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include <QProgressBar>

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The reference in the accent's hue, deep enough for small text at 4.5:1 on the row's tint and
// its hover in either appearance (the accent's own text shade is not, on the tint).
const AdaptiveColor& referenceInk()
{
    static const AdaptiveColor ink = AdaptiveColor::adaptive(0x1E54C4, 0x8AB4FB);
    return ink;
}

// Height calculation and painting both use these measures; if they disagreed, the verse would wrap
// at one width and be measured at another.
constexpr int padding = 12;
constexpr int referenceWidth = 92;
constexpr int columnSpacing = 12;

// One result: the reference in the accent colour beside the verse's wrapped text.
class ResultCard final : public QAbstractButton {
public:
    // The card paints its own text and never sets the button's, so the accessible name has to
    // carry both the reference and the verse.
    ResultCard(QString reference, QString text, QWidget* parent = nullptr)
        : QAbstractButton(parent), m_reference(std::move(reference)), m_text(std::move(text))
    {
        setAccessibleName(m_reference + QStringLiteral(": ") + m_text);
        setFocusPolicy(Qt::StrongFocus);
        // Makes Qt repaint the card as the pointer enters and leaves, which the hover fill in
        // paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        new PointerCursor(this, PointerCursor::Kind::clickable, true, true);
    }

    bool hasHeightForWidth() const override { return true; }
    // The verse gets what remains beside the reference column: at 400 px wide, 400 - 24 - 92 - 12
    // = 272 px. Its height is rounded up so that the last line keeps its fraction of a pixel, then
    // 24 px of padding are added.
    int heightForWidth(int width) const override
    {
        return int(std::ceil(textHeight(width - 2 * padding - referenceWidth - columnSpacing))) +
               2 * padding;
    }
    QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        QColor fill = SystemColor::secondaryLabel().resolve(this);
        fill.setAlphaF(underMouse() ? 0.12 : 0.07);
        painter.fillPath(card, fill);
        if (hasFocus()) {
            painter.setPen(QPen(BrandColor::dawn().resolve(this), 2));
            painter.drawPath(card);
        }
        painter.setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::DemiBold));
        painter.setPen(referenceInk().resolve(this));
        painter.drawText(QRectF(padding, padding, referenceWidth, height() - 2 * padding),
                         Qt::AlignLeft | Qt::AlignTop, m_reference);
        painter.setFont(textFont(TextStyle::body));
        painter.setPen(SystemColor::primaryLabel().resolve(this));
        // The same font, width and wrapping as in textHeight(), so the verse breaks into the lines
        // the height was computed for.
        painter.drawText(QRectF(padding + referenceWidth + columnSpacing, padding,
                                width() - 2 * padding - referenceWidth - columnSpacing,
                                height() - 2 * padding),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }

private:
    // Measures the wrapped verse in a rectangle tall enough not to limit it. The width is held to
    // at least 40 px because a layout may ask about widths smaller than the padding and reference
    // column, which would leave zero or less for the text.
    qreal textHeight(int width) const
    {
        const QFontMetricsF metrics(textFont(TextStyle::body));
        return metrics
            .boundingRect(QRectF(0, 0, std::max(40, width), 1e6), Qt::AlignLeft | Qt::TextWordWrap,
                          m_text)
            .height();
    }

    QString m_reference;
    QString m_text;
};

} // namespace

BibleSearchResultsView::BibleSearchResultsView(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_states(new QStackedLayout(this))
{
    m_searching = new QWidget;
    auto* searching = new QVBoxLayout(m_searching);
    searching->addStretch(1);
    searching->addWidget(
        BibleBusyIndicator::make(BibleReaderPresentation::searchingText, QSize(120, 6)), 0,
        Qt::AlignHCenter);
    auto* searchingText =
        new TintedLabel(BibleReaderPresentation::searchingText, textFont(TextStyle::callout),
                        SystemColor::secondaryLabel());
    searching->addWidget(searchingText, 0, Qt::AlignHCenter);
    searching->addStretch(1);
    m_states->addWidget(m_searching);

    // Left without content here; refresh() fills the slot the first time a search finds nothing.
    m_empty = new QWidget;
    m_emptySlot = new QVBoxLayout(m_empty);
    m_states->addWidget(m_empty);

    auto* content = new QWidget;
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(20, 20, 20, 20);
    m_rows->setSpacing(8);
    m_header =
        new TintedLabel(QString(), BrandFonts::sectionLabel(), SystemColor::secondaryLabel());
    m_header->setContentsMargins(0, 0, 0, 4);
    m_rows->addWidget(m_header);
    // The header stays at index 0 and this stretch stays last, pushing the cards to the top;
    // refresh() inserts the cards between the two.
    m_rows->addStretch(1);
    m_list = clearScrollArea(content, ScrollDirections::vertical);
    m_states->addWidget(m_list);
    // Comes last because refresh() uses all three panes, the header and the row layout.
    refresh();
}

// Looks the cards up among the list's descendants rather than keeping a separate list, so deleted
// cards need no bookkeeping.
QList<QAbstractButton*> BibleSearchResultsView::resultButtons() const
{
    return m_list->findChildren<QAbstractButton*>();
}

void BibleSearchResultsView::refresh()
{
    const BibleFeatureModel& model = m_page.model();
    // Returns before touching the cards or the remembered ids, so a search that ends with the same
    // results shows the existing cards again.
    if (model.isSearching()) {
        m_states->setCurrentWidget(m_searching);
        return;
    }
    const QList<BibleKit::BibleSearchResult>& results = model.searchResults();
    if (results.isEmpty()) {
        const QString searched = model.searchText().trimmed();
        // The remembered text starts out empty, so an empty search would seem to be shown already;
        // the check for an empty slot makes sure the first placeholder is still built.
        if (searched != m_shownEmptyText || m_emptySlot->isEmpty()) {
            // takeAt() hands over the layout item, and deleting the item does not delete its
            // widget, so both are deleted.
            while (QLayoutItem* item = m_emptySlot->takeAt(0)) {
                delete item->widget();
                delete item;
            }
            const DesignSystem::ShowsLaidOutChildren showsAdded(*m_emptySlot);
            m_emptySlot->addWidget(new ContentUnavailableView(
                QStringLiteral("magnifyingglass"),
                QStringLiteral("Nenhum resultado para “") + searched + QStringLiteral("”"),
                QStringLiteral("Confira a ortografia ou tente outra busca.")));
            m_shownEmptyText = searched;
        }
        m_states->setCurrentWidget(m_empty);
        return;
    }
    QList<QString> ids;
    for (const BibleKit::BibleSearchResult& result : results)
        ids << result.id();
    // Ids are compared in order, so the same results in another order also rebuild the cards. An
    // unchanged list keeps its widgets, and with them the keyboard focus.
    if (ids != m_shownIDs) {
        // The loop runs over a separate list of pointers, so deleting cards does not disturb it.
        // Each deleted widget also leaves the layout, which is back to the header and the stretch.
        for (QAbstractButton* button : resultButtons())
            delete button;
        // Starts after the header: three results go in at 1, 2 and 3, and the stretch moves from 1
        // to 4.
        int position = 1;
        for (const BibleKit::BibleSearchResult& result : results) {
            auto* card =
                new ResultCard(m_page.referenceLabel(result.verse.reference), result.verse.text);
            // The result is captured by value, as the loop's reference points into the model's
            // list, which may have changed by the time the card is pressed.
            connect(card, &QAbstractButton::clicked, this,
                    [this, result] { m_page.openSearchResult(result); });
            m_rows->insertWidget(position++, card);
        }
        DesignSystem::showLaidOutChildren(*m_rows);
        m_shownIDs = ids;
    }
    m_header->setText(BibleReaderPresentation::resultsHeader(results.size()).toUpper());
    m_states->setCurrentWidget(m_list);
}

#include "moc_BibleSearchResultsView.cpp"
