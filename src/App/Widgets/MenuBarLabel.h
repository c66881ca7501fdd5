// The status-bar item's label: today's tracked time, the tracking state and the mode, read
// from the store (today's segments only) and ticking once a second on the clock that keeps counting
// through sleep, so an open segment's time advances and the state follows the settings record at
// once. A tray icon is too small for the time, so the icon carries the state's colour and the mode
// symbol, and the time goes to the tooltip.
#pragma once

#include "App/MenuBar/MenuBarLabelContent.h"

#include <QIcon>
#include <QList>
#include <QObject>

class ActivitySegment;
class AppSettings;
class ContinuousClockTimer;
namespace Store {
class ModelContext;
}

class MenuBarLabel : public QObject {
    Q_OBJECT
public:
    explicit MenuBarLabel(Store::ModelContext& modelContext, QObject* parent = nullptr);

    const MenuBarLabelContent& content() const { return m_content; }
    QIcon icon() const { return m_icon; }
    // "01:02:05 · Rastreamento ativado, modo rastrear".
    QString toolTip() const;
    QString accessibleValue() const { return m_content.accessibilityValue; }

    // The glyph of the tray icon for that content, drawn `size` pixels square.
    static QPixmap iconPixmap(const MenuBarLabelContent& content, int size);

signals:
    // The content changed: the time, the state or the mode.
    void changed();

private:
    void reload();
    void recompute();
    void tick();

    Store::ModelContext& m_modelContext;
    ContinuousClockTimer* m_clock;
    // The records are read again after each save and when the day turns; a tick otherwise
    // only moves the clock on.
    QList<ActivitySegment*> m_segments;
    qint64 m_segmentsDayStartMs = 0;
    AppSettings* m_settings = nullptr;
    MenuBarLabelContent m_content;
    QIcon m_icon;
};
