/*
 * Gives the forum's dialogs their buttons, Return key and closing rules. A derived sheet calls
 * addButtons first, since that sets the main button refreshMain works on, then keeps it current
 * through refreshMain and passes its work to closeWhenDone.
 */
#include "Forum/Widgets/ForumSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QShortcut>

using namespace DesignSystem;

ForumSheet::ForumSheet(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setAccessibleName(title);
    setWindowModality(Qt::WindowModal);
    // Qt reports the main Return key and the keypad's Enter as different keys, so each gets a
    // shortcut. Before addButtons has run, both do nothing.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            if (m_main && m_main->isEnabled() && m_main->isVisible())
                m_main->click();
        });
}

AppActionButton* ForumSheet::addButtons(QBoxLayout* column, const QString& mainTitle,
                                        std::function<void()> action, const QString& cancelTitle)
{
    auto* row = new QHBoxLayout;
    if (!cancelTitle.isEmpty())
        row->addWidget(new AppActionButton(cancelTitle, {}, [this] { reject(); }));
    row->addStretch();
    m_main = new AppActionButton(mainTitle, {.variant = AppActionButtonVariant::primary},
                                 std::move(action));
    row->addWidget(m_main);
    column->addLayout(row);
    return m_main;
}

void ForumSheet::refreshMain(const std::optional<QString>& disabledReason, bool busy)
{
    m_main->setAvailability(!disabledReason, std::nullopt, disabledReason);
    m_isBusy = busy;
}

void ForumSheet::closeWhenDone(QFuture<bool> work, std::function<void(bool)> finished)
{
    // With the sheet as context, the continuation runs in its thread and is dropped if the sheet
    // is destroyed first. On false the sheet stays open.
    work.then(this, [this, finished = std::move(finished)](bool succeeded) {
        finished(succeeded);
        if (succeeded)
            accept();
    });
}

void ForumSheet::fitHeightToWidth()
{
    // Measured once, from the current width: the layout must be filled and the width set before
    // the call.
    setMinimumHeight(layout()->totalHeightForWidth(width()));
}

void ForumSheet::closeEvent(QCloseEvent* event)
{
    if (m_isBusy)
        return event->ignore();
    QDialog::closeEvent(event);
}
