// One installed dataset on the sources page: its friendly name, what it offers, its licence in
// plain words, links to the source and the licence (disabled while the process is isolated)
// and, collapsed, its technical details: attribution, version, adaptation, id and digest.
#pragma once

#include "Bible/Widgets/Components/BiblePanel.h"
#include "BibleKit/Domain/BibleSourceInfo.h"

#include <functional>

class BibleDisclosure;
class BibleSidebarButton;

class BibleSourceCard : public BiblePanel {
    Q_OBJECT
public:
    using URLOpener = std::function<void(const QUrl&)>;

    // Without an opener, links open in the default browser.
    BibleSourceCard(const BibleKit::BibleSourceInfo& source, bool linksIsolated,
                    URLOpener openURL = {}, QWidget* parent = nullptr);

    BibleSidebarButton* sourceLink() const { return m_sourceLink; }
    BibleSidebarButton* licenseLink() const { return m_licenseLink; }
    BibleDisclosure* details() const { return m_details; }

private:
    BibleSidebarButton* makeLink(const QString& title, const QString& systemImage,
                                 const QString& hint, const QUrl& url);
    QWidget* makeDetails(const BibleKit::BibleSourceInfo& source);

    bool m_linksIsolated;
    URLOpener m_openURL;
    BibleSidebarButton* m_sourceLink;
    BibleSidebarButton* m_licenseLink;
    BibleDisclosure* m_details;
};
