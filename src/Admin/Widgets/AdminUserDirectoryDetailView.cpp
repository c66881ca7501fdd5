/*
 * Shows the selected user in a dialog: identity, developer access and a tabbed list of activity
 * records. The constructor builds the lasting frame and puts an empty placeholder in each of the
 * three areas. Every `changed` signal of the screen then runs `refresh`, which makes new content
 * and a text key for each area, and `rebuild` swaps the content in only when the key differs from
 * the one shown. Buttons and tabs call the screen or its model and alter no widget themselves; the
 * display follows with the next signal.
 */
#include "Admin/Widgets/AdminUserDirectoryDetailView.h"

#include "Admin/AdminUserActivityCard.h"
#include "Admin/AdminUserDirectoryCopy.h"
#include "Admin/AdminUserDirectoryScreen.h"
#include "Admin/Widgets/AdminText.h"
#include "Admin/Widgets/AdminUserActivityCardView.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollArea>

using namespace DesignSystem;
using Kind = AdminUserDirectoryPhase::Kind;

namespace {

const QString busyReason = QStringLiteral("Aguarde a alteração terminar");

// The order here is the order of the tabs.
constexpr AdminUserActivityKind kinds[] = {
    AdminUserActivityKind::posts, AdminUserActivityKind::comments, AdminUserActivityKind::usage,
    AdminUserActivityKind::insights};

// Makes a box with a vertical stack and no margins. `layout`, when given, receives the stack so
// that the caller can add to it; otherwise it is reached through the box's `layout()`.
QWidget* column(int spacing, QVBoxLayout** layout = nullptr)
{
    auto* box = new QWidget;
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacing);
    if (layout)
        *layout = stack;
    return box;
}

// A busy indicator with its words, centred in at least `height` points.
QWidget* progress(const QString& text, int height)
{
    QVBoxLayout* stack = nullptr;
    QWidget* box = column(8, &stack);
    box->setMinimumHeight(height);
    auto* bar = new QProgressBar;
    // An equal minimum and maximum of 0 makes Qt draw a moving busy bar instead of a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(120);
    bar->setAccessibleName(text);
    stack->addStretch();
    stack->addWidget(bar, 0, Qt::AlignHCenter);
    auto* words = forumText(text, TextStyle::callout, SystemColor::secondaryLabel());
    words->setAlignment(Qt::AlignHCenter);
    stack->addWidget(words);
    stack->addStretch();
    return box;
}

// `isBusy` is fixed when the button is made. It becomes usable again because the access key
// contains the busy state, so the end of a change builds a new button.
AppActionButton* button(const QString& title, AppActionButtonVariant variant, bool isBusy,
                        std::function<void()> action)
{
    auto* made =
        new AppActionButton(title,
                            {.variant = variant,
                             .isEnabled = !isBusy,
                             .disabledReason = isBusy ? std::optional(busyReason) : std::nullopt},
                            std::move(action));
    appDisabled(made, isBusy, busyReason);
    return made;
}

QGroupBox* group(const QString& title)
{
    auto* box = new QGroupBox(title);
    box->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    box->setAccessibleName(title);
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(12, 12, 12, 12);
    return box;
}

// The unchecked cast holds only for boxes made by `group`, which installs a QVBoxLayout.
QVBoxLayout* holderOf(QGroupBox* box)
{
    return static_cast<QVBoxLayout*>(box->layout());
}

} // namespace

AdminUserDirectoryDetailView::AdminUserDirectoryDetailView(
    AdminUserDirectoryScreen& screen, std::function<void(const QUuid&)> openForumPost,
    QWidget* parent)
    : QDialog(parent), m_screen(screen), m_openForumPost(std::move(openForumPost))
{
    // Blocks only the window this dialog belongs to, not the application's other windows.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Perfil"));
    setMinimumSize(640, 560);
    resize(780, 700);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(16);

    auto* header = new QHBoxLayout;
    m_title = forumText(QStringLiteral("Perfil"), TextStyle::title2, SystemColor::primaryLabel(),
                        QFont::Bold);
    header->addWidget(m_title, 1, Qt::AlignVCenter);
    header->addWidget(new AppActionButton(QStringLiteral("Fechar"), {}, [this] { reject(); }), 0,
                      Qt::AlignVCenter);
    outer->addLayout(header);

    QVBoxLayout* body = nullptr;
    auto* content = column(16, &body);
    content->setContentsMargins(0, 0, 8, 0);
    m_identity = group(QStringLiteral("Identidade verificada"));
    m_access = group(QStringLiteral("Acesso de desenvolvedor"));
    body->addWidget(m_identity);
    body->addWidget(m_access);
    QList<QVariant> options;
    for (const AdminUserActivityKind kind : kinds)
        options.append(QVariant::fromValue(int(kind)));
    // Starts on the model's current kind and is connected only afterwards, so setting up the tabs
    // does not ask the screen for a kind. Options travel as integers and are cast back to the enum
    // on both callbacks.
    m_tabs = new AppHeaderTabs(
        QStringLiteral("Registros relacionados"), options,
        [](const QVariant& option) {
            return AdminUserActivityCard::kindLabel(AdminUserActivityKind(option.toInt()));
        },
        QVariant::fromValue(int(m_screen.model().activityKind())));
    connect(m_tabs, &AppHeaderTabs::selectionChanged, this, [this](const QVariant& option) {
        m_screen.chooseKind(AdminUserActivityKind(option.toInt()));
    });
    body->addWidget(m_tabs, 0, Qt::AlignLeft);
    m_activity = column(0);
    // An empty placeholder, so that the area's layout has an item 0 for the first `rebuild` to
    // take out. The two group boxes get theirs below.
    m_activity->layout()->addWidget(new QWidget);
    body->addWidget(m_activity);
    body->addStretch();
    m_body = clearScrollArea(content, ScrollDirections::vertical);
    // A permanent bar keeps the width for the content the same whether or not the records
    // overflow, so text does not wrap anew when they load.
    static_cast<QScrollArea*>(m_body)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The identity's values, the access buttons, the tabs and the records take Tab themselves
    // and the area scrolls to them.
    m_body->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(m_body, 1);

    m_message = forumText(QString(), TextStyle::callout, SystemColor::secondaryLabel());
    outer->addWidget(m_message);

    holderOf(m_identity)->addWidget(new QWidget);
    holderOf(m_access)->addWidget(new QWidget);
    connect(&m_screen, &AdminUserDirectoryScreen::changed, this,
            &AdminUserDirectoryDetailView::refresh);
    // Comes last because it writes to the title, message, tabs and all three areas, which must
    // exist by then.
    refresh();
}

void AdminUserDirectoryDetailView::closeEvent(QCloseEvent* event)
{
    // The window's close waits for a running change; "Fechar" and Escape do not.
    if (m_screen.model().isChangingAccess())
        return event->ignore();
    QDialog::closeEvent(event);
}

// Takes ownership of `replacement` in either case: it is deleted when the key is unchanged and
// placed in the area otherwise. Keeping the old widget for an equal key preserves its keyboard
// focus and any text the user has selected. `holder` must keep the exchangeable content as its
// only item, at index 0.
void AdminUserDirectoryDetailView::rebuild(QWidget* area, QVBoxLayout* holder, QWidget* replacement,
                                           QString& shownKey, const QString& key)
{
    if (key == shownKey) {
        delete replacement;
        return;
    }
    shownKey = key;
    QWidget* focused = QApplication::focusWidget();
    // Asked before the old content is deleted, since its focused widget disappears with it. Focus
    // held elsewhere in the window is left alone.
    const bool hadFocus = focused && area->isAncestorOf(focused);
    QLayoutItem* old = holder->takeAt(0);
    if (old) {
        delete old->widget();
        delete old;
    }
    holder->addWidget(replacement);
    DesignSystem::showLaidOutChildren(*holder);
    if (!hadFocus)
        return;
    // Focus moves to the first enabled descendant that accepts Tab; `replacement` itself is not
    // among those searched. If there is none, the tabs take the focus, so the keyboard does not
    // lose its place in the dialog.
    for (QWidget* child : replacement->findChildren<QWidget*>())
        if (child->focusPolicy() & Qt::TabFocus && child->isEnabled()) {
            child->setFocus(Qt::OtherFocusReason);
            return;
        }
    m_tabs->setFocus(Qt::OtherFocusReason);
}

// The title and message are updated even without a selected user, but the body is then hidden and
// the areas are left as they were. The early return is also what lets the three area methods
// dereference the selected user without checking.
void AdminUserDirectoryDetailView::refresh()
{
    const AdminUserDirectoryModel& model = m_screen.model();
    const auto& user = model.selectedUser();
    const QString name = user ? user->displayName : QStringLiteral("Perfil");
    m_title->setText(name);
    m_title->setAccessibleName(name);
    setWindowTitle(name);
    setAccessibleName(name);
    m_body->setVisible(user.has_value());
    m_message->setVisible(model.message().has_value());
    m_message->setText(model.message().value_or(QString()));
    m_message->setAccessibleName(model.message().value_or(QString()));
    if (!user)
        return;
    m_tabs->setSelection(QVariant::fromValue(int(model.activityKind())));
    refreshIdentity();
    refreshAccess();
    refreshActivity();
}

// Needs a selected user, which `refresh` has made sure of. The key joins the rows' values with a
// line break after each: values `Ana` and `7` give two lines, and a change in either rebuilds the
// whole grid.
void AdminUserDirectoryDetailView::refreshIdentity()
{
    const AdminUserDirectoryRow& user = *m_screen.model().selectedUser();
    const QList<AdminUserDirectoryCopy::LabelledValue> rows =
        AdminUserDirectoryCopy::identityRows(user);
    QString key;
    for (const auto& row : rows)
        key += row.value + u'\n';
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int line = 0;
    for (const auto& row : rows) {
        auto* label = forumText(row.label, TextStyle::callout, SystemColor::secondaryLabel(),
                                QFont::DemiBold);
        label->setWordWrap(false);
        grid->addWidget(label, line, 0, Qt::AlignTop | Qt::AlignLeft);
        grid->addWidget(AdminText::selectable(row.value, textFont(TextStyle::callout),
                                              row.label + QStringLiteral(": ") + row.value),
                        line, 1);
        ++line;
    }
    // Spare width goes to the values, so the labels stay as narrow as their text, which does not
    // wrap.
    grid->setColumnStretch(1, 1);
    rebuild(m_identity, holderOf(m_identity), box, m_identityKey, key);
}

// The key holds all states that select a different control. Without a loaded access it is
// `none/idle`; a type of value 1 at version 7 gives `1/7/idle`, and a pending change puts its
// idempotency key before the last part. A new version or a new request thus redraws the buttons
// even if the type is the same.
void AdminUserDirectoryDetailView::refreshAccess()
{
    const AdminUserDirectoryModel& model = m_screen.model();
    QString key = QStringLiteral("none");
    if (const auto& access = model.developerAccess())
        key = QString::number(int(access->type)) + u'/' + QString::number(access->accessVersion);
    if (const auto& pending = m_screen.pendingChange())
        key += u'/' + pending->idempotencyKey.toString();
    key += model.isChangingAccess() ? u"/busy" : u"/idle";
    rebuild(m_access, holderOf(m_access), accessControl(), m_accessKey, key);
}

// Builds one of four contents: progress while the access is not loaded, a note for an owner, the
// button that requests a change, or the question with its two answers once a change is pending. It
// is built on every refresh, and `rebuild` discards it when nothing changed.
QWidget* AdminUserDirectoryDetailView::accessControl()
{
    const AdminUserDirectoryModel& model = m_screen.model();
    const auto& access = model.developerAccess();
    if (!access)
        return progress(QStringLiteral("Conferindo acesso no servidor…"), 0);
    const bool isBusy = model.isChangingAccess();
    QVBoxLayout* stack = nullptr;
    QWidget* box = column(10, &stack);
    stack->addWidget(
        forumText(QStringLiteral("Tipo atual: ") + AdminUserDirectoryCopy::userType(access->type),
                  TextStyle::body));
    const auto note = [](const QString& text) {
        return forumText(text, TextStyle::callout, SystemColor::secondaryLabel());
    };
    // Returns before any button is made, so an owner's access cannot be changed from here.
    if (access->type == ForumUserType::owner) {
        stack->addWidget(note(QStringLiteral(
            "O dono é definido pela identidade verificada no servidor. Este controle não concede nem remove essa função.")));
        return box;
    }
    const auto& pending = m_screen.pendingChange();
    // The first of two steps. The click only asks the screen for a change; once `pendingChange`
    // holds one, the access key differs and the next refresh draws the confirmation in place of
    // this button.
    if (!pending) {
        stack->addWidget(note(QStringLiteral(
            "Desenvolvedores autorizados podem ler relatos de bug privados. As permissões de dono permanecem exclusivas.")));
        stack->addWidget(button(AdminPendingDeveloperChange::requestTitle(*access),
                                AppActionButtonVariant::secondary, isBusy,
                                [this] { m_screen.requestChange(); }),
                         0, Qt::AlignLeft);
        return box;
    }
    stack->addWidget(forumText(pending->question(model.selectedUser()->displayName),
                               TextStyle::body, SystemColor::primaryLabel(), QFont::DemiBold));
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("Cancelar"), AppActionButtonVariant::secondary, isBusy,
                          [this] { m_screen.cancelChange(); }),
                   0, Qt::AlignVCenter);
    // Granting access is drawn as the primary action and removing it as a destructive one. The
    // returned value is dropped because the outcome is read from the model on a later refresh.
    row->addWidget(button(pending->confirmTitle(),
                          pending->enabled ? AppActionButtonVariant::primary
                                           : AppActionButtonVariant::destructive,
                          isBusy, [this] { (void)m_screen.confirmChange(); }),
                   0, Qt::AlignVCenter);
    row->addStretch();
    stack->addLayout(row);
    return box;
}

// The key joins phase, failure text, kind, cursor, status and record ids. Phase 2, kind 0, no
// failure, cursor or status, and records `a` and `b` give `2//0//-/a/b`. The dash tells an absent
// status from an empty one. Records enter by id alone, so their other fields count as fixed for a
// given id.
void AdminUserDirectoryDetailView::refreshActivity()
{
    const AdminUserDirectoryModel& model = m_screen.model();
    QString key = QString::number(int(model.activityPhase().kind)) + u'/' +
                  model.activityPhase().failureText + u'/' +
                  QString::number(int(model.activityKind())) + u'/' +
                  model.activityCursor().value_or(QString()) + u'/' +
                  model.activityStatus().value_or(QStringLiteral("-"));
    for (const AdminUserActivityItem& item : model.activity())
        key += u'/' + item.id;
    rebuild(m_activity, static_cast<QVBoxLayout*>(m_activity->layout()), activityContent(),
            m_activityKey, key);
}

// Turns the activity phase into one widget, which the caller then owns. It reads only the model,
// so the same state gives the same content, as the key comparison requires.
QWidget* AdminUserDirectoryDetailView::activityContent()
{
    const AdminUserDirectoryModel& model = m_screen.model();
    const AdminUserDirectoryPhase& phase = model.activityPhase();
    switch (phase.kind) {
    // A list not yet asked for looks the same as one on its way, so the area does not flash empty
    // before loading starts.
    case Kind::idle:
    case Kind::loading:
        return progress(QStringLiteral("Carregando registros…"), 120);
    case Kind::loaded: {
        QVBoxLayout* stack = nullptr;
        QWidget* list = column(12, &stack);
        for (const AdminUserActivityItem& item : model.activity())
            stack->addWidget(new AdminUserActivityCardView(
                AdminUserActivityCard::make(item, model.activityKind()), [this](const QUuid& post) {
                    // The dialog closes first: it is modal to its window and would otherwise block
                    // the place where the post appears.
                    reject();
                    m_openForumPost(post);
                }));
        // A cursor means that there are further records. The button passes `true` to continue the
        // list, whereas the retry after a failure passes `false`. Without a cursor no button is
        // drawn.
        if (model.activityCursor())
            stack->addWidget(
                new AppActionButton(QStringLiteral("Carregar mais registros"), {},
                                    [this] { (void)m_screen.model().loadActivity(true); }),
                0, Qt::AlignLeft);
        return list;
    }
    case Kind::empty: {
        auto* text = forumText(
            AdminUserActivityCard::emptyText(model.activityKind(), model.activityStatus()),
            TextStyle::body, SystemColor::secondaryLabel());
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        text->setMinimumHeight(120);
        return text;
    }
    // Offers no retry, unlike the failure below.
    case Kind::forbidden:
        return forumText(QStringLiteral("Sua sessão não pode acessar estes registros."),
                         TextStyle::body, SystemColor::secondaryLabel());
    case Kind::failure: {
        QVBoxLayout* stack = nullptr;
        QWidget* box = column(8, &stack);
        stack->addWidget(
            forumText(phase.failureText, TextStyle::body, SystemColor::secondaryLabel()));
        stack->addWidget(
            new AppActionButton(QStringLiteral("Tentar novamente"), {},
                                [this] { (void)m_screen.model().loadActivity(false); }),
            0, Qt::AlignLeft);
        return box;
    }
    }
    // Gives a kind outside the cases above an empty widget instead of a null pointer, which
    // `rebuild` would dereference when it looks for a child to focus.
    return new QWidget;
}
