/*
 * Shows one report as a group box: fixed facts on top, and below them a slot whose single widget
 * is swapped as the load of the context moves through its phases. The constructor lays out the
 * facts from the panel's own copy of the case and fills the slot with the idle phase. Each later
 * call to show compares its arguments with the last pair shown and replaces the widget only when
 * they differ. When the context is there, contentOf builds the post and its comments from it.
 */
#include "Forum/Widgets/ForumModerationContextPanel.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/ForumLabels.h"
#include "Forum/ForumModerationContextMarks.h"
#include "Forum/Widgets/ForumLoadingBlock.h"
#include "Forum/Widgets/ForumNoticeSurface.h"
#include "Forum/Widgets/ForumPrivateDetailsBox.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>

using namespace DesignSystem;
using ContextKind = ForumDetailPhase::Kind;

namespace {

// The reported comment's warning tint: light enough for its warning-coloured tag at 4.5:1.
constexpr double reportedTint = 0.05;

// Hands back the label it was given, so a call can be wrapped around forumText right inside
// addWidget.
TintedLabel* selectable(TintedLabel* label)
{
    // These flags replace the label's earlier set; the keyboard flag lets the text be selected
    // with the keys once the label has focus.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// "Motivo" above its value, read together.
QWidget* labelledValue(const QString& name, const QString& value)
{
    // Made without a parent; the layout it is added to adopts it and so takes over its deletion.
    auto* pair = new QWidget;
    auto* column = new QVBoxLayout(pair);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(forumText(name, TextStyle::caption, SystemColor::secondaryLabel()));
    column->addWidget(forumText(value, TextStyle::body));
    // The pair carries both texts in one name, as "Motivo: " followed by the reason, so that the
    // value is not announced without its heading.
    pair->setAccessibleName(name + QStringLiteral(": ") + value);
    return pair;
}

// Symbol and text share one colour, and the text's stretch of 1 gives it all the width the symbol
// leaves.
QWidget* symbolLine(const QString& symbol, const QString& text, const AdaptiveColor& color,
                    TextStyle style, QFont::Weight weight)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new SymbolLabel(symbol, color, 12));
    row->addWidget(forumText(text, style, color, weight), 1);
    return line;
}

} // namespace

// The callback is moved into m_retry, so the body must use the member: the parameter is spent by
// then.
ForumModerationContextPanel::ForumModerationContextPanel(const ForumModerationCase& moderationCase,
                                                         std::function<void()> retry,
                                                         QWidget* parent)
    : QGroupBox(QStringLiteral("Conteúdo denunciado no contexto"), parent), m_case(moderationCase),
      m_retry(std::move(retry))
{
    setAccessibleName(title());
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addWidget(
        labelledValue(QStringLiteral("Motivo"), ForumLabels::reportReason(m_case.report.reason)));
    column->addWidget(
        labelledValue(QStringLiteral("Autor público"), m_case.reportedAuthor.displayName));
    // A missing text and an empty one both leave the box out, so a heading never stands above
    // nothing.
    if (m_case.report.details && !m_case.report.details->isEmpty())
        column->addWidget(forumPrivateDetailsBox(
            QStringLiteral("Detalhes privados enviados na denúncia"), *m_case.report.details,
            TextStyle::callout, SystemColor::primaryLabel()));
    // The slot keeps its place below the facts however often its widget is replaced.
    m_slot = new QVBoxLayout;
    m_slot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_slot);
    // Needs m_slot, so it comes last. m_state is still empty here, which keeps the comparison in
    // show from returning early.
    show(std::nullopt, ForumDetailPhase::of(ContextKind::idle));
}

// This name hides QWidget::show() for callers that hold the panel by its own type.
void ForumModerationContextPanel::show(const std::optional<ForumPostDetail>& context,
                                       const ForumDetailPhase& phase)
{
    // A repeated call with equal values keeps the current widget, and with it the reader's text
    // selection.
    if (m_state && m_state->first == context && m_state->second == phase)
        return;
    m_state = {context, phase};
    // Null on the first call, which delete accepts. Deleting a widget also takes it out of its
    // layout, so the slot is empty again before the new one is added.
    delete m_shown;
    switch (phase.kind) {
    // Idle looks the same as loading, so the step from one to the other brings no change of text.
    case ContextKind::idle:
    case ContextKind::loading:
        m_display = QStringLiteral("loading");
        m_shown = new ForumLoadingBlock(QStringLiteral("Abrindo publicação e comentários…"),
                                        QStringLiteral("Abrindo publicação e comentários…"), 80);
        break;
    case ContextKind::offline:
        m_display = QStringLiteral("offline");
        m_shown = symbolLine(QStringLiteral("wifi.slash"),
                             QStringLiteral("O contexto privado não fica disponível offline."),
                             SemanticColor::warning(), TextStyle::callout, QFont::Normal);
        break;
    // Both kinds show the phase's own message and differ in nothing else here. m_retry is passed
    // on without being moved, so it is still there for the next failure.
    case ContextKind::permission:
    case ContextKind::failure: {
        m_display = QStringLiteral("message");
        m_shown = new QWidget;
        auto* column = new QVBoxLayout(m_shown);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(forumText(phase.message, TextStyle::callout, SemanticColor::danger()));
        column->addWidget(new AppActionButton(QStringLiteral("Tentar novamente"), {}, m_retry), 0,
                          Qt::AlignLeft);
        break;
    }
    // A finished load may still carry no context. That case gets its own text and the display name
    // "missing", and offers no retry button.
    case ContextKind::loaded:
        if (context) {
            m_display = QStringLiteral("content");
            m_shown = contentOf(*context);
        } else {
            m_display = QStringLiteral("missing");
            m_shown = forumText(QStringLiteral("O serviço não retornou o contexto solicitado."),
                                TextStyle::callout, SemanticColor::danger());
        }
        break;
    }
    // Adding the widget gives it its parent. The call after it works on the slot's children, so it
    // has to come second.
    m_slot->addWidget(m_shown);
    DesignSystem::showLaidOutChildren(*m_slot);
}

// Returns a widget without a parent, which show puts into the slot. It reads only m_case and the
// context passed in.
QWidget* ForumModerationContextPanel::contentOf(const ForumPostDetail& context) const
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new Divider);
    column->addWidget(selectable(forumText(context.post.title, TextStyle::headline,
                                           SystemColor::primaryLabel(), QFont::DemiBold)));
    column->addWidget(selectable(forumText(context.post.body, TextStyle::body)));
    // Whether the post is marked depends on the case alone, while each comment below is tested
    // against the case by itself.
    if (ForumModerationContextMarks::marksPost(m_case))
        column->addWidget(symbolLine(QStringLiteral("exclamationmark.bubble"),
                                     QStringLiteral("Esta é a publicação denunciada"),
                                     SemanticColor::warning(), TextStyle::caption,
                                     QFont::DemiBold));
    // Without comments the content ends with the post, so no divider or heading is left over an
    // empty list.
    if (context.comments.empty())
        return content;
    column->addWidget(new Divider);
    column->addWidget(forumText(QStringLiteral("Comentários no contexto"), TextStyle::caption,
                                SystemColor::primaryLabel(), QFont::DemiBold));
    for (const ForumComment& comment : context.comments) {
        const bool reported = ForumModerationContextMarks::isReported(m_case, comment);
        // Comments keep the order they came in. A reported one differs by colour and by a tint of
        // 0.05 in place of 0.035.
        auto* row = new ForumNoticeSurface(reported ? SemanticColor::warning()
                                                    : SystemColor::primaryLabel(),
                                           reported ? reportedTint : 0.035, std::nullopt, 8, 4);
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(forumText(comment.author.displayName, TextStyle::caption,
                                  SystemColor::primaryLabel(), QFont::DemiBold));
        if (reported)
            line->addWidget(forumText(QStringLiteral("DENUNCIADO"), TextStyle::caption2,
                                      SemanticColor::warning(), QFont::Bold));
        line->addStretch();
        row->body()->addLayout(line);
        row->body()->addWidget(selectable(forumText(comment.body, TextStyle::callout)));
        // Puts the mark into words as well, as in the author's name followed by ", denunciado", so
        // it does not hang on colour.
        row->setAccessibleName(reported
                                   ? comment.author.displayName + QStringLiteral(", denunciado")
                                   : comment.author.displayName);
        column->addWidget(row);
    }
    return content;
}
