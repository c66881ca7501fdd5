/*
 * Builds one button per verse of the page's chapter and keeps the buttons' look in step with the
 * page's selection for one workspace. A press changes nothing here: it goes to the page, and
 * refresh() reads the result back. refresh() rebuilds the rows when the chapter differs from the
 * one last shown, then sets each row's state by its index, which is also the verse's index in the
 * chapter. The list scrolls when the focus verse changes while it is visible, and whenever it is
 * shown.
 */
#include "Bible/Widgets/BibleChapterVerseSidebar.h"

#include "Bible/Widgets/Components/BibleLineLimitedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// A verse's row: its fill shows the choice, the symbol in its bottom-trailing corner too.
class VerseRow final : public BibleSidebarButton {
public:
    // The visible text stops after three lines, while the name for assistive technology carries
    // the whole verse.
    VerseRow(const BibleKit::BibleVerse& verse, bool ticks)
        : m_ticks(ticks), m_number(BibleSidebarLabels::label(QString::number(verse.reference.verse),
                                                             TextStyle::caption, QFont::Bold)),
          m_text(new BibleLineLimitedText(verse.text, textFont(TextStyle::callout),
                                          SystemColor::primaryLabel(), 3)),
          m_name(QStringLiteral("Versículo ") + QString::number(verse.reference.verse) +
                 QStringLiteral(": ") + verse.text)
    {
        auto* row = new QHBoxLayout(this);
        // The deeper bottom margin keeps the words clear of the symbol, which stands outside the
        // layout.
        row->setContentsMargins(10, 10, 10, 24);
        row->setSpacing(10);
        m_number->setFixedWidth(24);
        m_number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        row->addWidget(m_number, 0, Qt::AlignTop);
        row->addWidget(m_text, 1, Qt::AlignTop);
        // Adding the labels to the layout has made them children by now. They let the mouse
        // through, so that a press on the words reaches the button.
        for (QWidget* child : findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The text wraps, so the row's height follows from its width; the enclosing layout asks
        // heightForWidth() because of this flag.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        pointerCursor(this, true, false);
        // Makes the first symbol and sets the colours and accessible texts. placeSymbol() relies
        // on the symbol being there from now on.
        setChosen(false);
    }

    // Shows the state by colours, symbol and accessible value together, so that none of them lags
    // behind the others.
    void setChosen(bool isChosen)
    {
        // refresh() calls this for every row, so a row whose state stands is left alone. The test
        // for a symbol lets the constructor's first call through, though an unselected row is
        // being set to unselected.
        if (m_symbol && isChosen == isSelected())
            return;
        setSelected(isChosen);
        // The accent's text and surface tones, which keep 4.5:1 at these sizes.
        m_number->setColor(isChosen ? BrandAccent::foreground() : BrandAccent::text());
        m_text->setColor(isChosen ? BrandAccent::foreground() : SystemColor::primaryLabel());
        const QString symbol =
            m_ticks
                ? (isChosen ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"))
                : (isChosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"));
        // The symbol is replaced, not changed; on the first call there is none, and deleting null
        // does nothing.
        delete m_symbol;
        m_symbol = new SymbolLabel(
            symbol, isChosen ? BrandAccent::foreground() : SystemColor::secondaryLabel(), 14, this);
        m_symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeSymbol();
        // A child made after its parent was shown stays hidden until it is shown itself.
        m_symbol->show();
        const bool multiple = m_ticks;
        setAccessibility(m_name,
                         isChosen
                             ? (multiple ? QStringLiteral("Marcado") : QStringLiteral("Escolhido"))
                             : (multiple ? QStringLiteral("Desmarcado") : QString()),
                         multiple ? QStringLiteral("Marca ou desmarca este versículo")
                                  : QStringLiteral("Estuda este versículo"));
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath shape;
            // Half a pixel inwards keeps the smoothed edge inside the widget.
            shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
            QColor fill = isSelected() ? BrandAccent::textSurface().resolve(this)
                                       : SystemColor::secondaryLabel().resolve(this);
            if (!isSelected())
                fill.setAlphaF(0.05); // light enough for the accent number at 4.5:1
            painter.fillPath(shape, fill);
        }
        BibleSidebarButton::paintEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        BibleSidebarButton::resizeEvent(event);
        // No layout moves the symbol, so each new size has to place it again.
        placeSymbol();
    }
    // A button's own size hint doesn't ask its layout, so these three hand the question on to it.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }

private:
    // Puts the symbol 8 px from the right and bottom edges: one of 14 by 14 in a row of 286 by 80
    // stands at 264, 58.
    void placeSymbol()
    {
        const QSize symbol = m_symbol->sizeHint();
        m_symbol->setGeometry(width() - 8 - symbol.width(), height() - 8 - symbol.height(),
                              symbol.width(), symbol.height());
    }

    bool m_ticks;
    TintedLabel* m_number;
    TintedLabel* m_text;
    SymbolLabel* m_symbol = nullptr;
    QString m_name;
};

} // namespace

BibleChapterVerseSidebar::BibleChapterVerseSidebar(BibleWorkspacePage& page,
                                                   BibleWorkspace workspace, QWidget* parent)
    : QWidget(parent), m_page(page), m_workspace(workspace),
      m_chapterLabel(BibleSidebarLabels::label(QString(), TextStyle::caption, QFont::Normal,
                                               SystemColor::secondaryLabel())),
      m_list(new QVBoxLayout)
{
    setFixedWidth(width);
    setAccessibleName(QStringLiteral("Versículos"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QVBoxLayout;
    header->setContentsMargins(16, 16, 16, 12);
    header->setSpacing(4);
    header->addWidget(BibleSidebarLabels::label(QStringLiteral("Versículos"), TextStyle::headline));
    header->addWidget(m_chapterLabel);
    header->addWidget(BibleSidebarLabels::label(
        BibleWorkspaces::togglesVerses(workspace) ? QStringLiteral("Marque um ou mais versículos")
                                                  : QStringLiteral("Escolha um versículo"),
        TextStyle::caption2, QFont::Normal, SystemColor::secondaryLabel()));
    column->addLayout(header);
    column->addWidget(new Divider);
    auto* content = new QWidget;
    // The layout has no widget yet; setLayout() below hands it to the content widget, which then
    // owns it.
    m_list->setParent(nullptr);
    content->setLayout(m_list);
    m_list->setContentsMargins(12, 12, 12, 12);
    m_list->setSpacing(8);
    // The stretch stays the last item and takes the spare height, so that a short chapter's rows
    // stand at the top.
    m_list->addStretch(1);
    m_scroll = clearScrollArea(content, ScrollDirections::vertical);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_scroll, 1);
    // Comes last, since it uses the label, the list and the scroll area set up above.
    refresh();
}

// Loosens the divider's height and fixes its width at 1 px, so that it fills the height it is
// given. It is returned without a parent: the caller's layout has to take it.
QWidget* BibleChapterVerseSidebar::divider()
{
    auto* line = new Divider;
    line->setMinimumHeight(0);
    line->setMaximumHeight(QWIDGETSIZE_MAX);
    line->setFixedWidth(1);
    line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return line;
}

void BibleChapterVerseSidebar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor fill = SystemColor::controlBackground().resolve(this);
    fill.setAlphaF(0.45);
    painter.fillRect(rect(), fill);
}

void BibleChapterVerseSidebar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // While the list was hidden, refresh() noted a new focus without scrolling to it, so showing
    // it scrolls in any case. The rows are brought up to date first, as the scrolling looks the
    // verse up by row.
    refresh();
    scrollToFocus();
}

void BibleChapterVerseSidebar::rebuildRows()
{
    // Deleting a widget also takes it out of its layout, so the stretch alone remains.
    for (BibleSidebarButton* row : m_rows)
        delete row;
    m_rows.clear();
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_list);
    const auto& chapter = m_page.model().chapter();
    // Stored before the early return, so that an unloaded chapter counts as shown and the next
    // refresh doesn't rebuild for it.
    m_shownChapter = chapter;
    if (!chapter)
        return;
    for (const BibleKit::BibleVerse& verse : chapter->verses) {
        auto* row = new VerseRow(verse, BibleWorkspaces::togglesVerses(m_workspace));
        // Captured by value: the verse belongs to the model's chapter, which may be replaced while
        // the button lives.
        const BibleKit::BibleReference reference = verse.reference;
        connect(row, &QAbstractButton::clicked, this,
                [this, reference] { m_page.selectWorkspaceVerse(reference); });
        // Inserts before the stretch: with the stretch alone the index is 0, with one row 1, which
        // keeps the order of the verses.
        m_list->insertWidget(m_list->count() - 1, row);
        m_rows << row;
    }
}

void BibleChapterVerseSidebar::refresh()
{
    const auto& chapter = m_page.model().chapter();
    // Has to come before the loop below, which reads the chapter's verses by row index. Without a
    // chapter there are no rows, so the loop never touches the empty optional.
    if (chapter != m_shownChapter)
        rebuildRows();
    m_chapterLabel->setText(chapter ? chapter->book.name + u' ' + QString::number(chapter->chapter)
                                    : QStringLiteral("Capítulo atual"));
    const QList<BibleKit::BibleReference> chosen =
        m_page.workspaceVerseSelection().selection(m_workspace);
    for (qsizetype index = 0; index < m_rows.size(); ++index)
        static_cast<VerseRow*>(m_rows[index])
            ->setChosen(chosen.contains(chapter->verses[index].reference));
    const auto focus = m_page.workspaceVerseSelection().focus(m_workspace);
    // Scrolls for a new focus alone; a refresh for another reason leaves the list where the reader
    // has scrolled it.
    if (focus && focus != m_lastFocus && isVisible())
        scrollToFocus();
    m_lastFocus = focus;
}

void BibleChapterVerseSidebar::scrollToFocus()
{
    const auto focus = m_page.workspaceVerseSelection().focus(m_workspace);
    const auto& chapter = m_page.model().chapter();
    if (!focus || !chapter)
        return;
    for (qsizetype index = 0; index < m_rows.size(); ++index)
        if (chapter->verses[index].reference == *focus) {
            // A third of the viewport is kept as margin above and below: 200 px in a height of
            // 600. A row already inside those margins doesn't move the list, and a focus that
            // matches no row leaves it as it is.
            m_scroll->ensureWidgetVisible(m_rows[index], 0, m_scroll->viewport()->height() / 3);
            return;
        }
}
