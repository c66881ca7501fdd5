// What the desktop's accessibility bridge and a screen reader ask of a window, in process: for
// every event a widget posts, the object it names and, for an item's event, the item (the row a
// list's selection or focus names) are read as a reader reads them: role, name, description,
// state, value, text with its caret and selection, a table's counts and a cell's place, the
// children of a container that changed or took the focus, and the chain of parents up to the
// application, each of which must list its child where the child says it is. A reader meets a
// wrong answer there as a wrong announcement, a lost place or a crash; each is reported, and so is
// a warning Qt's accessibility prints (an item asked for that the view no longer has) and any
// warning printed while the reader reads.
#pragma once

#include "ReadablePlatform.h"

#include <qpa/qplatformaccessibility.h>

class QAccessibleInterface;
class QAccessibleTextInterface;

namespace TestSupport {

class ScreenReaderBridge final : public QPlatformAccessibility {
public:
    explicit ScreenReaderBridge(ScreenReaderReport report);
    ~ScreenReaderBridge() override;
    ScreenReaderBridge(const ScreenReaderBridge&) = delete;
    ScreenReaderBridge& operator=(const ScreenReaderBridge&) = delete;

    void notifyAccessibilityUpdate(QAccessibleEvent* event) override;

    // Whether a bridge of this kind reads in this process.
    static bool isReading();
    // How many events it has read.
    static qsizetype eventsRead();

private:
    void read(QAccessibleInterface* node);
    void readText(QAccessibleInterface* node, QAccessibleTextInterface* text);
    void readChildren(QAccessibleInterface* node);
    void readParents(QAccessibleInterface* node);
    void complain(const QString& problem);
    static void watchMessage(QtMsgType type, const QMessageLogContext& context,
                             const QString& message);

    ScreenReaderReport m_report;
    QtMessageHandler m_previousHandler;
    // The event being read, while it is.
    const QAccessibleEvent* m_reading = nullptr;
    qsizetype m_events = 0;
};

} // namespace TestSupport
