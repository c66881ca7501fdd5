/*
 * Shows the page model as five sections of cards and menus, and turns its pending requests into
 * dialogs. Data flows one way: a user action calls the model, the model emits changed, and a
 * queued refresh reads everything again. That refresh updates header, keyring notice, cards, tab
 * order and status lines, then the sheet and last the outcome alert. Dialogs report back through
 * their finished signal, which lets the model drop the request that opened them. The model is held
 * by reference and must outlive the view.
 */
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "DesignSystem/Layout/TabChain.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/MessagingConnectionList.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardGrid.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardView.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppNotice.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSection.h"
#include "Integrations/Widgets/ConnectedApps/DisconnectAccountSheet.h"
#include "Integrations/Widgets/ConnectedApps/GitHubDeviceCodeSheet.h"
#include "Integrations/Widgets/ConnectedApps/MessagingConnectionSetupSheet.h"
#include "Integrations/Widgets/ConnectedApps/OAuthClientIDSheet.h"
#include "Integrations/Widgets/ConnectedApps/TokenPasteSheet.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {
namespace connectedAppsViewParts {

// The longer texts, each on one line.
// clang-format off
const QString agendaSubtitle = QStringLiteral("Leitura dos calendários e criação de reunião somente após confirmação explícita, sem criar tarefas.");
const QString gitHubPasteHelp = QStringLiteral("Cole um Personal Access Token fine-grained read-only (Pull requests, Checks, Contents). Fica só no chaveiro.");
const QString bitbucketPasteHelp = QStringLiteral("Cole um Access Token somente leitura, enviado como Bearer (escopos de repositório). Fica só no chaveiro.");
// clang-format on

enum Menu { emailMenu, calendarMenu, externalTaskMenu, messagingMenu, repositoryMenu };

} // namespace connectedAppsViewParts
using namespace connectedAppsViewParts;
} // namespace

ConnectedAppsView::ConnectedAppsView(ConnectedAppsPageModel& model,
                                     Platform::UserDefaults& defaults, QWidget* parent)
    : QWidget(parent), m_model(model), m_defaults(defaults)
{
    setWindowTitle(QStringLiteral("Apps conectados"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(32);
    m_header =
        new ScreenHeader(QStringLiteral("Apps conectados"), {.status = m_model.headerStatus()});
    column->addWidget(m_header);
    m_keyringLocked = new QWidget;
    auto* lockedRow = new QHBoxLayout(m_keyringLocked);
    lockedRow->setContentsMargins(0, 0, 0, 0);
    lockedRow->setSpacing(12);
    column->addWidget(m_keyringLocked);
    // The sections are made in page order, and each makeMenu call appends its button to m_menus.
    // orderTabs pairs the two by index, so a new section must take the same place here, in the
    // list below and in orderTabs.
    m_email =
        new ConnectedAppSection(QStringLiteral("E-mail"),
                                QStringLiteral("Caixas que alimentam Inbox, tarefas e respostas."),
                                makeMenu(QStringLiteral("Adicionar conta de e-mail"), emailMenu));
    m_agenda = new ConnectedAppSection(
        QStringLiteral("Reuniões e Eventos"), agendaSubtitle,
        makeMenu(QStringLiteral("Adicionar conta de reuniões e eventos"), calendarMenu));
    m_externalTasks = new ConnectedAppSection(
        QStringLiteral("Tarefas externas"),
        QStringLiteral("Jira Cloud e Asana entram em Próximas e na busca do balão sem alterar "
                       "nada no provedor."),
        makeMenu(QStringLiteral("Conectar tarefas"), externalTaskMenu));
    m_messaging = new ConnectedAppSection(
        QStringLiteral("Mensagens"),
        QStringLiteral(
            "Contas oficiais para triagem e respostas assistidas, isoladas por usuário."),
        makeMenu(QStringLiteral("Adicionar conta de mensagens"), messagingMenu));
    m_repositories = new ConnectedAppSection(
        QStringLiteral("Repositórios"),
        QStringLiteral("Status de PR, checks e commits para projetos com repositório."),
        makeMenu(QStringLiteral("Conectar repositório"), repositoryMenu));
    for (ConnectedAppSection* section :
         {m_email, m_agenda, m_externalTasks, m_messaging, m_repositories})
        column->addWidget(section);
    column->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(new PageContainer(true, content, this));

    // A card's own button may be what changed the model: rebuild once the press is over.
    connect(&m_model, &ConnectedAppsPageModel::changed, this, [this] {
        // Queued calls are not merged: three changes in a row give three refreshes. Each one reads
        // the model's state at the time it runs, so the last leaves the page up to date.
        QMetaObject::invokeMethod(this, &ConnectedAppsView::refresh, Qt::QueuedConnection);
    });
    // The first fill is direct, so the sections have their content before the page is first shown.
    refresh();
}

// The refused unlock, or the keyring that no service answers for, said once above the sections
// with the way to ask again, only while it lasts.
void ConnectedAppsView::showKeyringNotice(const std::optional<QString>& notice)
{
    // Most refreshes change nothing here, and returning early keeps the retry button, and any
    // focus it has, in place. It also covers the first call when there is no notice, since the
    // stored value starts empty.
    if (notice == m_keyringNotice)
        return;
    m_keyringNotice = notice;
    while (QLayoutItem* item = m_keyringLocked->layout()->takeAt(0)) {
        // This deletes the retry button at once. That works because its click only reaches here
        // through the queued refresh, after the button's own handler has returned.
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_keyringLocked->layout());
    // The button was just deleted with the row, and orderTabs and retryKeyringButton() read this
    // plain pointer, so it must be null unless a new button is made below.
    m_retryKeyring = nullptr;
    if (!notice)
        return;
    m_keyringLocked->layout()->addWidget(
        new ConnectedAppNotice(ConnectedAppNotice::Kind::statusMessage, *notice));
    m_retryKeyring = new AppActionButton(QStringLiteral("Tentar novamente"),
                                         {.systemImage = QStringLiteral("lock")},
                                         [this] { m_model.retryKeyring(); });
    m_keyringLocked->layout()->addWidget(m_retryKeyring);
}

// Returns a button whose menu is filled on each click, so the entries reflect the model at that
// moment and need no update in refresh(). The menu is a child of the button and is reused between
// clicks.
AppActionButton* ConnectedAppsView::makeMenu(const QString& title, int which)
{
    auto* button =
        new AppActionButton(title, {.systemImage = QStringLiteral("arrow.up.right.square")});
    auto* menu = new QMenu(title, button);
    // QMenu does not show its actions' tooltips by default, and the tooltip is where a disabled
    // entry gives its reason.
    menu->setToolTipsVisible(true);
    connect(button, &QAbstractButton::clicked, this, [this, button, menu, which] {
        // Removes the entries of the previous click, which would otherwise pile up above the new
        // ones.
        menu->clear();
        const QList<ConnectedAppsPageModel::MenuEntry> entries =
            which == emailMenu          ? m_model.emailMenu()
            : which == calendarMenu     ? m_model.calendarMenu()
            : which == externalTaskMenu ? m_model.externalTaskMenu()
            : which == messagingMenu    ? m_model.messagingMenu()
                                        : m_model.repositoryMenu();
        const QColor text = menu->palette().color(QPalette::Text);
        // An entry's title and detail are joined by a tab, which QMenu uses to split an action's
        // text into two columns. An entry without detail is added with its title alone.
        for (const ConnectedAppsPageModel::MenuEntry& entry : entries) {
            // The detail stands in the menu's trailing column.
            QAction* item =
                menu->addAction(entry.detail ? entry.title + u'\t' + *entry.detail : entry.title,
                                this, entry.action);
            if (entry.systemImage)
                item->setIcon(symbolIcon(*entry.systemImage, text, 4));
            // An unavailable entry stays in the menu, greyed out with its reason, instead of being
            // left out.
            if (entry.disabledReason) {
                item->setEnabled(false);
                item->setToolTip(*entry.disabledReason);
                item->setStatusTip(*entry.disabledReason);
            }
        }
        // popup() returns at once, unlike exec(), so the click handler ends while the menu is
        // open. The point is the button's lower left corner in screen coordinates.
        menu->popup(button->mapToGlobal(QPoint(0, button->QWidget::height())));
    });
    // The isolation state is read once, when the button is made; refresh() does not touch it
    // again.
    appDisabled(button, m_model.isIsolated(), ConnectedAppsIsolationError::text);
    // The position in this list is the section's index in orderTabs, so makeMenu must be called
    // once for each section, in page order.
    m_menus << button;
    return button;
}

// Chooses what fills a section: a blank widget, the empty notice or the card grid. Only the grid
// survives from one refresh to the next; the other two are made anew each time, and setContent
// deletes what they replace.
void ConnectedAppsView::showCards(ConnectedAppSection* section,
                                  const QList<ConnectedAppCard>& cards, const QString& emptyNotice)
{
    // What a locked keyring holds is unknown: no section says it is empty.
    if (cards.isEmpty() && m_model.isKeyringLocked())
        return section->setContent(new QWidget);
    if (cards.isEmpty())
        return section->setContent(
            new ConnectedAppNotice(ConnectedAppNotice::Kind::emptySection, emptyNotice));
    // The cast gives null when the section holds nothing yet, a blank widget or a notice, and then
    // a new grid is put in. Otherwise the same grid takes the new cards, so a card that is still
    // there can keep its widgets and focus.
    auto* grid = dynamic_cast<ConnectedAppCardGrid*>(section->content());
    if (!grid) {
        grid = new ConnectedAppCardGrid;
        section->setContent(grid);
    }
    grid->setCards(cards, m_model.isIsolated());
}

// Tab follows the page from top to bottom, whichever cards were made last.
void ConnectedAppsView::orderTabs()
{
    // The chain is rebuilt from nothing: the retry button if there is one, then for each section
    // its menu button followed by its cards' widgets. With one e-mail card and no other cards it
    // reads e-mail menu, that card's widgets, then the other four menus.
    QList<QWidget*> order;
    if (m_retryKeyring)
        order << m_retryKeyring;
    const QList<ConnectedAppSection*> sections{m_email, m_agenda, m_externalTasks, m_messaging,
                                               m_repositories};
    for (qsizetype index = 0; index < sections.size(); ++index) {
        // Relies on m_menus holding one button for each section in this same order; at() does not
        // tolerate an index past the end.
        order << m_menus.at(index);
        if (auto* grid = dynamic_cast<ConnectedAppCardGrid*>(sections.at(index)->content()))
            for (const ConnectedAppCardView* card : grid->cardViews())
                order << card->focusOrder();
    }
    DesignSystem::chainTabOrder(order);
}

// Can be called at any time, since it reads the whole state from the model and does not depend on
// what changed. The order of the steps matters in two places: the tabs after the cards, and the
// outcome after the sheets.
void ConnectedAppsView::refresh()
{
    m_header->setStatus(m_model.headerStatus());
    showKeyringNotice(m_model.keyringNotice());
    showCards(m_email, m_model.emailCards(), QStringLiteral("Nenhuma conta de e-mail conectada."));
    showCards(m_agenda, m_model.agendaCards(),
              QStringLiteral("Nenhuma conta de reuniões e eventos conectada."));
    showCards(m_externalTasks, m_model.externalTaskCards(), QString());
    showCards(m_messaging, m_model.messagingCards(),
              QStringLiteral("Nenhuma conta de mensagens conectada."));
    showCards(m_repositories, m_model.repositoryCards(),
              QStringLiteral("Nenhum repositório conectado."));
    // Has to follow the showCards calls, which may have deleted or created the widgets that the
    // chain links.
    orderTabs();
    // Each outcome stands beside the menu and the cards that caused it.
    m_email->setStatusLines(m_model.statusLines(ConnectedAppsSection::email));
    m_agenda->setStatusLines(m_model.statusLines(ConnectedAppsSection::agenda));
    m_externalTasks->setStatusLines(m_model.statusLines(ConnectedAppsSection::externalTasks));
    m_messaging->setStatusLines(m_model.statusLines(ConnectedAppsSection::messaging));
    m_repositories->setStatusLines(m_model.statusLines(ConnectedAppsSection::repositories));
    // The sheets come first because presentOutcome holds the alert back while m_sheet is set, and
    // this call may be what opens or closes one.
    presentSheets();
    presentOutcome();
}

void ConnectedAppsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Tells the model the page is on screen; hideEvent is the counterpart. Both run on each show
    // and hide, not once in the life of the page.
    m_model.appear();
}

void ConnectedAppsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model.disappear();
}

// At most one sheet at a time; the one the model asks for, in the page's order.
void ConnectedAppsView::presentSheets()
{
    // The chain of tests sets the priority when several requests are pending: with both a
    // disconnect request and a device code, the disconnect sheet wins. Each case below
    // dereferences an optional that was tested here.
    Sheet wanted = Sheet::none;
    if (m_model.disconnectRequest())
        wanted = Sheet::disconnect;
    else if (m_model.tokenPasteSheet())
        wanted = Sheet::tokenPaste;
    else if (m_model.pendingGitHubDeviceCode())
        wanted = Sheet::deviceCode;
    else if (m_model.clientIDSheet())
        wanted = Sheet::clientID;
    else if (m_model.messaging().setupProvider())
        wanted = Sheet::messagingSetup;
    // Only the kind is compared, so a refresh for some unrelated change leaves an open sheet and
    // what was typed in it alone. It also means that new data for the same kind does not reach a
    // sheet already open.
    if (m_sheet && wanted == m_sheetKind)
        return;
    if (m_sheet) {
        QDialog* closing = m_sheet;
        // Cleared before reject(), because the finished handlers run inside that call and the view
        // should no longer count this sheet as presented. Those handlers also make the model drop
        // the request of the sheet being closed.
        m_sheet.clear();
        closing->reject();
    }
    switch (wanted) {
    case Sheet::none:
        m_sheetKind = Sheet::none;
        return;
    case Sheet::disconnect: {
        auto* sheet = new DisconnectAccountSheet(*m_model.disconnectRequest(), window());
        connect(sheet, &DisconnectAccountSheet::confirmed, this,
                [this] { m_model.confirmDisconnect(); });
        // finished comes on acceptance and rejection alike, so the model hears of the closing
        // however it happens. The other sheets rely on the same signal.
        connect(sheet, &QDialog::finished, this, [this] { m_model.disconnectSheetClosed(); });
        return present(wanted, sheet);
    }
    case Sheet::tokenPaste: {
        // Copied out of the model, because the sheet's callback may run after the model's own
        // value has been cleared.
        const ConnectedAppID app = *m_model.tokenPasteSheet();
        const bool gitHub = app == ConnectedAppID::github;
        auto* sheet = new TokenPasteSheet(
            gitHub ? QStringLiteral("Colar token do GitHub")
                   : QStringLiteral("Colar Access Token do Bitbucket"),
            gitHub ? gitHubPasteHelp : bitbucketPasteHelp,
            [this, app](const QString& token, std::function<bool()> wanted) {
                // The app is the one the sheet was opened for. The second argument is the sheet's
                // own callback, passed on to the model; it is unrelated to the sheet kind of the
                // same name in this method.
                return m_model.connectPastedToken(app, token, std::move(wanted));
            },
            window());
        connect(sheet, &QDialog::finished, this, [this] { m_model.dismissTokenPasteSheet(); });
        return present(wanted, sheet);
    }
    case Sheet::deviceCode: {
        auto* sheet = new GitHubDeviceCodeSheet(
            *m_model.pendingGitHubDeviceCode(), [this] { m_model.openGitHubVerificationPage(); },
            window());
        connect(sheet, &QDialog::finished, this, [this] { m_model.dismissGitHubDeviceCode(); });
        return present(wanted, sheet);
    }
    case Sheet::clientID: {
        // Copied for the saved handler below, so the message is reported for the app this sheet
        // was opened for even if the model's request has changed since.
        const ConnectedAppID app = *m_model.clientIDSheet();
        auto* sheet = new OAuthClientIDSheet(app, m_defaults, window());
        connect(sheet, &OAuthClientIDSheet::saved, this,
                [this, app](const QString& message) { m_model.clientIDSaved(app, message); });
        connect(sheet, &QDialog::finished, this, [this] { m_model.dismissClientIDSheet(); });
        return present(wanted, sheet);
    }
    case Sheet::messagingSetup: {
        MessagingConnectionList& messaging = m_model.messaging();
        auto* sheet = new MessagingConnectionSetupSheet(
            m_model.makeMessagingSetup(*messaging.setupProvider()), window());
        // Both signals go straight to the connection list, with the list as receiver, so they do
        // not pass through the view as those of the other sheets do.
        connect(sheet, &MessagingConnectionSetupSheet::connected, &messaging,
                &MessagingConnectionList::didConnect);
        connect(sheet, &QDialog::finished, &messaging, &MessagingConnectionList::setupClosed);
        return present(wanted, sheet);
    }
    }
}

// Expects the caller to have connected its own handlers already. Those run first on finished, and
// the deletion connected here comes after them.
void ConnectedAppsView::present(Sheet kind, QDialog* sheet)
{
    m_sheetKind = kind;
    m_sheet = sheet;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The deletion is deferred to the event loop because finished can be emitted from inside one
    // of the sheet's own handlers. m_sheet is a QPointer and turns null by itself once the sheet
    // is gone.
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    // open() shows the sheet without waiting for it to close, so refresh() goes straight on to
    // presentOutcome with m_sheet set.
    sheet->open();
}

// The outcome of a disconnect shows once no sheet is on screen.
void ConnectedAppsView::presentOutcome()
{
    const auto& outcome = m_model.disconnectOutcome();
    if (!outcome) {
        // The model has no outcome any more, so an alert still on screen is closed as if its
        // button had been pressed.
        if (m_alert)
            m_alert->done(QMessageBox::Ok);
        return;
    }
    // An alert already up keeps the text it was opened with. Behind a sheet the outcome stays in
    // the model, and a later refresh shows it once m_sheet is null.
    if (m_alert || m_sheet)
        return;
    m_alert =
        new QMessageBox(outcome->kind == DisconnectOutcome::Kind::success ? QMessageBox::Information
                                                                          : QMessageBox::Warning,
                        outcome->title(), outcome->text, QMessageBox::Ok, window());
    // Replaces the main text given to the constructor: the title becomes the headline and the
    // outcome's text moves to the smaller line below it.
    m_alert->setText(outcome->title());
    m_alert->setInformativeText(outcome->text);
    m_alert->setWindowModality(Qt::WindowModal);
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    // Clearing the outcome on close is what keeps the next refresh from showing the same alert
    // again.
    connect(m_alert, &QDialog::finished, this, [this] { m_model.clearDisconnectOutcome(); });
    m_alert->open();
}

#include "moc_ConnectedAppsView.cpp"
