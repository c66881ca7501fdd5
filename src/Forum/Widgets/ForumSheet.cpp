#include "Forum/Widgets/ForumSheet.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QShortcut>

ForumSheet::ForumSheet(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setAccessibleName(title);
    setWindowModality(Qt::WindowModal);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            if (m_main && m_main->isEnabled() && m_main->isVisible())
                m_main->click();
        });
}

void ForumSheet::setMainButton(QAbstractButton* button)
{
    m_main = button;
}

void ForumSheet::closeEvent(QCloseEvent* event)
{
    if (m_isBusy)
        return event->ignore();
    QDialog::closeEvent(event);
}
