/*
 * Hides a leaving detail, queues its deletion and tracks it by QPointer, so the destructor deletes
 * only those the event loop has not.
 */
#include "Screens/Widgets/LeavingDetails.h"

#include <QWidget>

LeavingDetails::~LeavingDetails()
{
    for (const QPointer<QObject>& leaving : std::as_const(m_leaving))
        delete leaving.data();
}

void LeavingDetails::dropLater(QObject* leaving)
{
    if (!leaving)
        return;
    m_leaving.removeAll(nullptr);
    m_leaving.append(leaving);
    if (auto* widget = qobject_cast<QWidget*>(leaving))
        widget->hide();
    leaving->deleteLater();
}
