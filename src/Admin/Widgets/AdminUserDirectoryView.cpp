/*
 * Draws the directory page from the model's state and passes the user's actions to the screen and
 * its model. The constructor builds the stacked pages once; refresh() then runs at its end and on
 * each changed signal, picking a page by phase and updating the footer, the message and the sheet.
 * A chosen row goes to the screen's select(), and followSelection() opens or closes the sheet to
 * match the model's selected user, so the table does not open it directly. Whether the user or the
 * model ends the sheet, the same finished handler tells the screen and frees the table's row.
 */
#include "Admin/Widgets/AdminUserDirectoryView.h"

#include "Admin/AdminUserDirectoryCopy.h"
#include "Admin/AdminUserDirectoryScreen.h"
#include "Admin/AdminUserDirectoryTable.h"
#include "Admin/Widgets/AdminUserDirectoryDetailView.h"
#include "Admin/Widgets/AdminUserDirectoryTableView.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/AppSectionSurfaces.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QStackedWidget>

using namespace DesignSystem;
using Kind = AdminUserDirectoryPhase::Kind;

namespace {

const QString loadingMoreReason = QStringLiteral("Aguarde a página atual terminar de carregar");

QWidget* loadingArea()
{
    auto* box = new QWidget;
    box->setMinimumHeight(320);
    auto* stack = new QVBoxLayout(box);
    auto* bar = new QProgressBar;
    // An empty range makes Qt show a busy bar without a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(160);
    bar->setAccessibleName(QStringLiteral("Carregando usuários…"));
    auto* words = forumText(QStringLiteral("Carregando usuários…"), TextStyle::callout,
                            SystemColor::secondaryLabel());
    words->setAlignment(Qt::AlignHCenter);
    stack->addStretch();
    stack->addWidget(bar, 0, Qt::AlignHCenter);
    stack->addWidget(words);
    stack->addStretch();
    return box;
}

// Shares the 320 minimum height of the loading area and the table, so a change of page does not
// collapse the column. The layout gives `action` to the box, which deletes it, so a caller passes
// a new widget; null leaves the button out.
QWidget* placeholder(const QString& symbol, const QString& title, const QString& description,
                     QWidget* action = nullptr)
{
    auto* box = new QWidget;
    box->setMinimumHeight(320);
    auto* stack = new QVBoxLayout(box);
    stack->addStretch();
    stack->addWidget(new ContentUnavailableView(symbol, title, description));
    if (action)
        stack->addWidget(action, 0, Qt::AlignHCenter);
    stack->addStretch();
    return box;
}

} // namespace

AdminUserDirectoryView::AdminUserDirectoryView(AdminUserDirectoryScreen& screen,
                                               std::function<void(const QUuid&)> openForumPost,
                                               QWidget* parent)
    : QWidget(parent), m_screen(screen), m_openForumPost(std::move(openForumPost)),
      m_table(new AdminUserDirectoryTable(screen.model(), this))
{
    setAccessibleName(QStringLiteral("Administração"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* update = new AppActionButton(QStringLiteral("Atualizar"), {},
                                       [this] { (void)m_screen.model().reload(); });
    column->addWidget(new ScreenHeader(
        QStringLiteral("Administração"),
        {.systemImage = QStringLiteral("lock.shield"),
         .subtitle =
             QStringLiteral("Usuários, vínculos e acesso de desenvolvedor; exclusivo do dono"),
         .actions = update}));

    m_syntheticNote = new QWidget;
    auto* note = new QHBoxLayout(m_syntheticNote);
    note->setContentsMargins(0, 0, 0, 0);
    note->setSpacing(6);
    note->addWidget(
        new SymbolLabel(QStringLiteral("questionmark.circle"), SystemColor::secondaryLabel(), 12));
    note->addWidget(
        forumText(QStringLiteral(
                      "QA com dados sintéticos. Nenhum cadastro ou permissão real é alterado."),
                  TextStyle::caption, SystemColor::secondaryLabel()),
        1);
    column->addWidget(m_syntheticNote);

    column->addWidget(forumText(
        QStringLiteral(
            "Selecione um perfil para consultar os registros relacionados ou alterar o acesso de desenvolvedor."),
        TextStyle::callout, SystemColor::secondaryLabel()));

    m_content = new QStackedWidget;
    m_loading = loadingArea();
    // tableArea() also sets m_tableView, m_count and m_loadMore. refresh() uses the last two
    // without a null check, so this has to run before the first refresh() below.
    m_loaded = tableArea();
    m_empty = placeholder(QStringLiteral("person.crop.circle"),
                          QStringLiteral("Nenhum usuário encontrado"),
                          QStringLiteral("Os cadastros confirmados aparecerão aqui."));
    m_forbidden = placeholder(
        QStringLiteral("lock.shield"), QStringLiteral("Acesso exclusivo do dono"),
        QStringLiteral("Inicie uma sessão Apple autorizada e atualize para continuar."));
    // Stays empty until a failure arrives, because its description is the failure's own text;
    // refreshFailure() fills it.
    m_failure = new QWidget;
    m_failureHolder = new QVBoxLayout(m_failure);
    m_failureHolder->setContentsMargins(0, 0, 0, 0);
    for (QWidget* page : {m_loading, m_loaded, m_empty, m_forbidden, m_failure})
        m_content->addWidget(page);
    column->addWidget(m_content);

    m_message = forumText(QString(), TextStyle::callout, SystemColor::secondaryLabel());
    column->addWidget(m_message);
    column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new PageContainer(true, content));

    connect(&m_screen, &AdminUserDirectoryScreen::changed, this, &AdminUserDirectoryView::refresh);
    // The signal tells of later changes; this call draws the state the model already has.
    refresh();
}

AdminUserDirectoryView::~AdminUserDirectoryView()
{
    // The sheet's ending speaks to the screen; it goes first.
    if (m_detail) {
        // Once disconnected, the finished handler cannot run on a view that is being destroyed.
        // Deleting the sheet here, not as a child in the base destructor, ends it while this
        // view's members still exist.
        m_detail->disconnect(this);
        delete m_detail;
    }
}

QWidget* AdminUserDirectoryView::tableArea()
{
    auto* box = new QWidget;
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_tableView = new AdminUserDirectoryTableView(*m_table);
    // No sheet is opened here: followSelection() does that when a refresh finds a selected user in
    // the model.
    connect(m_tableView, &AdminUserDirectoryTableView::profileChosen, this,
            [this](const QUuid& id) { m_screen.select(id); });
    stack->addWidget(m_tableView);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 8, 12, 8);
    m_count = forumText(QString(), TextStyle::caption, SystemColor::secondaryLabel());
    m_count->setWordWrap(false);
    row->addWidget(m_count, 0, Qt::AlignVCenter);
    row->addStretch();
    m_loadMore = new AppActionButton(QStringLiteral("Carregar mais usuários"),
                                     {.controlSize = ControlSize::small},
                                     [this] { (void)m_screen.model().loadMore(); });
    row->addWidget(m_loadMore, 0, Qt::AlignVCenter);
    stack->addWidget(footer);
    return new AppTableSurface(box);
}

void AdminUserDirectoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window sends a show event as well, so shown() can come again with no
    // hidden() in between.
    m_screen.shown();
}

// isVisibleTo(window()) leaves the window's own state out: it stays true when just the window is
// hidden or minimised, and is false once this widget or a parent below the window has been hidden.
void AdminUserDirectoryView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A window minimised keeps its page; only a page that leaves the column stops.
    if (!isVisibleTo(window()))
        m_screen.hidden();
}

void AdminUserDirectoryView::refresh()
{
    const AdminUserDirectoryModel& model = m_screen.model();
    m_syntheticNote->setVisible(model.isSyntheticFixture());
    const AdminUserDirectoryPhase& phase = model.phase();
    switch (phase.kind) {
    // Idle shows progress too, so the page is not blank before the first load begins.
    case Kind::idle:
    case Kind::loading:
        m_content->setCurrentWidget(m_loading);
        break;
    case Kind::loaded:
        m_content->setCurrentWidget(m_loaded);
        break;
    case Kind::empty:
        m_content->setCurrentWidget(m_empty);
        break;
    case Kind::forbidden:
        m_content->setCurrentWidget(m_forbidden);
        break;
    case Kind::failure:
        // Filled before it becomes the current page, so the text of an earlier failure is not
        // shown first.
        refreshFailure(phase.failureText);
        m_content->setCurrentWidget(m_failure);
        break;
    }
    const QString count = AdminUserDirectoryCopy::loadedCount(qsizetype(model.users().size()));
    m_count->setText(count);
    m_count->setAccessibleName(count);
    // A next cursor means there are more users to ask for; without one the button disappears
    // instead of being disabled.
    m_loadMore->setVisible(model.nextCursor().has_value());
    m_loadMore->setTitle(model.isLoadingMore() ? QStringLiteral("Carregando…")
                                               : QStringLiteral("Carregar mais usuários"));
    // Off while a page is loading, so a second click cannot ask for more before the first answer
    // is in.
    m_loadMore->setAvailability(!model.isLoadingMore(), std::nullopt,
                                model.isLoadingMore() ? std::optional(loadingMoreReason)
                                                      : std::nullopt);
    appDisabled(m_loadMore, model.isLoadingMore(), loadingMoreReason);
    m_message->setVisible(model.message().has_value());
    m_message->setText(model.message().value_or(QString()));
    m_message->setAccessibleName(model.message().value_or(QString()));
    // Comes last because closing the sheet calls back into the screen. Should that emit changed,
    // the nested refresh() finds the widgets above already up to date.
    followSelection();
}

void AdminUserDirectoryView::refreshFailure(const QString& text)
{
    // The same failure reported again keeps its page, and with it the keyboard focus on the retry
    // button. The count test makes the first failure build the page whatever its text is.
    if (text == m_failureText && m_failureHolder->count() > 0)
        return;
    m_failureText = text;
    // takeAt() hands over the layout item, and deleting the item does not delete its widget, so
    // both go, the widget first because it is reached through the item.
    while (QLayoutItem* old = m_failureHolder->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_failureHolder);
    auto* retry = new AppActionButton(QStringLiteral("Tentar novamente"),
                                      {.variant = AppActionButtonVariant::primary},
                                      [this] { (void)m_screen.model().reload(); });
    m_failureHolder->addWidget(placeholder(QStringLiteral("exclamationmark.triangle.fill"),
                                           QStringLiteral("Diretório indisponível"), text, retry));
}

// Acts just when the model and the sheet disagree. A selection with a sheet already open changes
// nothing here, so moving to another profile does not make a second sheet.
void AdminUserDirectoryView::followSelection()
{
    const bool isOpen = m_screen.model().selectedUser().has_value();
    if (isOpen && !m_detail) {
        m_detail = new AdminUserDirectoryDetailView(
            m_screen,
            [this](const QUuid& post) {
                // Calling an empty std::function throws, so the sheet gets this wrapper, which
                // does nothing when no forum callback was given.
                if (m_openForumPost)
                    m_openForumPost(post);
            },
            this);
        m_detail->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_detail, &QDialog::finished, this, [this] {
            // Cleared before the screen is told: if dismissDetail() leads to a refresh,
            // followSelection() then sees no sheet and does not reject this one a second time.
            m_detail.clear();
            m_screen.dismissDetail();
            if (m_tableView)
                m_tableView->clearChoice();
        });
        // open() returns at once and does not wait for the sheet, so the refresh that led here can
        // finish.
        m_detail->open();
    } else if (!isOpen && m_detail) {
        // The model dropped the profile (a failed load, a reload): the sheet goes with it.
        const QPointer<AdminUserDirectoryDetailView> closing = m_detail;
        // The local pointer keeps the sheet reachable while m_detail is already null, so a refresh
        // during reject() does not close it again. reject() emits finished, and the handler above
        // still does its work.
        m_detail.clear();
        closing->reject();
    }
}

AdminUserDirectoryDetailView* AdminUserDirectoryView::detail() const
{
    return m_detail;
}
