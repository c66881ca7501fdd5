/*
 * Runs the sign-out, at once or after a confirmation. The session's provisional name decides:
 * without one the sign-out is called directly, with one a window-modal warning opens and request()
 * returns before the answer. Both paths share one lambda, so `started` comes before the session
 * call in each.
 */
#include "Settings/Widgets/Account/AccountSignOut.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionTexts.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace AccountSignOut {

void request(QWidget* parent, AccountSession& session, const std::function<void()>& started)
{
    // `started` is copied because the box can answer after request() has returned; `session` is
    // held by reference and must outlive the box.
    const auto signOut = [&session, started] {
        if (started)
            started();
        (void)session.signOutOrForgetIdentity();
    };
    const std::optional<QString> name = session.provisionalDisplayName();
    if (!name) {
        signOut();
        return;
    }
    const AccountSessionTexts::SignOutWarning warning =
        AccountSessionTexts::provisionalSignOutWarning(
            session.phase().kind() == AccountSessionPhase::Kind::signedIn, *name);
    auto* confirm = new QMessageBox(QMessageBox::Warning, warning.title, warning.message,
                                    QMessageBox::NoButton, parent);
    QPushButton* proceed = confirm->addButton(warning.confirm, QMessageBox::DestructiveRole);
    QPushButton* cancel = confirm->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Cancel is both the default and the Escape answer, so signing out takes a deliberate choice.
    confirm->setDefaultButton(cancel);
    confirm->setEscapeButton(cancel);
    confirm->setAttribute(Qt::WA_DeleteOnClose);
    confirm->setWindowModality(Qt::WindowModal);
    QObject::connect(confirm, &QMessageBox::buttonClicked, confirm,
                     [proceed, signOut](QAbstractButton* chosen) {
                         if (chosen == proceed)
                             signOut();
                     });
    confirm->open();
}

} // namespace AccountSignOut
