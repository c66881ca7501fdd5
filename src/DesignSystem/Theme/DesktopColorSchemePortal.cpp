#include "DesignSystem/Theme/DesktopColorSchemePortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace DesignSystem {

static const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
static const QString colorSchemeKey = QStringLiteral("color-scheme");

DesktopColorSchemePortal::DesktopColorSchemePortal(QDBusConnection bus, QString service,
                                                   QObject* parent)
    : SystemAppearanceSource(parent), m_bus(std::move(bus)), m_service(std::move(service))
{
}

void DesktopColorSchemePortal::start()
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(m_service, QString::fromLatin1(portalPath),
                  QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QDBusMessage)));
    readCurrent(QStringLiteral("ReadOne"));
}

// ReadOne is the current call; portals older than version 2 only know Read.
void DesktopColorSchemePortal::readCurrent(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, QString::fromLatin1(portalPath), QString::fromLatin1(settingsInterface), method);
    call << appearanceNamespace << colorSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (reply.isError()) {
                    if (method == QLatin1String("ReadOne") &&
                        reply.error().type() == QDBusError::UnknownMethod)
                        readCurrent(QStringLiteral("Read"));
                    return;
                }
                update(schemeFromPortalValue(reply.value().variant()));
            });
}

void DesktopColorSchemePortal::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3)
        return;
    if (arguments[0].toString() == appearanceNamespace && arguments[1].toString() == colorSchemeKey)
        update(schemeFromPortalValue(arguments[2]));
}

std::optional<ColorScheme> DesktopColorSchemePortal::schemeFromPortalValue(const QVariant& value)
{
    // Read wraps the value in one more variant than ReadOne does.
    if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        return schemeFromPortalValue(value.value<QDBusVariant>().variant());
    bool ok = false;
    const uint code = value.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    if (code == 1)
        return ColorScheme::dark;
    if (code == 2)
        return ColorScheme::light;
    return std::nullopt;
}

void DesktopColorSchemePortal::update(std::optional<ColorScheme> scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit preferredSchemeChanged();
}

} // namespace DesignSystem
