/*
 * Lays out the conversation page and keeps it in step with the feature model, which holds the
 * question, the turns and the busy state. User actions write to the model, and refresh() copies
 * its state back into the widgets, so no widget is the source of truth. refresh() does nothing
 * while the page is hidden, and showEvent() catches up. The parts that are costly to rebuild, the
 * turns and the availability line, are rebuilt only when a remembered value says they changed.
 */
#include "Bible/Widgets/Conversation/BibleAskVelmoWorkspace.h"

#include "Bible/Presentation/BibleVelmoConversationPresentation.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Conversation/BibleSymbolLine.h"
#include "Bible/Widgets/Conversation/BibleVelmoTurnView.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace DesignSystem;
namespace Conversation = BibleVelmoConversationPresentation;

namespace {

// The single source of the ticked verses, so that the count, the ask button's state and the
// question sent agree on the same selection.
QList<BibleKit::BibleReference> ticked(const BibleWorkspacePage& page)
{
    return page.workspaceVerseSelection().selection(BibleWorkspace::askVelmo);
}

} // namespace

BibleAskVelmoWorkspace::BibleAskVelmoWorkspace(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page),
      m_verses(new BibleChapterVerseSidebar(page, BibleWorkspace::askVelmo))
{
    setAccessibleName(QStringLiteral("Perguntar ao Velmo"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(makeIntroduction());
    // Kept as a member because refresh() hides the suggestions as soon as the conversation has a
    // turn, and shows them again once it is cleared.
    m_suggestions = makeSuggestions();
    column->addWidget(m_suggestions);
    m_turns = new QVBoxLayout;
    m_turns->setSpacing(16);
    column->addLayout(m_turns);
    column->addWidget(makeQuestionPanel());
    column->addStretch(1);
    QScrollArea* scroll = clearScrollArea(content, ScrollDirections::vertical);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(scroll, 1);
    row->addWidget(BibleChapterVerseSidebar::divider());
    row->addWidget(m_verses);
    using Part = BibleWorkspacePage::Part;
    // Connected last, because refresh() touches widgets that the make functions above create. A
    // change in one of these parts runs the same full refresh, which is cheap when nothing visible
    // has changed.
    m_page.connectParts(Part::velmo | Part::translations | Part::chapter | Part::settings |
                            Part::workspaceSelection,
                        this, [this] { refresh(); });
}

QWidget* BibleAskVelmoWorkspace::makeIntroduction()
{
    auto* panel = new BiblePanel;
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(BibleSymbolLine::make(
        QStringLiteral("sparkles.rectangle.stack"), QStringLiteral("Converse com o Velmo"),
        TextStyle::headline, QFont::DemiBold, SystemColor::primaryLabel(), false));
    header->addStretch(1);
    // Left empty here: refresh() puts the symbol and text in once it knows whether the model is
    // available. The layout attaches itself to the widget, which is why it is later reached
    // through layout().
    m_availabilityLine = new QWidget;
    new QHBoxLayout(m_availabilityLine);
    m_availabilityLine->layout()->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_availabilityLine);
    m_clear = new AppActionButton(
        QStringLiteral("Limpar conversa"),
        {.variant = AppActionButtonVariant::quiet, .controlSize = ControlSize::small});
    connect(m_clear, &QAbstractButton::clicked, this,
            [this] { m_page.model().clearVelmoConversation(); });
    header->addWidget(m_clear);
    panel->contentLayout()->addLayout(header);
    panel->addWidget(BibleWrappedText::label(
        QStringLiteral(
            "Marque um ou mais versículos ao lado e faça sua pergunta. O Velmo parte do próprio texto, olha o original e as notas instaladas e mostra de onde tirou cada afirmação. Quando fizer sentido, ele relaciona o trecho com os ensinamentos de Jesus."),
        TextStyle::callout));
    panel->addWidget(BibleSymbolLine::make(
        QStringLiteral("sparkles"),
        QStringLiteral("Usa só as fontes do app • cita as fontes • não pesquisa na internet"),
        TextStyle::caption, QFont::DemiBold,
        BrandAccent::text())); // the accent tone that keeps 4.5:1
    panel->addWidget(BibleSymbolLine::make(
        QStringLiteral("wifi.slash"),
        QStringLiteral(
            "Tudo acontece neste computador. O Velmo é uma ferramenta de estudo: não é revelação nem fala em nome de Deus."),
        TextStyle::caption, QFont::Normal, SystemColor::secondaryLabel()));
    return panel;
}

QWidget* BibleAskVelmoWorkspace::makeSuggestions()
{
    auto* suggestions = new QWidget;
    auto* column = new QVBoxLayout(suggestions);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new BrandSectionLabel(QStringLiteral("Sugestões para começar")));
    for (const QString& text : Conversation::promptSuggestions()) {
        auto* button = new AppActionButton(text, {});
        button->setAccessibleDescription(QStringLiteral("Escreve esta pergunta no campo"));
        // m_field is still null when this is connected, since the question panel is made after the
        // suggestions; it is read only on a click. The text goes to the model, and refresh() is
        // what copies it into the field. Nothing is sent yet, so the user can edit it first.
        connect(button, &QAbstractButton::clicked, this, [this, text] {
            m_page.model().setQuestion(text);
            m_field->setFocus();
        });
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    return suggestions;
}

QWidget* BibleAskVelmoWorkspace::makeQuestionPanel()
{
    auto* panel = new BiblePanel;
    m_field = new QPlainTextEdit;
    m_field->setPlaceholderText(
        QStringLiteral("Pergunte sobre o texto, o original ou o sentido destes versículos..."));
    m_field->setAccessibleName(QStringLiteral("Pergunta ao Velmo"));
    m_field->setFont(textFont(TextStyle::body));
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the field.
    m_field->setTabChangesFocus(true);
    m_field->installEventFilter(this);
    // The comparison stops an echo: when refresh() fills the field from the model, the texts
    // already match and nothing is written back. The height is fitted either way, as the text has
    // changed in both cases.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        if (m_field->toPlainText() != m_page.model().question())
            m_page.model().setQuestion(m_field->toPlainText());
        fitField();
    });
    panel->addWidget(m_field);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_count = BibleSidebarLabels::label(QString(), TextStyle::caption, QFont::Normal,
                                        SystemColor::secondaryLabel());
    row->addWidget(m_count, 1);
    m_progress = BibleSidebarLabels::loadingLine(QStringLiteral("Lendo as fontes..."));
    row->addWidget(m_progress);
    m_ask = new AppActionButton(QStringLiteral("Perguntar ao Velmo"),
                                {.variant = AppActionButtonVariant::primary});
    connect(m_ask, &QAbstractButton::clicked, this, &BibleAskVelmoWorkspace::submitVelmoQuestion);
    row->addWidget(m_ask);
    panel->contentLayout()->addLayout(row);
    fitField();
    return panel;
}

// From two to six lines, growing with the question.
void BibleAskVelmoWorkspace::fitField()
{
    const QFontMetrics metrics(m_field->font());
    // QPlainTextEdit's document reports its height in lines, not pixels, wrapped lines included.
    // One line is raised to 2, four stay 4, and nine are held at 6, after which the field scrolls.
    const int lines = std::clamp(int(m_field->document()->size().height()), 2, 6);
    // The document margin and the frame each count twice, for top and bottom. With 4 lines of 18,
    // a margin of 4 and a frame of 1, the height is 72 + 8 + 2 = 82.
    const int frame = int(m_field->document()->documentMargin() * 2) + m_field->frameWidth() * 2;
    m_field->setFixedHeight(lines * metrics.lineSpacing() + frame);
}

bool BibleAskVelmoWorkspace::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key, so the Return that sends does not also add a line to the
    // question. Key_Enter is the keypad's key. Only Shift is tested, so Return with Ctrl sends
    // too.
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return sends; Shift+Return breaks the line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            submitVelmoQuestion();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Shared by the button and the Return key. Only the verses are passed, because each edit of the
// field has already put the question in the model.
void BibleAskVelmoWorkspace::submitVelmoQuestion()
{
    m_page.model().askVelmo(ticked(m_page));
}

// Read from the layout rather than from a second list, so it cannot drift from what is shown. The
// order is that of the conversation, and an item that is not a turn view is skipped.
QList<BibleVelmoTurnView*> BibleAskVelmoWorkspace::turns() const
{
    QList<BibleVelmoTurnView*> found;
    for (int index = 0; index < m_turns->count(); ++index)
        if (auto* turn = dynamic_cast<BibleVelmoTurnView*>(m_turns->itemAt(index)->widget()))
            found << turn;
    return found;
}

// Changes that came while the page was hidden were ignored by refresh(), so everything is brought
// up to date here. Qt already counts the widget as visible at this point, so the check in
// refresh() passes.
void BibleAskVelmoWorkspace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void BibleAskVelmoWorkspace::refresh()
{
    if (!isVisible())
        return;
    BibleFeatureModel& model = m_page.model();
    const bool available = model.isLanguageModelAvailable();
    // The remembered value starts empty, which differs from both true and false, so the first
    // refresh always builds the line. Later ones rebuild it only when the availability flips.
    if (m_shownAvailability != available) {
        m_shownAvailability = available;
        BibleSidebarLabels::clear(*m_availabilityLine->layout());
        const DesignSystem::ShowsLaidOutChildren showsAdded(*m_availabilityLine->layout());
        m_availabilityLine->layout()->addWidget(BibleSymbolLine::make(
            available ? QStringLiteral("cpu") : QStringLiteral("checkmark.shield"),
            Conversation::availabilityText(available), TextStyle::caption2, QFont::DemiBold,
            available ? SemanticColor::success() : SystemColor::secondaryLabel(), false));
    }
    const auto& conversation = model.velmoConversation();
    m_clear->setVisible(!conversation.isEmpty());
    m_suggestions->setVisible(conversation.isEmpty());
    // The joined ids are a fingerprint of the list: turns A and B give "AB", and a third makes it
    // "ABC", which triggers a rebuild. Clearing gives an empty string and removes the views.
    QString shown;
    for (const BibleVelmoTurn& turn : conversation)
        shown += turn.id.toString();
    // Skipping the rebuild keeps the reader's state, such as an opened source list or selected
    // text, through unrelated changes like ticking a verse. A turn whose content changed under the
    // same id would not be redrawn.
    if (shown != m_shownTurns) {
        m_shownTurns = shown;
        BibleSidebarLabels::clear(*m_turns);
        const DesignSystem::ShowsLaidOutChildren showsAdded(*m_turns);
        for (const BibleVelmoTurn& turn : conversation)
            m_turns->addWidget(
                new BibleVelmoTurnView(turn, [this](const BibleKit::BibleReference& reference) {
                    m_page.openInWorkspace(reference);
                }));
    }
    // Written only when different, because setPlainText() moves the cursor to the start and drops
    // the undo history; without the check, typing would be disturbed on a refresh.
    if (m_field->toPlainText() != model.question())
        m_field->setPlainText(model.question());
    const QList<BibleKit::BibleReference> verses = ticked(m_page);
    m_count->setText(
        Conversation::selectionCountLabel(model.books(), model.chapterOriginalTokens(), verses));
    m_progress->setVisible(model.isAskingVelmo());
    // No reason means the button is enabled; otherwise it is disabled and given the reason. The
    // question comes from the model, which by now equals the field.
    const auto reason =
        Conversation::askDisabledReason(model.question(), verses.size(), model.isAskingVelmo());
    m_ask->setAvailability(!reason, std::nullopt, reason);
    m_verses->refresh();
}
