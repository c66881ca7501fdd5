/*
 * Builds the updates entry from two cards that share one update service. The first shows the
 * installed version and starts a check; the second presents an available release and starts its
 * download. Clicks only call the service, and its changed signal makes both cards read its state
 * again. The release card is built in two steps: its constructor makes the rows, then withHeader()
 * adds the heading and footer and refreshes it once more.
 */
#include "Settings/Widgets/UpdateSettingsSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/UpdateSectionPresentation.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace DesignSystem;
using Presentation = UpdateSectionPresentation::Line;

namespace {

const QString checkRunningReason = QStringLiteral("A busca já está em andamento");

QProgressBar* spinner()
{
    auto* busy = new QProgressBar;
    // Minimum and maximum both at 0 put a QProgressBar into its busy mode, which shows movement
    // instead of a percentage.
    busy->setRange(0, 0);
    busy->setFixedSize(48, 6);
    busy->setTextVisible(false);
    busy->setAccessibleName(QStringLiteral("Em andamento"));
    return busy;
}

// A status line, its colour resolved at each drawing so it follows the appearance.
TintedLabel* statusLabel(const QString& name)
{
    auto* label =
        new TintedLabel(QString(), textFont(TextStyle::body), SystemColor::secondaryLabel());
    // Status texts vary in length, so the label wraps instead of widening the card.
    label->setWordWrap(true);
    label->setObjectName(name);
    return label;
}

// Without a line the label is hidden and its old text stays in place unseen. With one, success and
// danger get their own colours and every other tone gets the secondary colour.
void showLine(TintedLabel* label, const std::optional<Presentation>& line)
{
    label->setVisible(line.has_value());
    if (!line)
        return;
    label->setText(line->text);
    label->setColor(
        line->tone == UpdateSectionPresentation::Tone::success  ? SemanticColor::success()
        : line->tone == UpdateSectionPresentation::Tone::danger ? SemanticColor::danger()
                                                                : SystemColor::secondaryLabel());
}

// Stays visible whether or not a release is available, so a check can be started by hand from
// here.
class InstalledSection final : public SettingsFormSection {
public:
    InstalledSection(SettingsPageModel& page, AppUpdateService& service)
        : SettingsFormSection(
              page, QStringLiteral("Este computador"),
              QStringLiteral(
                  "O Orv-Velmo também confere sozinho uma vez por dia e sempre que conversa com o servidor, por exemplo ao abrir o Fórum. Quando houver versão nova, ela aparece aqui e nas notificações.")),
          m_service(service)
    {
        // The label is kept only in a local variable because its text is set once: the version of
        // the running program does not change while the page is open.
        QLabel* version = nullptr;
        addValueRow(QStringLiteral("Versão instalada"), &version);
        version->setText(UpdateSectionPresentation::installedVersionText(AppVersion::current()));
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        m_status = statusLabel(QStringLiteral("updateStatus"));
        m_busy = spinner();
        m_check = new AppActionButton(QStringLiteral("Procurar atualizações"), {},
                                      [this] { m_service.checkForUpdates(); });
        row->addWidget(m_status, 1);
        row->addStretch(0);
        row->addWidget(m_busy);
        row->addWidget(m_check);
        addRowLayout(row);
        // With this section as the connection's context, Qt drops the connection when the section
        // is destroyed, so the lambda cannot run on a deleted object.
        connect(&m_service, &AppUpdateService::changed, this, [this] { refresh(); });
        refresh();
    }

protected:
    void refresh() override
    {
        // One flag drives both the spinner and the button, so the button is unavailable for as
        // long as the spinner shows and a second click cannot start another check.
        const bool checking =
            m_service.checkState().kind == AppUpdateService::CheckState::Kind::checking;
        showLine(m_status, UpdateSectionPresentation::statusLine(m_service));
        m_busy->setVisible(checking);
        m_check->setAvailability(!checking, std::nullopt, checkRunningReason);
    }

private:
    AppUpdateService& m_service;
    TintedLabel* m_status;
    QProgressBar* m_busy;
    AppActionButton* m_check;
};

// Presents the release the service knows. The section must be passed to withHeader() after
// construction; until then m_wrapper and m_footer are null, and refresh() tests both for that
// reason.
class ReleaseSection final : public SettingsFormSection {
public:
    ReleaseSection(SettingsPageModel& page, AppUpdateService& service)
        : SettingsFormSection(page), m_service(service)
    {
        addValueRow(QStringLiteral("Nova versão"), &m_version);
        m_publishedTitle = addValueRow(QStringLiteral("Publicada em"), &m_published);
        auto* notes = new QVBoxLayout;
        notes->setSpacing(6);
        auto* heading = new QLabel(QStringLiteral("O que muda"));
        heading->setFont(textFont(TextStyle::callout, QFont::DemiBold));
        notes->addWidget(heading);
        m_notes = new QTextBrowser;
        m_notes->setFont(textFont(TextStyle::callout));
        m_notes->setMinimumHeight(80);
        m_notes->setMaximumHeight(240);
        m_notes->setAccessibleName(QStringLiteral("O que muda"));
        notes->addWidget(m_notes);
        addRowLayout(notes);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        m_download = statusLabel(QStringLiteral("downloadStatus"));
        m_busy = spinner();
        m_update = new AppActionButton(QStringLiteral("Atualizar"),
                                       {.variant = AppActionButtonVariant::primary},
                                       [this] { m_service.downloadAndOpenInstaller(); });
        row->addWidget(m_download, 1);
        row->addStretch(0);
        row->addWidget(m_busy);
        row->addWidget(m_update);
        addRowLayout(row);
        connect(&m_service, &AppUpdateService::changed, this, [this] { refresh(); });
        // This first refresh fills the rows if a release is already known. It cannot reach the
        // footer or the wrapper, which do not exist yet.
        refresh();
    }

    // The header carries a symbol, so the section draws its own.
    static QWidget* withHeader(ReleaseSection* section)
    {
        auto* wrapper = new QWidget;
        auto* layout = new QVBoxLayout(wrapper);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        auto* header = new QHBoxLayout;
        header->setSpacing(6);
        header->addWidget(
            new SymbolLabel(QStringLiteral("arrow.down.circle"), SystemColor::primaryLabel(), 15));
        auto* title = new QLabel(QStringLiteral("Atualização disponível"));
        title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
        header->addWidget(title);
        header->addStretch(1);
        layout->addLayout(header);
        layout->addWidget(section);
        section->m_footer = new QLabel;
        section->m_footer->setWordWrap(true);
        section->m_footer->setFont(textFont(TextStyle::footnote));
        section->m_footer->setForegroundRole(QPalette::PlaceholderText);
        section->m_footer->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(section->m_footer);
        // Both pointers must be set before the refresh() that follows. It is the first call able
        // to set the footer's text and the wrapper's visibility; without it they would wait for
        // the next change in the service.
        section->m_wrapper = wrapper;
        section->refresh();
        return wrapper;
    }

protected:
    void refresh() override
    {
        const std::optional<AppReleaseInfo>& release = m_service.availableRelease();
        // The wrapper is hidden rather than this section alone, so the heading and the footer
        // disappear together with the card.
        if (m_wrapper)
            m_wrapper->setVisible(release.has_value());
        // Everything below dereferences the release, so it must not run without one. The rows keep
        // their previous texts, out of sight with the wrapper.
        if (!release)
            return;
        m_version->setText(release->displayVersion());
        // The parent of the title label is the whole row, so a release without a publication date
        // shows neither the title nor an empty value.
        setRowVisible(m_publishedTitle->parentWidget(), release->publishedAt.has_value());
        if (release->publishedAt)
            m_published->setText(UpdateSectionPresentation::publishedText(*release->publishedAt));
        if (release->releaseNotes.isEmpty()) {
            m_notes->setHtml(
                QStringLiteral("<span style=\"color:%1\">%2</span>")
                    .arg(SystemColor::secondaryLabel().resolve(this).name(),
                         QStringLiteral("As notas desta versão ainda não foram publicadas.")));
        } else {
            // Set as plain text, the notes appear exactly as written: a tag such as <b> shows as
            // characters and is not interpreted. Only the placeholder above, built here, uses
            // HTML.
            m_notes->setPlainText(release->releaseNotes);
        }
        const AppUpdateService::DownloadState& state = m_service.downloadState();
        showLine(m_download, UpdateSectionPresentation::downloadStatus(state));
        m_busy->setVisible(state.kind == AppUpdateService::DownloadState::Kind::downloading);
        // The optional reason answers two questions at once: no reason means the button is
        // available, and a reason both disables it and explains why.
        const std::optional<QString> reason =
            UpdateSectionPresentation::downloadDisabledReason(*release, state);
        m_update->setAvailability(!reason, std::nullopt, reason);
        if (m_footer)
            m_footer->setText(UpdateSectionPresentation::releaseFooter(*release));
    }

private:
    // Held by reference, so the service must outlive the card.
    AppUpdateService& m_service;
    QLabel* m_version = nullptr;
    QLabel* m_publishedTitle = nullptr;
    QLabel* m_published = nullptr;
    QTextBrowser* m_notes;
    TintedLabel* m_download;
    QProgressBar* m_busy;
    AppActionButton* m_update;
    QLabel* m_footer = nullptr;
    QWidget* m_wrapper = nullptr;
};

} // namespace

namespace UpdateSettingsSection {

void addTo(SettingsSectionRegistry& registry, AppUpdateService& service)
{
    registry.add(SettingsSection::updates, SettingsSectionOrder::updates,
                 [&service](SettingsPageModel& page) {
                     // The factory returns a single widget, so both cards are stacked in one
                     // container. While the release wrapper is hidden the layout gives it no
                     // space, and the installed card stands alone.
                     auto* both = new QWidget;
                     auto* layout = new QVBoxLayout(both);
                     layout->setContentsMargins(0, 0, 0, 0);
                     layout->setSpacing(22);
                     layout->addWidget(new InstalledSection(page, service));
                     layout->addWidget(
                         ReleaseSection::withHeader(new ReleaseSection(page, service)));
                     return both;
                 });
}

} // namespace UpdateSettingsSection
