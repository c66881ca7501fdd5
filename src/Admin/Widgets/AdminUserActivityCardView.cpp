/*
 * Builds one activity card, entirely in the constructor: the record's lines are stacked in a
 * content widget, which goes into a card surface that fills this view. Nothing is updated
 * afterwards, so a changed record needs a new view.
 */
#include "Admin/Widgets/AdminUserActivityCardView.h"

#include "Admin/Widgets/AdminText.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppCardSurface.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QVBoxLayout>

using namespace DesignSystem;

AdminUserActivityCardView::AdminUserActivityCardView(const AdminUserActivityCard& card,
                                                     std::function<void(const QUuid&)> openPost,
                                                     QWidget* parent)
    : QWidget(parent)
{
    auto* content = new QWidget;
    auto* lines = new QVBoxLayout(content);
    lines->setContentsMargins(12, 12, 12, 12);
    lines->setSpacing(6);
    lines->addWidget(
        forumText(card.title, TextStyle::callout, SystemColor::primaryLabel(), QFont::Bold));
    auto* created = forumText(card.createdAt, TextStyle::caption, SystemColor::secondaryLabel());
    // Replaces the font just set with a monospaced one of the same size, so digits in the date
    // take equal widths.
    created->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
    lines->addWidget(created);
    // Both values are optional, and an absent one adds no widget and leaves no gap. The list's
    // order is the order on the card.
    for (const auto& text : {card.body, card.suggestedImprovement})
        if (text)
            lines->addWidget(AdminText::selectable(*text, textFont(TextStyle::body), *text));
    if (card.duration)
        lines->addWidget(forumText(*card.duration, TextStyle::body));
    for (const auto& text : {card.category, card.source})
        if (text)
            lines->addWidget(forumText(*text, TextStyle::caption, SystemColor::secondaryLabel()));
    if (card.forumPost) {
        // The id and the callback are copied into the button's action. `card` is only a reference,
        // which the detail view binds to a temporary, so it is gone by the time of a click.
        const QUuid post = *card.forumPost;
        auto* open = new AppActionButton(QStringLiteral("Abrir no Fórum"),
                                         {.controlSize = ControlSize::small},
                                         [openPost, post] { openPost(post); });
        lines->addWidget(open, 0, Qt::AlignLeft);
    }
    // The surface itself does not react to the pointer; the button above is the card's only
    // action.
    AppCardState state;
    state.isInteractive = false;
    state.animatesHover = false;
    state.cornerRadius = 12;
    auto* surface = new AppCardSurface(AppCardRole::standard, state, content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(surface);
    setAccessibleName(card.title);
}
