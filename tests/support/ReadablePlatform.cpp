/*
 * Replaces the running application's platform integration with a wrapper that answers for
 * accessibility itself and hands the other calls it overrides to the original. Once the wrapper is
 * in place and accessibility is active, events posted by widgets reach the `ScreenReaderBridge` it
 * holds. The swap goes through Qt's private static pointer, so it affects the whole process and
 * lasts until the application deletes its integration. A platform with a bridge of its own is left
 * as it is.
 */
#include "ReadablePlatform.h"
#include "ScreenReaderBridge.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <memory>
#include <qpa/qplatformintegration.h>
#include <typeinfo>

namespace TestSupport {

namespace {

// Every question goes to the platform's integration but the one for accessibility.
class ReadablePlatform final : public QPlatformIntegration {
public:
    // Takes ownership of `platform`. Constructing the reader also installs its message handler and
    // makes it the one that `isReading()` reports.
    ReadablePlatform(QPlatformIntegration* platform, ScreenReaderReport report)
        : m_platform(platform), m_reader(std::move(report))
    {
    }

    QPlatformAccessibility* accessibility() const override { return &m_reader; }

    // A virtual function that is not overridden here falls back to the base class's default, not
    // to the wrapped platform, and the compiler says nothing unless it is pure. Keep this in mind
    // when Qt adds one.
    bool hasCapability(Capability cap) const override { return m_platform->hasCapability(cap); }
    QPlatformPixmap* createPlatformPixmap(QPlatformPixmap::PixelType type) const override
    {
        return m_platform->createPlatformPixmap(type);
    }
    QPlatformWindow* createPlatformWindow(QWindow* window) const override
    {
        return m_platform->createPlatformWindow(window);
    }
    QPlatformWindow* createForeignWindow(QWindow* window, WId id) const override
    {
        return m_platform->createForeignWindow(window, id);
    }
    QPlatformBackingStore* createPlatformBackingStore(QWindow* window) const override
    {
        return m_platform->createPlatformBackingStore(window);
    }
#ifndef QT_NO_OPENGL
    // The guards here and below follow those in Qt's own header: with the feature off, the base
    // has no such function and `override` would not compile.
    QPlatformOpenGLContext* createPlatformOpenGLContext(QOpenGLContext* context) const override
    {
        return m_platform->createPlatformOpenGLContext(context);
    }
    QOpenGLContext::OpenGLModuleType openGLModuleType() override
    {
        return m_platform->openGLModuleType();
    }
#endif
    QPlatformSharedGraphicsCache* createPlatformSharedGraphicsCache(const char* id) const override
    {
        return m_platform->createPlatformSharedGraphicsCache(id);
    }
    QPaintEngine* createImagePaintEngine(QPaintDevice* device) const override
    {
        return m_platform->createImagePaintEngine(device);
    }
    QAbstractEventDispatcher* createEventDispatcher() const override
    {
        return m_platform->createEventDispatcher();
    }
    // Qt calls this while the application is being constructed, so by the time of the swap the
    // wrapped platform has already had its call.
    void initialize() override
    {
        m_platform->initialize();
    }
    // At shutdown the application calls this on the integration it holds, now the wrapper, and
    // then deletes it. Passing it on lets the platform clean up before `m_platform` deletes it.
    void destroy() override
    {
        m_platform->destroy();
    }
    QPlatformFontDatabase* fontDatabase() const override
    {
        return m_platform->fontDatabase();
    }
#ifndef QT_NO_CLIPBOARD
    QPlatformClipboard* clipboard() const override
    {
        return m_platform->clipboard();
    }
#endif
#if QT_CONFIG(draganddrop)
    QPlatformDrag* drag() const override
    {
        return m_platform->drag();
    }
#endif
    QPlatformInputContext* inputContext() const override
    {
        return m_platform->inputContext();
    }
    QPlatformNativeInterface* nativeInterface() const override
    {
        return m_platform->nativeInterface();
    }
    QPlatformServices* services() const override
    {
        return m_platform->services();
    }
    QVariant styleHint(StyleHint hint) const override
    {
        return m_platform->styleHint(hint);
    }
    Qt::WindowState defaultWindowState(Qt::WindowFlags flags) const override
    {
        return m_platform->defaultWindowState(flags);
    }
    Qt::KeyboardModifiers queryKeyboardModifiers() const override
    {
        return m_platform->queryKeyboardModifiers();
    }
    QList<int> possibleKeys(const QKeyEvent* event) const override
    {
        return m_platform->possibleKeys(event);
    }
    QStringList themeNames() const override
    {
        return m_platform->themeNames();
    }
    QPlatformTheme* createPlatformTheme(const QString& name) const override
    {
        return m_platform->createPlatformTheme(name);
    }
    QPlatformOffscreenSurface* createPlatformOffscreenSurface(QOffscreenSurface* s) const override
    {
        return m_platform->createPlatformOffscreenSurface(s);
    }
#ifndef QT_NO_SESSIONMANAGER
    QPlatformSessionManager* createPlatformSessionManager(const QString& id,
                                                          const QString& key) const override
    {
        return m_platform->createPlatformSessionManager(id, key);
    }
#endif
    void sync() override
    {
        m_platform->sync();
    }
    void setApplicationIcon(const QIcon& icon) const override
    {
        m_platform->setApplicationIcon(icon);
    }
    void beep() const override
    {
        m_platform->beep();
    }
    void quit() const override
    {
        m_platform->quit();
    }
#if QT_CONFIG(vulkan)
    QPlatformVulkanInstance* createPlatformVulkanInstance(QVulkanInstance* instance) const override
    {
        return m_platform->createPlatformVulkanInstance(instance);
    }
#endif

private:
    // Declared before the reader and therefore destroyed after it: the reader restores the
    // previous message handler while the platform still exists.
    std::unique_ptr<QPlatformIntegration> m_platform;
    // Mutable because `accessibility()` is const in Qt's interface yet returns a pointer through
    // which the reader is changed.
    mutable ScreenReaderBridge m_reader;
};

} // namespace

// Calling it again is harmless: the second call finds a `ScreenReaderBridge` already there, wraps
// nothing and drops its `report`, so the first caller's stays in use.
bool readAsAScreenReader(ScreenReaderReport report)
{
    // A reference to the static pointer itself, so that the assignment below changes what the
    // application uses.
    QPlatformIntegration*& platform = QGuiApplicationPrivate::platform_integration;
    // Qt's own base class, where a platform has no bridge, answers for it and forwards nothing.
    const QPlatformAccessibility* own = platform->accessibility();
    // `typeid` of the object gives its dynamic type, so this matches the plain base class but no
    // class derived from it. A null answer counts as no bridge too.
    if (!own || typeid(*own) == typeid(QPlatformAccessibility)) {
        // The application deletes the integration it holds, and this one the platform's.
        platform = new ReadablePlatform(platform, std::move(report));
        // `platform` now names the wrapper, so this activates the new reader. Qt drops
        // accessibility updates while accessibility is inactive, and the reader would see no
        // events.
        platform->accessibility()->setActive(true);
    }
    // Both parts are needed: on a platform with its own bridge accessibility may be active, but
    // `isReading()` is false and so is the result.
    return QAccessible::isActive() && ScreenReaderBridge::isReading();
}

// An unset variable or one that is not a number counts as 0, as does "0" itself: the result is
// then false and nothing is installed. With "1" the call goes through.
bool readAsAScreenReaderWhereAccessibilityIsOn(ScreenReaderReport report)
{
    return qEnvironmentVariableIntValue("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != 0 &&
           readAsAScreenReader(std::move(report));
}

// Gives 0 while no reader is installed, and counts from 0 again for a new one, since the count
// belongs to the bridge.
qsizetype screenReaderEventsRead()
{
    return ScreenReaderBridge::eventsRead();
}

} // namespace TestSupport
