// The Bible page's own state beside the feature model, and every decision its view draws: the
// consent gate and the start (load, then the legacy translation migration, the reading
// translation check and the seeding of the per-workspace verse selections), the retry after a
// failure, the active workspace and the other settings of the page, the pickers' lists and
// choices, the debounced verse search, the row under the pointer, the note markers of each
// verse, and the handlers that follow the model (the last verse deselected collapses the study
// sidebar; a new chapter reseeds the selections). Each part of what it shows, the model's
// included, has its own signal; a view listens to the parts it draws. Main thread only; no
// widgets.
#pragma once

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleNoteColorNames.h"
#include "Bible/Workspace/BibleStudySidebarDisclosureState.h"
#include "Bible/Workspace/BibleWorkspace.h"
#include "Bible/Workspace/BibleWorkspaceReturn.h"
#include "Bible/Workspace/BibleWorkspaceVerseSelectionState.h"

#include <QObject>

#include <functional>

class BibleCloudSyncController;
class BibleStudyNotebook;
namespace Platform {
class Clock;
class Timers;
class UserDefaults;
} // namespace Platform

class BibleWorkspacePage : public QObject {
    Q_OBJECT
public:
    using Reference = BibleKit::BibleReference;

    static inline const QString enabledTranslationsKey =
        QStringLiteral("bible.selectedTranslationIDs.v2");
    static inline const QString legacyEnabledTranslationsKey =
        QStringLiteral("bible.enabledTranslationIDs");
    static inline const QString noteColorNamesKey = QStringLiteral("bible.noteColorNames");
    static inline const QString studyLegendExpandedKey =
        QStringLiteral("bible.study.legendExpanded");
    static inline const QString studySidebarWidthKey = QStringLiteral("bible.studySidebarWidth");
    static constexpr double defaultStudySidebarWidth = 420;
    static constexpr double minimumStudySidebarWidth = 320;
    static constexpr double maximumStudySidebarWidth = 620;
    static constexpr std::chrono::milliseconds searchDebounce{280};

    // What a view may draw: the model's parts, by the model's own bits, then the page's own.
    enum class Part : quint32 {
        phase = quint32(BibleFeatureModel::Change::phase),
        translations = quint32(BibleFeatureModel::Change::translations),
        chapter = quint32(BibleFeatureModel::Change::chapter),
        selection = quint32(BibleFeatureModel::Change::selection),
        evidence = quint32(BibleFeatureModel::Change::evidence),
        wordStudy = quint32(BibleFeatureModel::Change::wordStudy),
        glosses = quint32(BibleFeatureModel::Change::glosses),
        velmo = quint32(BibleFeatureModel::Change::velmo),
        search = quint32(BibleFeatureModel::Change::search),
        operationError = quint32(BibleFeatureModel::Change::operationError),
        access = 1 << 10,
        settings = 1 << 11,
        hover = 1 << 12,
        notes = 1 << 13,
        workspaceSelection = 1 << 14,
        sections = 1 << 15,
        noteMessage = 1 << 16,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    struct Services {
        BibleFeatureModel& model;
        // The window's, kept for as long as it runs.
        BibleStudySidebarDisclosureState& studySidebarDisclosureState;
        // The person's notes and highlights; none: no verse shows markers.
        BibleStudyNotebook* notebook = nullptr;
        Platform::UserDefaults& defaults;
        Platform::Timers& timers;
        const Platform::Clock& clock;
        // The retired cloud copy's status, refreshed after each start; none: not shown.
        BibleCloudSyncController* cloudSync = nullptr;
    };

    explicit BibleWorkspacePage(Services services, QObject* parent = nullptr);

    BibleFeatureModel& model() const { return m_model; }
    // `refresh` runs after each change of any of `parts`, for as long as `receiver` lives.
    void connectParts(Parts parts, QObject* receiver, const std::function<void()>& refresh) const;
    // The person's notes; none when the page was made without them.
    BibleStudyNotebook* notebook() const { return m_notebook; }

    // The consent gate, read once when the page is made.
    bool bibleAccessAccepted() const { return m_bibleAccessAccepted; }
    // "Entrar na Bíblia": the receipt stored, then the page shows and starts; the reason when
    // it could not be stored (the screen stays).
    std::optional<QString> enter(bool enableCloudSync);
    // The consent screen's acceptance: the page shows and starts.
    void accepted();
    // The page came on screen (the start runs again) or left it (a running start is dropped, and
    // the model keeps only what the page shows again).
    void shown();
    void hidden();
    // "Tentar novamente": the loading screen at once, then the load.
    void retry();

    // Settings of the page.
    BibleWorkspace workspace() const;
    void setWorkspace(BibleWorkspace workspace);
    QString enabledTranslationsRaw() const;
    void setEnabledTranslationsRaw(const QString& raw);
    QString noteColorNamesRaw() const;
    BibleNoteColorNameMap noteColorNames() const;
    bool studyLegendExpanded() const;
    void setStudyLegendExpanded(bool expanded);
    // As stored; only the resize handle clamps it.
    double studySidebarWidth() const;
    void setStudySidebarWidth(double width);

    // The pickers of the selection bar.
    QList<BibleKit::BibleTranslation> enabledTranslations() const;
    QStringList readingLanguages() const;
    QList<BibleKit::BibleTranslation> readingTranslations() const;
    QString readingLanguage() const;
    QString bookPickerLabel(const BibleKit::BibleBook& book) const;
    // 1 to the selected book's chapter count; only 1 without a book.
    qint64 chapterCount() const;
    void chooseReadingLanguage(const QString& languageCode);
    void chooseTranslation(const QString& translationID);
    void chooseBook(const QString& bookID);
    void chooseChapter(qint64 chapter);
    void stepChapter(qint64 offset);

    // The verse search: the model searches 280 ms after the last change.
    void setSearchText(const QString& text);
    // The clear button: empty at once, searched at once and once more after the pause.
    void clearSearch();
    void openSearchResult(const BibleKit::BibleSearchResult& result);

    // The reader's rows.
    QString referenceLabel(const Reference& reference) const;
    std::optional<QString> chapterOriginalLanguageCode() const;
    bool isSelected(const Reference& reference) const;
    void toggleVerse(const Reference& reference);
    const std::optional<Reference>& hoveredReference() const { return m_hoveredReference; }
    void setHoveredReference(const std::optional<Reference>& reference);
    int noteCount(const Reference& reference) const;
    QList<BibleHighlightColor> noteColors(const Reference& reference) const;
    QString noteIndicatorAccessibilityLabel(const Reference& reference) const;
    // Counts the changes of the notes and highlights.
    quint64 notesRevision() const { return m_notesRevision; }

    // The per-workspace verse selections.
    const BibleWorkspaceVerseSelectionState& workspaceVerseSelection() const
    {
        return m_workspaceVerseSelection;
    }
    const QList<Reference>& pendingWorkspaceSelection() const
    {
        return m_pendingWorkspaceSelection;
    }
    void setWorkspaceVerseSelection(const BibleWorkspaceVerseSelectionState& state);
    void setPendingWorkspaceSelection(const QList<Reference>& references);
    // A verse chosen in the chapter's verse list: the current workspace's selection follows
    // its rule, any offer to return is dropped, and the focused verse goes to the model.
    void selectWorkspaceVerse(const Reference& reference);
    // One verse shown in the current verse workspace, its selection until then kept as the
    // way back.
    void openInWorkspace(const Reference& reference);
    const std::optional<BibleWorkspaceReturn>& workspaceReturn() const { return m_workspaceReturn; }
    void setWorkspaceReturn(const std::optional<BibleWorkspaceReturn>& value);
    const BibleStudySidebarDisclosureState& studySidebarDisclosureState() const
    {
        return m_studySidebarDisclosureState;
    }
    void setSectionExpanded(BibleStudySidebarSection section, bool expanded);
    // The outcome of the last notes action, shown as a toast.
    const std::optional<QString>& noteMessage() const { return m_noteMessage; }
    void setNoteMessage(const std::optional<QString>& message);

    void migrateLegacyTranslationSelectionIfNeeded();
    void ensureReadingTranslationIsEnabled();
    void seedWorkspaceVerseSelectionsIfNeeded();
    void activateVerseSelection(BibleWorkspace workspace);

signals:
    // The consent was accepted.
    void accessChanged();
    // A setting of the page: the workspace, the enabled translations, the legend, the sidebar's
    // width, the note colour names.
    void settingsChanged();
    void hoverChanged();
    // The person's notes and highlights.
    void notesChanged();
    // The per-workspace verse selections and the offer to return.
    void workspaceSelectionChanged();
    // Which sections of the study sidebar are open.
    void sectionsChanged();
    void noteMessageChanged();
    // The last verse was deselected: what the study sidebar holds (the pronunciation, the
    // note draft, the word in focus) is let go.
    void studySelectionCleared();
    // The reader's navigation target changed (the pronunciation stops).
    void readerNavigationChanged();

private:
    void followModel();
    void chapterChanged();
    void startLoad();
    void scheduleSearch();

    BibleFeatureModel& m_model;
    BibleStudySidebarDisclosureState& m_studySidebarDisclosureState;
    BibleStudyNotebook* m_notebook;
    BibleCloudSyncController* m_cloudSync;
    Platform::UserDefaults& m_defaults;
    Platform::Timers& m_timers;
    const Platform::Clock& m_clock;

    bool m_bibleAccessAccepted = false;
    bool m_cloudSyncEnabled = false;
    std::optional<Reference> m_hoveredReference;
    BibleWorkspaceVerseSelectionState m_workspaceVerseSelection;
    QList<Reference> m_pendingWorkspaceSelection;
    std::optional<BibleWorkspaceReturn> m_workspaceReturn;
    std::optional<QString> m_noteMessage;

    // What the change handlers compare against.
    bool m_hadSelection = false;
    std::optional<Reference> m_lastNavigation;
    std::optional<BibleKit::BibleChapter> m_lastChapter;
    // A start overtaken by a hide or a later start finishes without its follow-up.
    quint64 m_startGeneration = 0;
    quint64 m_searchGeneration = 0;
    quint64 m_notesRevision = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BibleWorkspacePage::Parts)
