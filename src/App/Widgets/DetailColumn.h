// The detail column of a window: the detail that the provider of the selected kind makes, or
// the placeholder that names the item when no provider makes one. Every other provider drops
// what it showed, so one detail lives at a time.
#pragma once

#include <QWidget>

class PlaceholderPage;
class ScreenHost;
class ScreenRegistry;

class DetailColumn final : public QWidget {
    Q_OBJECT
public:
    DetailColumn(const ScreenRegistry& screens, const ScreenHost& host,
                 PlaceholderPage* placeholder, QWidget* parent = nullptr);

    // Shows the detail of the host's selection, or the placeholder.
    void refresh();

private:
    void refreshOnce();

    const ScreenRegistry& m_screens;
    const ScreenHost& m_host;
    PlaceholderPage* m_placeholder;
    // A detail that goes away may report a failed save, which refreshes the window again.
    bool m_refreshing = false;
    bool m_refreshAgain = false;
};
