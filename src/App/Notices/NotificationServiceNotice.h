// Keeps the desktop's notifications in the window's bell: each one the desktop showed, and each
// one it could not show, with a notice once a run that no notification service answered.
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

    // A notification with this title and body was shown on the desktop.
    void delivered(const QString& title, const QString& body);
    // A notification with this title and body could not be shown.
    void deliveryFailed(const QString& title, const QString& body);

private:
    Store::ModelContext& m_context;
    bool m_told = false;
};
