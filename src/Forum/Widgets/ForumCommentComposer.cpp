/*
 * Shows one of four areas under a post and keeps the text field in step with the screen object,
 * which holds the comment's text and decides what is allowed. Typing flows to the screen through
 * setCommentText; present brings the area, text, counter and disabled reasons back. The owner has
 * to call present before a comment can be sent, since that is where the post's id is recorded, and
 * again when the screen's state changes.
 */
#include "Forum/Widgets/ForumCommentComposer.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/Widgets/ForumPermissionNotice.h"
#include "Forum/Widgets/ForumTextCounterLabel.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>

using namespace DesignSystem;
using Area = ForumPostDetailScreen::ComposerArea;

namespace {

// Returned without a parent; the layout that takes it in gives it one. The symbol is aligned to
// the top so that it stays beside the first line when the text wraps.
QWidget* lockLabel(const QString& symbol, const QString& text, const AdaptiveColor& color,
                   int verticalPadding)
{
    auto* label = new QWidget;
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    row->setSpacing(6);
    row->addWidget(new SymbolLabel(symbol, color, 12), 0, Qt::AlignTop);
    auto* words = forumText(text, TextStyle::callout, color);
    words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(words, 1);
    label->setAccessibleName(text);
    return label;
}

} // namespace

ForumCommentComposer::ForumCommentComposer(ForumPostDetailScreen& screen, QWidget* parent)
    : QWidget(parent), m_screen(screen),
      m_locked(lockLabel(QStringLiteral("lock.fill"),
                         QStringLiteral("Novos comentários foram bloqueados pela moderação."),
                         SemanticColor::warning(), 8)),
      m_closed(lockLabel(QStringLiteral("lock"),
                         QStringLiteral("Este conteúdo não aceita comentários."),
                         SystemColor::secondaryLabel(), 0)),
      m_composer(new QWidget), m_field(new QPlainTextEdit), m_counter(new ForumTextCounterLabel),
      m_send(new AppActionButton(QStringLiteral("Comentar"),
                                 {.variant = AppActionButtonVariant::primary})),
      m_notice(new ForumPermissionNotice)
{
    auto* column = new QVBoxLayout(m_composer);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(8);
    m_field->setPlaceholderText(QStringLiteral("Escreva um comentário"));
    m_field->setAccessibleName(QStringLiteral("Escreva um comentário"));
    // Tab moves on to the next control instead of typing a tab, so the keyboard can leave the
    // field.
    m_field->setTabChangesFocus(true);
    m_field->setFont(textFont(TextStyle::body));
    column->addWidget(m_field);
    auto* row = new QHBoxLayout;
    row->addWidget(m_counter);
    row->addStretch();
    row->addWidget(m_send);
    column->addLayout(row);
    // One state shows at a time; the hidden ones take no room.
    auto* areas = new QVBoxLayout(this);
    areas->setContentsMargins(0, 0, 0, 0);
    // The cast gives the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* area : {m_locked, m_closed, m_composer, static_cast<QWidget*>(m_notice)})
        areas->addWidget(area);

    // Also fires when present replaces the text, so the height follows a cleared field as well as
    // typing.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        fitField();
        m_screen.setCommentText(m_field->toPlainText());
    });
    // The id is read at the click, so the comment goes to the post presented last.
    connect(m_send, &QAbstractButton::clicked, this, [this] { m_screen.sendComment(m_postID); });
    fitField();
}

void ForumCommentComposer::present(const ForumPost& post, bool offline)
{
    m_postID = post.id;
    m_area = m_screen.composerArea(post);
    m_locked->setVisible(m_area == Area::locked);
    m_closed->setVisible(m_area == Area::closed);
    m_composer->setVisible(m_area == Area::composer);
    m_notice->setVisible(m_area == Area::notice);
    if (m_area == Area::notice)
        m_notice->setTexts(m_screen.composerNoticeTitle(), m_screen.composerNoticeMessage());
    // A success clears the text in the screen; the field follows.
    if (m_field->toPlainText() != m_screen.commentText())
        m_field->setPlainText(m_screen.commentText());
    // While a comment is sent its controls wait disabled, and Qt would hand their focus to the
    // next control of the window (the toolbar's); it waits on the composer instead and goes
    // back to the field when the send ends, failed or not.
    const QWidget* focused = window()->focusWidget();
    // Set before the focus moves, so the composer already has its name when it receives the focus.
    m_composer->setAccessibleName(
        m_screen.isSendingComment() ? QStringLiteral("Enviando comentário") : QString());
    // Has to come before the field and the button are disabled below, because by then the focus
    // would already have moved on. Focus held elsewhere in the window is left alone.
    if (m_screen.isSendingComment() && (focused == m_field || focused == m_send)) {
        m_returnsFocus = true;
        m_composer->setFocus(Qt::OtherFocusReason);
    }
    const std::optional<QString> fieldReason = m_screen.commentFieldDisabledReason(offline);
    appDisabled(m_field, fieldReason.has_value(), fieldReason.value_or(QString()));
    m_field->setEnabled(!fieldReason);
    m_counter->show(m_screen.commentCounter());
    const std::optional<QString> sendReason = m_screen.sendDisabledReason(offline);
    m_send->setAvailability(!sendReason, std::nullopt, sendReason);
    // The flag outlives this call: one present sets it during the send, and a later one gives the
    // focus back. If the field is still disabled when the send ends, the flag waits for a present
    // that finds it enabled.
    if (m_returnsFocus && !m_screen.isSendingComment() && m_field->isEnabled()) {
        m_returnsFocus = false;
        m_field->setFocus(Qt::OtherFocusReason);
    }
}

void ForumCommentComposer::fitField()
{
    // A plain text edit's document reports its height in lines, not pixels, wrapped lines
    // included. An empty field is held at 2 lines and a text of nine at 6, where the field scrolls
    // instead of growing.
    const int lines = std::clamp(int(m_field->document()->size().height()), 2, 6);
    const QFontMetrics metrics(m_field->font());
    // Margin and frame count twice, for top and bottom: a margin of 4 and a frame of 1 add 10, so
    // three lines with a spacing of 20 come to 70.
    const int frame = int(m_field->document()->documentMargin() * 2) + m_field->frameWidth() * 2;
    m_field->setFixedHeight(lines * metrics.lineSpacing() + frame);
}

#include "moc_ForumCommentComposer.cpp"
