/*
 * Turns the text of a search field into a card of ranked results and opens the chosen one. A text
 * change goes through queryChanged to results(), which rebuilds the ranking only when it is marked
 * stale, and then to showResults, which replaces the card. Return and a row click both end in
 * openResult. The event filter closes the card on lost focus or Escape and moves it when the host
 * is resized.
 */
#include "Screens/Widgets/Search/GlobalSearchField.h"

#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "Model/Common/SearchFolding.h"
#include "Screens/Widgets/Search/GlobalSearchResultRow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int resultRowPitch = 52;
constexpr int resultListInset = 6;
constexpr int resultRowSpacing = 3;
constexpr int resultGap = 6;
constexpr int resultMargin = 12;

} // namespace

GlobalSearchField::GlobalSearchField(AppSearchField& field,
                                     std::function<QList<GlobalSearchItem>()> items,
                                     std::function<void(const GlobalSearchItem&)> open,
                                     QWidget& overlayHost)
    : QObject(&field), m_field(field), m_items(std::move(items)), m_open(std::move(open)),
      m_host(overlayHost)
{
    connect(&field, &AppSearchField::textChanged, this, &GlobalSearchField::queryChanged);
    connect(field.lineEdit(), &QLineEdit::returnPressed, this, &GlobalSearchField::openFirstResult);
    field.lineEdit()->installEventFilter(this);
    m_host.installEventFilter(this);
}

GlobalSearchField::~GlobalSearchField()
{
    // The card is handed to the overlay host, not to this object, so it is deleted here; if the
    // host went first, the QPointer is already null and the delete does nothing.
    delete m_card;
}

int GlobalSearchField::resultsHeight(qsizetype count)
{
    // Two results give 2 * 52 + 12 = 116, raised to 150; five give 272; seven give 376, cut to
    // 360, and the list scrolls.
    return int(std::min<qsizetype>(std::max<qsizetype>(count * resultRowPitch + 12, 150), 360));
}

void GlobalSearchField::invalidate()
{
    // Marked before results() runs, which would otherwise return the old ranking; with no card
    // shown, the rebuild waits for the next search.
    m_isStale = true;
    if (isResultsPresented())
        showResults(results());
}

bool GlobalSearchField::isResultsPresented() const
{
    return m_card && m_card->isVisible();
}

QList<GlobalSearchItem> GlobalSearchField::results()
{
    if (m_isStale) {
        m_ranking = GlobalSearchRanking(m_items());
        m_isStale = false;
    }
    return m_ranking.results(m_field.text(), resultLimit);
}

void GlobalSearchField::queryChanged(const QString& text)
{
    if (SearchFolding::normalized(text).isEmpty()) {
        hideResults();
        return;
    }
    showResults(results());
}

void GlobalSearchField::openFirstResult()
{
    if (SearchFolding::normalized(m_field.text()).isEmpty())
        return;
    const QList<GlobalSearchItem> found = results();
    if (found.isEmpty())
        return;
    openResult(found.first());
}

void GlobalSearchField::openResult(const GlobalSearchItem& item)
{
    // The field resets whatever the window made of the opening, a refusal included.
    const GlobalSearchItem chosen = item;
    // Opens from a copy, so the item stays valid even if the opener leads to invalidate(), which
    // replaces the card and its rows.
    m_open(chosen);
    m_field.setText(QString());
    hideResults();
    m_field.lineEdit()->clearFocus();
}

void GlobalSearchField::showResults(const QList<GlobalSearchItem>& found)
{
    delete m_card;
    QWidget* content = nullptr;
    if (found.isEmpty()) {
        content = new ContentUnavailableView(
            QStringLiteral("magnifyingglass"),
            QStringLiteral("Nenhum resultado para “%1”").arg(m_field.text().trimmed()),
            QStringLiteral("Confira a ortografia ou tente outra busca."), 28);
    } else {
        auto* list = new QWidget;
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(resultListInset, resultListInset, resultListInset,
                                   resultListInset);
        column->setSpacing(resultRowSpacing);
        for (qsizetype i = 0; i < found.size(); ++i) {
            auto* row = new GlobalSearchResultRow(found[i], i == 0);
            connect(row, &QAbstractButton::clicked, this,
                    [this, item = found[i]] { openResult(item); });
            column->addWidget(row);
        }
        // Takes up the spare height when few rows stand in the 150 minimum, so they keep to the
        // top.
        column->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        list->setAutoFillBackground(false);
        scroll->setWidget(list);
        scroll->setAccessibleName(QStringLiteral("Resultados da busca"));
        content = scroll;
    }
    content->setFixedSize(resultsWidth, resultsHeight(found.size()));
    m_card = new AppPopoverSurface(resultsWidth, 0, true, content, &m_host);
    m_card->setAccessibleName(QStringLiteral("Resultados da busca"));
    m_card->adjustSize();
    place();
    m_card->show();
    m_card->raise();
}

void GlobalSearchField::hideResults()
{
    delete m_card;
}

void GlobalSearchField::place()
{
    if (!m_card)
        return;
    // Centred under the field, kept inside the window's margins.
    const QMargins shadow = AppPopoverSurface::shadowMargins();
    const QRect field(m_field.mapTo(&m_host, QPoint(0, 0)), m_field.size());
    const QSize size = m_card->size();
    // The card's size includes its shadow, so the limits are widened by it and the visible body
    // keeps the margin. With a host of 1000, a card of 430 and side shadows of 20, x runs from -8
    // to 578; a field centred at 900 asks for 685 and gets 578. The inner max keeps the upper
    // limit from falling below the lower in a narrow host, as std::clamp requires.
    const int x =
        std::clamp(field.center().x() - size.width() / 2, resultMargin - shadow.left(),
                   std::max(resultMargin - shadow.left(),
                            m_host.width() - size.width() - resultMargin + shadow.right()));
    m_card->move(x, field.bottom() + resultGap - shadow.top());
}

bool GlobalSearchField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_host && (event->type() == QEvent::Resize))
        place();
    if (watched == m_field.lineEdit()) {
        if (event->type() == QEvent::FocusOut)
            hideResults();
        // Escape closes the card before the window's own Escape shortcut sees it.
        const bool isEscape =
            (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (isEscape && isResultsPresented()) {
            // Accepting the ShortcutOverride makes Qt deliver Escape as a KeyPress instead of
            // firing the shortcut; that KeyPress then closes the card and is consumed.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                hideResults();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QObject::eventFilter(watched, event);
}
