// Tells the user, once a run, that the desktop showed none of the app's notifications because
// no notification service answered: a notice in the window's bell, where each notification
// that could not be shown is kept too.
#pragma once

#include <QString>

namespace Store {
class ModelContext;
}

class NotificationServiceNotice {
public:
    static inline const QString title =
        QStringLiteral("Notificações da área de trabalho indisponíveis");
    static inline const QString body = QStringLiteral(
        "Nenhum serviço de notificações respondeu, então os lembretes do Orv-Velmo não aparecem na área de trabalho. Os avisos continuam neste sino.");

    explicit NotificationServiceNotice(Store::ModelContext& context) : m_context(context) {}

    // A notification with this title and body could not be shown.
    void deliveryFailed(const QString& title, const QString& body);

private:
    Store::ModelContext& m_context;
    bool m_told = false;
};
