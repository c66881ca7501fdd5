/*
 * Shows one of four stacked pages for the post held by the screen object, and opens dialogs for
 * whatever that object has pending. The screen's signals drive it: `changed` redraws the page and
 * then checks for dialogs, `editWindowsChanged` redraws the page alone. What the user does goes
 * back as calls on the screen, and the view keeps no copy of the post. Sheets and confirmations
 * are held by QPointer, which turns null once the dialog is destroyed, so a non-null pointer means
 * one still exists.
 */
#include "Forum/Widgets/ForumPostDetailView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "Forum/Widgets/ForumCommentEditorSheet.h"
#include "Forum/Widgets/ForumComposerView.h"
#include "Forum/Widgets/ForumConfirmation.h"
#include "Forum/Widgets/ForumPermissionNotice.h"
#include "Forum/Widgets/ForumPostDetailContent.h"
#include "Forum/Widgets/ForumReportSheet.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QProgressBar>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace DesignSystem;
using Display = ForumPostDetailScreen::Display;

namespace {

// Stretches above and below centre the bar and its text. The widget has no parent here; the stack
// takes it over when the constructor adds it.
QWidget* makeLoadingDisplay()
{
    auto* loading = new QWidget;
    auto* column = new QVBoxLayout(loading);
    column->setSpacing(10);
    column->addStretch();
    auto* spinner = new QProgressBar;
    // A minimum and maximum of 0 make Qt show a busy indicator instead of a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(120, 6);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* text = forumText(QStringLiteral("Carregando publicação…"), TextStyle::caption,
                           SystemColor::secondaryLabel());
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch();
    loading->setAccessibleName(QStringLiteral("Carregando detalhes da publicação"));
    spinner->setAccessibleName(QStringLiteral("Carregando detalhes da publicação"));
    return loading;
}

} // namespace

// The screen is held by reference and captured by the retry callbacks, so it must outlive this
// view.
ForumPostDetailView::ForumPostDetailView(ForumPostDetailScreen& screen, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_stack(new QStackedLayout(this)),
      m_loading(makeLoadingDisplay()),
      m_permission(new ForumPermissionNotice([&screen] { screen.retry(); })),
      m_unavailableSlot(new QWidget), m_content(new ForumPostDetailContent(screen))
{
    // The notice sits in a padded wrapper, held at the top by a stretch. The wrapper is the
    // stack's page, so switching to the notice or comparing with it goes through
    // m_permission->parentWidget().
    auto* permission = new QWidget;
    auto* permissionColumn = new QVBoxLayout(permission);
    permissionColumn->setContentsMargins(20, 20, 20, 20);
    permissionColumn->addWidget(m_permission);
    permissionColumn->addStretch();
    auto* unavailable = new QVBoxLayout(m_unavailableSlot);
    unavailable->setContentsMargins(20, 20, 20, 20);
    unavailable->setSpacing(16);
    // The cast gives the braced list a single element type; without it the loop would not compile.
    for (QWidget* display : {m_loading, permission, m_unavailableSlot,
                             static_cast<QWidget*>(m_content)})
        m_stack->addWidget(display);

    // Edit windows affect only what the content offers, so their signal skips the sheets.
    connect(&m_screen, &ForumPostDetailScreen::changed, this, &ForumPostDetailView::refresh);
    connect(&m_screen, &ForumPostDetailScreen::editWindowsChanged, this,
            &ForumPostDetailView::refreshContent);
    // Picks a page at once from the screen's present state; the screen hears of the appearance
    // later, in showEvent.
    refresh();
}

ForumPostDetailView::~ForumPostDetailView() = default;

void ForumPostDetailView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window coming back from the taskbar is no new appearance.
    if (!event->spontaneous())
        m_screen.shown();
}

// Gives callers the notice itself instead of the padded wrapper that the stack holds.
QWidget* ForumPostDetailView::shownDisplay() const
{
    return m_stack->currentWidget() == m_permission->parentWidget() ? m_permission
                                                                    : m_stack->currentWidget();
}

void ForumPostDetailView::refresh()
{
    refreshContent();
    presentSheets();
}

// Maps the screen's display to a page and fills it before or while switching. Only the failure
// offers a retry button here; the permission notice has its own, given in the constructor.
void ForumPostDetailView::refreshContent()
{
    const QString& message = m_screen.model().detailPhase().message;
    switch (m_screen.display()) {
    case Display::loading:
        m_stack->setCurrentWidget(m_loading);
        return;
    case Display::permission:
        m_permission->setTexts(QStringLiteral("Conteúdo indisponível"), message);
        m_stack->setCurrentWidget(m_permission->parentWidget());
        return;
    case Display::failure:
        return showUnavailable(QStringLiteral("exclamationmark.triangle.fill"),
                               QStringLiteral("Não foi possível abrir"), message, true);
    case Display::unavailable:
        return showUnavailable(QStringLiteral("bubble.left.and.bubble.right"),
                               QStringLiteral("Publicação indisponível"), {}, false);
    case Display::unavailableOffline:
        return showUnavailable(QStringLiteral("wifi.slash"),
                               QStringLiteral("Detalhe indisponível offline"),
                               QStringLiteral("Reconecte-se e tente novamente."), false);
    case Display::content:
        // The detail is dereferenced unchecked: the screen may answer Display::content only while
        // it has a matching detail.
        m_content->present(*m_screen.matchingDetail(), m_screen.isOffline(), m_screen.now());
        m_stack->setCurrentWidget(m_content);
        return;
    }
}

void ForumPostDetailView::showUnavailable(const QString& symbol, const QString& title,
                                          const QString& description, bool retries)
{
    // The page is switched before the key is compared. After failure, loading and the same failure
    // again, the key still matches and nothing is rebuilt, yet the slot must come back to the
    // front.
    m_stack->setCurrentWidget(m_unavailableSlot);
    // The key leaves out `retries`, which works because each title goes with one fixed value of
    // it. A failure with a new message changes the key and rebuilds the slot.
    const QString key = symbol + title + description;
    if (key == m_unavailableKey)
        return;
    m_unavailableKey = key;
    QLayout* slot = m_unavailableSlot->layout();
    // Taking an item from a layout destroys neither it nor its widget, so both are deleted by
    // hand. Stretches have no widget, and deleting null does nothing.
    while (QLayoutItem* item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*slot);
    auto* column = static_cast<QVBoxLayout*>(slot);
    column->addStretch();
    auto* unavailable = new ContentUnavailableView(symbol, title, description);
    // As tall as its lines, so the retry sits right under them.
    unavailable->setFixedHeight(230);
    column->addWidget(unavailable);
    if (retries)
        column->addWidget(new AppActionButton(QStringLiteral("Tentar novamente"), {},
                                              [this] { m_screen.retry(); }),
                          0, Qt::AlignHCenter);
    column->addStretch();
}

// Runs on every `changed`, so each block must do nothing when its dialog is already up. open()
// returns at once, so the later blocks still run, and `finished` tells the screen to drop the
// pending state however the dialog ended.
void ForumPostDetailView::presentSheets()
{
    if (const auto& post = m_screen.editingPost(); post && !m_postEditor) {
        m_postEditor = new ForumComposerView(
            post,
            [this](const ForumPostDraft& draft, const std::optional<ForumPost>& editing) {
                return m_screen.savePost(draft, editing);
            },
            this);
        m_postEditor->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_postEditor, &QDialog::finished, this, [this] { m_screen.dismissPostEditor(); });
        m_postEditor->open();
    }
    // The comment is copied into the callback, so saving still refers to the comment the sheet was
    // opened for, whatever the screen holds by then.
    if (const auto& comment = m_screen.editingComment(); comment && !m_commentEditor) {
        // The sheet's key is not sent: an edit names its version instead.
        m_commentEditor = new ForumCommentEditorSheet(
            QStringLiteral("Editar comentário"), comment->body,
            [this, edited = *comment](const QString& text, const QUuid&) {
                return m_screen.saveComment(edited, text);
            },
            this);
        m_commentEditor->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_commentEditor, &QDialog::finished, this,
                [this] { m_screen.dismissCommentEditor(); });
        m_commentEditor->open();
    }
    // Unlike an edit, a reply passes the sheet's key on with its text.
    if (const auto& replied = m_screen.replyingTo(); replied && !m_replySheet) {
        m_replySheet = new ForumCommentEditorSheet(
            ForumPostDetailScreen::replyTitle(*replied), {},
            [this, parent = *replied](const QString& text, const QUuid& key) {
                return m_screen.saveReply(parent, text, key);
            },
            this);
        m_replySheet->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_replySheet, &QDialog::finished, this, [this] { m_screen.dismissReply(); });
        m_replySheet->open();
    }
    // Reports are told apart by id, not by whether a sheet exists. The same context never opens a
    // second sheet, even after the first has closed, while a context with another id replaces a
    // sheet still open.
    if (const auto& context = m_screen.reportContext(); context && context->id != m_reportID) {
        m_reportID = context->id;
        // Deleted directly, so the old sheet is gone before the new one opens; with no sheet this
        // does nothing.
        delete m_report;
        m_report = new ForumReportSheet(
            context->description,
            [this, target = *context](const ForumReportDraft& draft) {
                return m_screen.submitReport(target, draft);
            },
            this);
        m_report->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_report, &QDialog::finished, this, [this] { m_screen.dismissReport(); });
        m_report->open();
    }
    // One confirmation at a time. This return leaves the whole function, so a new kind of sheet
    // has to be handled above it.
    if (m_confirmation)
        return;
    const auto cancel = [this] { m_screen.cancelConfirmation(); };
    // If several are pending, the post's deletion is asked first, then the comment's, then the
    // block; the others wait for a later `changed` that finds no confirmation left.
    if (m_screen.postPendingDeletion())
        m_confirmation = forumConfirmation(
            this, QStringLiteral("Excluir publicação?"),
            QStringLiteral("O conteúdo será substituído por um registro de exclusão."),
            QStringLiteral("Excluir publicação"), [this] { m_screen.confirmPostDeletion(); },
            cancel);
    else if (m_screen.commentPendingDeletion())
        m_confirmation = forumConfirmation(
            this, QStringLiteral("Excluir comentário?"),
            QStringLiteral("O comentário ficará como um registro de exclusão."),
            QStringLiteral("Excluir comentário"), [this] { m_screen.confirmCommentDeletion(); },
            cancel);
    else if (m_screen.authorPendingBlock())
        m_confirmation = forumConfirmation(
            this, QStringLiteral("Bloquear este perfil?"),
            QStringLiteral(
                "As publicações e comentários desse perfil deixarão de aparecer para você."),
            m_screen.blockButtonTitle(), [this] { m_screen.confirmBlock(); }, cancel);
}

#include "moc_ForumPostDetailView.cpp"
