// Watches a page: a click on its free space (one that reaches the page itself) closes the
// window's detail column.
#pragma once

#include <QObject>

class ScreenHost;

class FreeSpaceClicks final : public QObject {
public:
    // Installs itself on `page`, which owns it.
    static void watch(QObject* page, ScreenHost& host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FreeSpaceClicks(ScreenHost& host, QObject* parent) : QObject(parent), m_host(host) {}

    ScreenHost& m_host;
};
