/*
 * Draws the current page of a BibleOccurrenceBrowser and passes clicks and typing back to it; the
 * browser holds the state, the widgets only mirror it. Its changed signal runs refresh, which sets
 * the header, rebuilds the page if the page's key differs, and updates the question area in place.
 * A page is either a list of rows or a list of verse cards, and rebuildPage refills m_rows or
 * m_openButtons to match. The browser is kept by reference, so it has to outlive the popover, and
 * show opens it on a study before the content is built.
 */
#include "Bible/Widgets/Popovers/BibleOccurrencePopover.h"

#include "Bible/Presentation/BibleOccurrenceBrowser.h"
#include "Bible/Presentation/BibleStudyPresentation.h"
#include "Bible/Widgets/BibleBusyIndicator.h"
#include "Bible/Widgets/BibleOriginalTextLayout.h"
#include "Bible/Widgets/Components/BibleLinkButton.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

using DesignSystem::SystemColor;
using DesignSystem::TextStyle;
namespace Occurrence = BibleOccurrencePresentation;

namespace {

// A rounded fill in the secondary colour behind a row or a verse card; faint, so the accent's
// text on it keeps 4.5:1.
class RoundedPlate final : public QWidget {
public:
    explicit RoundedPlate(qreal radius, QWidget* parent = nullptr)
        : QWidget(parent), m_radius(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        DesignSystem::fillRounded(painter, QRectF(rect()), m_radius,
                                  SystemColor::secondaryLabel().withOpacity(0.05).resolve(this));
    }

private:
    qreal m_radius;
};

// A word of a verse; the studied lemma bold on an accent capsule (a faint one left the
// accent's text below 4.5:1 on the card).
class WordChip final : public DesignSystem::TintedLabel {
public:
    WordChip(const BibleKit::OriginalToken& token, bool isStudied)
        : TintedLabel(BibleReaderPresentation::displaySurface(token), font(token, isStudied),
                      isStudied ? DesignSystem::BrandAccent::foreground()
                                : SystemColor::primaryLabel()),
          m_isStudied(isStudied)
    {
        // Only the studied word gets side margins, as room for its capsule; between plain words
        // the flow's own spacing is the whole gap.
        setContentsMargins(isStudied ? 5 : 0, 0, isStudied ? 5 : 0, 0);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const QString word = BibleReaderPresentation::displaySurface(token);
        // Bold type and colour say nothing to a screen reader, so the name states that this is the
        // studied word.
        setAccessibleName(isStudied ? word + QStringLiteral(", palavra em estudo") : word);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (m_isStudied) {
            // Scoped to the if, so the painter has ended when the base class starts painting the
            // text over the capsule.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(DesignSystem::capsulePath(QRectF(rect())),
                             DesignSystem::BrandAccent::textSurface().resolve(this));
        }
        TintedLabel::paintEvent(event);
    }

private:
    // Static because the constructor calls it while initializing the base class, before this
    // object's own members exist.
    static QFont font(const BibleKit::OriginalToken& token, bool isStudied)
    {
        QFont face = BibleOriginalTextLayout::surfaceFont(token.languageCode == u"hbo");
        face.setPixelSize(DesignSystem::textStyleSize(TextStyle::body));
        face.setWeight(isStudied ? QFont::Bold : QFont::Normal);
        return face;
    }

    bool m_isStudied;
};

// Wraps the content in a frameless area that scrolls only vertically. The content is resized with
// the viewport, so wrapped text follows the width instead of needing a horizontal bar. The area
// takes ownership of the content.
QScrollArea* scrolling(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns the content's background filling on; done earlier,
    // it would be undone and the content would cover what is behind it.
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace

// Builds the header, an empty page area and the question area once; later only the page's contents
// are replaced. The buttons act on the browser alone, and the display follows when it emits
// changed.
BibleOccurrencePopover::BibleOccurrencePopover(BibleOccurrenceBrowser& browser, QWidget* parent)
    : QWidget(parent), m_browser(browser)
{
    setFixedSize(470, 520);
    setAccessibleName(QStringLiteral("Ocorrências"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    DesignSystem::AppIconButtonOptions backOptions;
    backOptions.foreground = DesignSystem::BrandColor::inkText();
    m_back =
        new DesignSystem::AppIconButton(QStringLiteral("Voltar"), QStringLiteral("chevron.left"),
                                        backOptions, [this] { m_browser.back(); });
    m_back->setAccessibleName(QStringLiteral("Voltar"));
    header->addWidget(m_back);
    m_title = BibleSidebarLabels::label(QString(), TextStyle::headline, QFont::DemiBold);
    header->addWidget(m_title, 1);
    stack->addLayout(header);

    auto* page = new QWidget;
    m_pageLayout = new QVBoxLayout(page);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the page all the height that the header and the question area leave, so it
    // grows on the pages where the question area is hidden.
    stack->addWidget(page, 1);

    m_chat = new QWidget;
    auto* chat = new QVBoxLayout(m_chat);
    chat->setContentsMargins(0, 0, 0, 0);
    chat->setSpacing(10);
    chat->addWidget(new DesignSystem::Divider);
    m_answer = BibleWrappedText::label(QString(), TextStyle::caption);
    BibleWrappedText::makeSelectable(m_answer);
    auto* answerBox = new QWidget;
    auto* answerLayout = new QVBoxLayout(answerBox);
    answerLayout->setContentsMargins(0, 0, 4, 0);
    answerLayout->addWidget(m_answer);
    answerLayout->addStretch(1);
    m_answerScroll = scrolling(answerBox);
    // A long answer scrolls within 90 px instead of taking the height from the verses above.
    m_answerScroll->setMaximumHeight(90);
    m_answerScroll->setAccessibleName(QStringLiteral("Resposta do Velmo"));
    chat->addWidget(m_answerScroll);
    m_save = new DesignSystem::AppActionButton(Occurrence::saveLabel,
                                               {.controlSize = DesignSystem::ControlSize::small},
                                               [this] { m_browser.saveAnalysis(); });
    chat->addWidget(m_save, 0, Qt::AlignLeft);
    auto* questionRow = new QHBoxLayout;
    questionRow->setSpacing(8);
    m_question = new QLineEdit;
    m_question->setPlaceholderText(Occurrence::questionPlaceholder);
    m_question->setToolTip(Occurrence::questionPlaceholder);
    m_question->setAccessibleName(QStringLiteral("Pergunta ao Velmo sobre estes versículos"));
    // textEdited is emitted for the user's typing but not for setText, so when refreshChat writes
    // the browser's question into the field it does not come back here.
    connect(m_question, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_browser.setQuestion(text); });
    connect(m_question, &QLineEdit::returnPressed, this, [this] { m_browser.ask(); });
    questionRow->addWidget(m_question, 1);
    m_sending = BibleBusyIndicator::make(QStringLiteral("O Velmo está preparando uma resposta"),
                                         QSize(16, 16));
    questionRow->addWidget(m_sending);
    DesignSystem::AppIconButtonOptions sendOptions;
    sendOptions.foreground = DesignSystem::BrandColor::inkText();
    sendOptions.glyphSize = 18;
    m_send = new DesignSystem::AppIconButton(Occurrence::sendTooltip,
                                             QStringLiteral("arrow.up.circle.fill"), sendOptions,
                                             [this] { m_browser.ask(); });
    m_send->setAccessibleName(Occurrence::sendLabel);
    questionRow->addWidget(m_send);
    chat->addLayout(questionRow);
    stack->addWidget(m_chat);

    // The browser is already on a page by now, so the first drawing is done by hand; later ones
    // come from the signal.
    connect(&m_browser, &BibleOccurrenceBrowser::changed, this, &BibleOccurrencePopover::refresh);
    refresh();
}

DesignSystem::AnchoredPopover* BibleOccurrencePopover::show(BibleOccurrenceBrowser& browser,
                                                            const BibleKit::BibleWordStudy& study,
                                                            QWidget* anchor, QWidget* owner)
{
    // Comes first because the content's constructor draws the browser's current page and the
    // popover takes its title from the browser.
    browser.open(study);
    auto* content = new BibleOccurrencePopover(browser);
    auto* popover = new DesignSystem::AnchoredPopover(content, browser.title(), owner);
    connect(popover, &DesignSystem::AnchoredPopover::closed, &browser,
            &BibleOccurrenceBrowser::closed);
    // The card's button emits verseOpened before asking for the verse, so this connection closes
    // the popover first.
    connect(content, &BibleOccurrencePopover::verseOpened, popover, &QWidget::close);
    popover->showBeside(anchor);
    // Only after the popover is shown, because focusFirstItem falls back on the back button only
    // if that is visible.
    content->focusFirstItem();
    return popover;
}

QString BibleOccurrencePopover::title() const
{
    return m_title->text();
}

void BibleOccurrencePopover::refresh()
{
    // The books are the first level, so there is nothing to go back to from them.
    m_back->setVisible(m_browser.currentPage().kind != BibleOccurrencePopoverPage::Kind::books);
    m_title->setText(m_browser.title());
    rebuildPage();
    refreshChat();
}

void BibleOccurrencePopover::rebuildPage()
{
    // The key sums up what the page draws: its kind, book, chapter and studied token, then two
    // flags per listed verse for whether its original words and its text are there. With two
    // verses, the first having only its words, it ends in 1|0|0|0; when that verse's text arrives
    // it ends in 1|1|0|0 and the page is rebuilt.
    const BibleOccurrencePopoverPage& page = m_browser.currentPage();
    QStringList key{QString::number(int(page.kind)), page.bookID, QString::number(page.chapter),
                    m_browser.study().token.id};
    for (const BibleKit::BibleReference& reference : m_browser.verseReferences())
        key << QString::number(m_browser.originalWords(reference).has_value())
            << QString::number(m_browser.verseText(reference).has_value());
    const QString joined = key.join(u'|');
    // An equal key leaves the page alone, which keeps its scroll position and focus while only the
    // question or the answer changes. Anything new that is drawn on the page has to enter the key,
    // or its changes will not show. The first call always builds, since a joined key is never
    // empty.
    if (joined == m_pageKey)
        return;
    m_pageKey = joined;
    // Keeps the keyboard in the popover while its page is replaced.
    QWidget* focused = QApplication::focusWidget();
    // Read before the old page is cleared, because the focused button may be on it. The question
    // field is left out, so verse data arriving while the user types does not pull the keyboard
    // away.
    const bool hadFocus =
        focused && (focused == window() || isAncestorOf(focused)) && focused != m_question;
    BibleSidebarLabels::clear(*m_pageLayout);
    // These lists point to buttons of the page just cleared, so they are emptied with it and
    // refilled by navigationRow and verseCard.
    m_rows.clear();
    m_openButtons.clear();

    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(page.kind == BibleOccurrencePopoverPage::Kind::verses ? 10 : 6);
    if (page.kind == BibleOccurrencePopoverPage::Kind::verses) {
        for (const BibleKit::BibleReference& reference : m_browser.verseReferences())
            rows->addWidget(verseCard(reference));
    } else {
        for (const BibleOccurrenceBrowser::Row& row : m_browser.rows()) {
            BibleSidebarButton* button = navigationRow(row.title, row.count);
            // The row is captured by value, because the loop's reference is gone by the time of a
            // click.
            connect(button, &QAbstractButton::clicked, this,
                    [this, row] { m_browser.openRow(row); });
            rows->addWidget(button);
        }
    }
    // Takes the spare height, so a short list stays at the top instead of spreading over the page.
    rows->addStretch(1);
    QScrollArea* scroll = scrolling(list);
    // The page's rows and buttons take Tab, each scrolled into view as it takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    m_pageLayout->addWidget(scroll);
    // Shown now, not on the next turn, so the keyboard can go to it.
    DesignSystem::showLaidOutChildren(*m_pageLayout);
    if (hadFocus)
        focusFirstItem();
}

// At most one of the two lists is filled after a rebuild: m_rows on the books and chapters pages,
// m_openButtons on the verses page. If both are empty and the way back is hidden, the focus stays
// where it is.
void BibleOccurrencePopover::focusFirstItem()
{
    if (!m_rows.isEmpty())
        m_rows.first()->setFocus(Qt::OtherFocusReason);
    else if (!m_openButtons.isEmpty())
        m_openButtons.first()->setFocus(Qt::OtherFocusReason);
    else if (m_back->isVisible())
        m_back->setFocus(Qt::OtherFocusReason);
}

// Builds a button whose look comes from child widgets: a plate that holds the title, the count and
// a chevron. The title takes the spare width, which pushes the other two to the trailing edge. It
// also records the button in m_rows.
BibleSidebarButton* BibleOccurrencePopover::navigationRow(const QString& title, qsizetype count)
{
    auto* button = new BibleSidebarButton;
    auto* plate = new RoundedPlate(8);
    auto* outer = new QHBoxLayout(button);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(plate);
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(8);
    row->addWidget(BibleSidebarLabels::label(title, TextStyle::callout, QFont::DemiBold), 1);
    row->addWidget(new DesignSystem::TintedLabel(
        QString::number(count),
        BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::Normal),
        SystemColor::secondaryLabel()));
    row->addWidget(new DesignSystem::SymbolLabel(QStringLiteral("chevron.right"),
                                                 SystemColor::secondaryLabel(), 11));
    // Clicks and hovering would otherwise land on the plate and labels rather than the button.
    // findChildren searches all levels but sees only what exists now, so this has to follow the
    // last addWidget.
    for (QWidget* child : button->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setAccessibility(title, Occurrence::countText(count), QString());
    DesignSystem::pointerCursor(button, true, false);
    // Appended in the order of display, on which focusFirstItem relies to find the topmost row.
    m_rows.append(button);
    return button;
}

// Draws a verse from what the browser has so far: a busy indicator stands in for original words
// not yet there, and a missing text is simply left out. The card is never updated; when either
// arrives, the page's key changes and rebuildPage makes new cards.
QWidget* BibleOccurrencePopover::verseCard(const BibleKit::BibleReference& reference)
{
    auto* card = new RoundedPlate(9);
    auto* stack = new QVBoxLayout(card);
    stack->setContentsMargins(10, 10, 10, 10);
    stack->setSpacing(7);
    auto* header = new QHBoxLayout;
    const QString label = m_browser.page().referenceLabel(reference);
    header->addWidget(new DesignSystem::TintedLabel(
        label, BibleSidebarLabels::monospacedCaption(TextStyle::caption, QFont::DemiBold),
        DesignSystem::BrandAccent::text()));
    header->addStretch(1);
    BibleSidebarButton* open = BibleLinkButton::make(Occurrence::openLabel);
    open->setAccessibility(Occurrence::openLabel + u' ' + label, QString(),
                           QStringLiteral("Abre este versículo"));
    // The reference is copied into the handler, since the parameter does not outlive this call.
    connect(open, &QAbstractButton::clicked, this, [this, reference] {
        // Emitted first, so the popover is closed when the browser opens the verse. The handler
        // still uses m_browser afterwards, so closing must not delete this widget on the spot.
        emit verseOpened();
        m_browser.openVerse(reference);
    });
    m_openButtons.append(open);
    header->addWidget(open);
    stack->addLayout(header);

    if (const auto words = m_browser.originalWords(reference)) {
        auto* row = new QWidget;
        // The direction comes from the words themselves and is set on their row alone, so the
        // card's header and translation keep their own.
        row->setLayoutDirection(Occurrence::runsRightToLeft(*words) ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
        auto* flow = new DesignSystem::FlowLayout(5, row);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const BibleKit::OriginalToken& token : *words)
            flow->addWidget(new WordChip(token, m_browser.isStudiedWord(token)));
        row->setAccessibleName(QStringLiteral("Palavras originais de ") + label);
        stack->addWidget(row);
    } else {
        stack->addWidget(
            BibleBusyIndicator::make(QStringLiteral("Carregando as palavras"), QSize(16, 16)), 0,
            Qt::AlignLeft);
    }
    if (const auto text = m_browser.verseText(reference)) {
        auto* verse = BibleWrappedText::label(*text, TextStyle::callout, QFont::Normal,
                                              SystemColor::secondaryLabel());
        BibleWrappedText::makeSelectable(verse);
        stack->addWidget(verse);
    }
    return card;
}

// Updates the question area in place rather than rebuilding it, so the field keeps its focus and
// cursor while the browser changes. The area belongs to the verses page; on the others it is
// hidden and its contents are left as they were.
void BibleOccurrencePopover::refreshChat()
{
    const bool shows = m_browser.currentPage().kind == BibleOccurrencePopoverPage::Kind::verses;
    m_chat->setVisible(shows);
    if (!shows)
        return;
    const auto& analysis = m_browser.analysis();
    m_answerScroll->setVisible(analysis.has_value());
    m_save->setVisible(analysis.has_value());
    // Without an analysis the label keeps its former text, which does not show because the scroll
    // area around it is hidden.
    if (analysis)
        m_answer->setText(analysis->text);
    // setText moves the cursor to the end and clears the undo history, so it is called only on a
    // real difference. While the user types, the browser normally holds the same text already.
    if (m_question->text() != m_browser.question())
        m_question->setText(m_browser.question());
    // No reason means that sending is allowed. The same value enables the button and explains why
    // it is disabled, so the two cannot disagree.
    const std::optional<QString> reason = m_browser.sendDisabledReason();
    // Starts from the button's current options, so the colour and glyph size set in the
    // constructor are kept.
    DesignSystem::AppIconButtonOptions options = m_send->options();
    options.isEnabled = !reason;
    options.disabledReason = reason;
    m_send->setOptions(options);
    m_send->setAccessibleName(Occurrence::sendLabel);
    m_sending->setVisible(m_browser.isAsking());
}

#include "moc_BibleOccurrencePopover.cpp"
