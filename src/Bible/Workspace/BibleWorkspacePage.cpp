/*
 * Keeps the Bible page in step with the feature model, the stored defaults and the person's
 * actions. Settings are not cached: getters read the defaults on each call and setters just write,
 * so the reaction to a write comes through the defaults' valueChanged signal. Model changes arrive
 * through followModel, which compares the model with remembered values to find out what moved, and
 * a new chapter goes on to chapterChanged. Loads begin in startLoad, whose follow-up steps depend
 * on their order. Two counters, one for starts and one for searches, let a late callback see that
 * it has been overtaken.
 */
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "Bible/Workspace/BibleWorkspaceVerseChoice.h"
#include "Platform/Core/Result.h"

#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Presentation/BibleEnglishBookLabels.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Presentation/BibleTranslationPreferences.h"
#include "Bible/StudyNotes/BibleStudyNotebook.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Sync/BibleCloud/BibleCloudSyncController.h"

using BibleKit::BibleTranslation;

namespace {

QStringList translationIDs(const QList<BibleTranslation>& translations)
{
    QStringList ids;
    for (const BibleTranslation& translation : translations)
        ids << translation.id;
    return ids;
}

} // namespace

// The remembered values start from the model as it is now, so the first signal is compared with
// real state. With a verse already selected at this point, m_hadSelection is true and a later
// deselection still clears the study sidebar.
BibleWorkspacePage::BibleWorkspacePage(Services services, QObject* parent)
    : QObject(parent), m_model(services.model),
      m_studySidebarDisclosureState(services.studySidebarDisclosureState),
      m_notebook(services.notebook), m_cloudSync(services.cloudSync), m_defaults(services.defaults),
      m_timers(services.timers), m_clock(services.clock),
      m_bibleAccessAccepted(BibleAccessAcceptanceStore::isCurrent(services.defaults)),
      m_hadSelection(!services.model.selectedReferences().isEmpty()),
      m_lastNavigation(services.model.readerNavigationReference()),
      m_lastChapter(services.model.chapter())
{
    // Both signals can share one handler because followModel works out for itself what changed. If
    // both fire for one change, the second call finds no difference and does nothing.
    connect(&m_model, &BibleFeatureModel::selectionChanged, this, &BibleWorkspacePage::followModel);
    connect(&m_model, &BibleFeatureModel::chapterChanged, this, &BibleWorkspacePage::followModel);
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        // The workspace can also be written from outside the page, so its effect hangs on the
        // stored value and not on setWorkspace. The model gets the new workspace's focus before
        // settingsChanged, so views refresh against the updated model.
        if (key == BibleWorkspaces::settingKey)
            activateVerseSelection(workspace());
        if (key.startsWith(QLatin1String("bible.")))
            emit settingsChanged();
    });
    if (m_notebook)
        connect(m_notebook, &BibleStudyNotebook::changed, this, [this] {
            // Raised before the signal, so a listener that reads notesRevision() already gets the
            // new number.
            ++m_notesRevision;
            emit notesChanged();
        });
}

void BibleWorkspacePage::connectParts(Parts parts, QObject* receiver,
                                      const std::function<void()>& refresh) const
{
    using PageSignal = void (BibleWorkspacePage::*)();
    static constexpr std::pair<Part, PageSignal> pageSignals[] = {
        {Part::access, &BibleWorkspacePage::accessChanged},
        {Part::settings, &BibleWorkspacePage::settingsChanged},
        {Part::hover, &BibleWorkspacePage::hoverChanged},
        {Part::notes, &BibleWorkspacePage::notesChanged},
        {Part::workspaceSelection, &BibleWorkspacePage::workspaceSelectionChanged},
        {Part::sections, &BibleWorkspacePage::sectionsChanged},
        {Part::noteMessage, &BibleWorkspacePage::noteMessageChanged},
    };
    // A model change is looked up in `parts` by its own bit, without a mapping table. This holds
    // as long as the model's bits stay clear of 1 << 10 to 1 << 16, which the page's own parts
    // use; an overlap would connect a view to signals it did not ask for.
    for (const auto& [change, signal] : BibleFeatureModel::changeSignals())
        if (parts.testFlag(Part(quint32(change))))
            connect(&m_model, signal, receiver, refresh);
    for (const auto& [part, signal] : pageSignals)
        if (parts.testFlag(part))
            connect(this, signal, receiver, refresh);
}

std::optional<QString> BibleWorkspacePage::enter(bool enableCloudSync)
{
    const auto entered =
        BibleAccessAcceptanceStore::acceptForEntry(m_defaults, m_clock.now(), enableCloudSync);
    // Nothing has changed yet when the receipt fails: the access flag is untouched and no load
    // starts, so the person can simply try again.
    if (!entered)
        return entered.error();
    accepted();
    return std::nullopt;
}

void BibleWorkspacePage::accepted()
{
    m_cloudSyncEnabled = false;
    // Must be set before startLoad, which returns without loading while consent is missing.
    m_bibleAccessAccepted = true;
    emit accessChanged();
    startLoad();
}

// Before consent this just marks the model as shown; the load then waits for accepted().
void BibleWorkspacePage::shown()
{
    m_model.setShown(true);
    startLoad();
}

void BibleWorkspacePage::hidden()
{
    // Makes a load in progress skip its follow-up steps. The load itself is not cancelled here.
    ++m_startGeneration;
    m_model.setShown(false);
}

void BibleWorkspacePage::startLoad()
{
    // Each start takes a new number and its callback carries it along. If shown() takes 1 and
    // hidden() raises the counter to 2, the callback of start 1 finds 1 != 2 and stops.
    const quint64 generation = ++m_startGeneration;
    if (!m_bibleAccessAccepted)
        return;
    m_model.load().then(this, [this, generation] {
        if (generation != m_startGeneration)
            return;
        // The order matters. The migration writes the list of enabled translations that the next
        // step reads; the other way round, the reading translation would be checked against the
        // fallback list of every translation.
        migrateLegacyTranslationSelectionIfNeeded();
        ensureReadingTranslationIsEnabled();
        seedWorkspaceVerseSelectionsIfNeeded();
        if (m_cloudSync)
            m_cloudSync->refreshAccountStatus();
    });
}

// The verse selections are not seeded here. When the retry brings a chapter that differs from the
// last one seen, followModel passes it to chapterChanged, which resets them.
void BibleWorkspacePage::retry()
{
    m_model.setPhase(BibleFeaturePhase::idle());
    m_model.load().then(this, [this] {
        migrateLegacyTranslationSelectionIfNeeded();
        ensureReadingTranslationIsEnabled();
    });
}

// A missing value and text that names no workspace both give the reader, so callers need no error
// case.
BibleWorkspace BibleWorkspacePage::workspace() const
{
    return BibleWorkspaces::fromRaw(
               m_defaults.stringValue(BibleWorkspaces::settingKey).value_or(QString()))
        .value_or(BibleWorkspace::reader);
}

void BibleWorkspacePage::setWorkspace(BibleWorkspace workspace)
{
    m_defaults.setString(BibleWorkspaces::settingKey, BibleWorkspaces::rawValue(workspace));
}

// The fallback is worked out on each call and never stored. It therefore follows the model's list
// as that changes, and the key stays absent, which the legacy migration relies on.
QString BibleWorkspacePage::enabledTranslationsRaw() const
{
    // Until the person chooses, every translation the app holds is in the menus and the
    // comparison.
    return m_defaults.stringValue(enabledTranslationsKey)
        .value_or(translationIDs(m_model.translations()).join(u','));
}

void BibleWorkspacePage::setEnabledTranslationsRaw(const QString& raw)
{
    m_defaults.setString(enabledTranslationsKey, raw);
}

QString BibleWorkspacePage::noteColorNamesRaw() const
{
    return m_defaults.stringValue(noteColorNamesKey).value_or(QString());
}

BibleNoteColorNameMap BibleWorkspacePage::noteColorNames() const
{
    return BibleNoteColorNames::decode(noteColorNamesRaw());
}

bool BibleWorkspacePage::studyLegendExpanded() const
{
    return m_defaults.boolValue(studyLegendExpandedKey).value_or(true);
}

void BibleWorkspacePage::setStudyLegendExpanded(bool expanded)
{
    m_defaults.setBool(studyLegendExpandedKey, expanded);
}

double BibleWorkspacePage::studySidebarWidth() const
{
    return m_defaults.doubleValue(studySidebarWidthKey).value_or(defaultStudySidebarWidth);
}

void BibleWorkspacePage::setStudySidebarWidth(double width)
{
    m_defaults.setDouble(studySidebarWidthKey, width);
}

// The result follows the model's order, whatever the order of the stored ids, and an id the model
// does not hold yields nothing. Callers that take the first match depend on this order.
QList<BibleTranslation> BibleWorkspacePage::enabledTranslations() const
{
    const QStringList ids = BibleTranslationPreferences::enabledIDs(
        enabledTranslationsRaw(), translationIDs(m_model.translations()));
    QList<BibleTranslation> enabled;
    for (const BibleTranslation& translation : m_model.translations())
        if (ids.contains(translation.id))
            enabled << translation;
    return enabled;
}

// Each language appears once, in order of first appearance: translations in pt-BR, en, pt-BR give
// pt-BR, en.
QStringList BibleWorkspacePage::readingLanguages() const
{
    QStringList languages;
    for (const BibleTranslation& translation : enabledTranslations())
        if (!languages.contains(translation.languageCode))
            languages << translation.languageCode;
    return languages;
}

// Taken from the selected translation even if that one is not enabled, in which case
// readingTranslations() can be empty.
QString BibleWorkspacePage::readingLanguage() const
{
    const auto selected = m_model.selectedTranslation();
    return selected ? selected->languageCode : QStringLiteral("pt-BR");
}

QList<BibleTranslation> BibleWorkspacePage::readingTranslations() const
{
    const QString language = readingLanguage();
    QList<BibleTranslation> reading;
    for (const BibleTranslation& translation : enabledTranslations())
        if (translation.languageCode == language)
            reading << translation;
    return reading;
}

QString BibleWorkspacePage::bookPickerLabel(const BibleKit::BibleBook& book) const
{
    return BibleEnglishBookLabels::bookPickerLabel(book, m_model.selectedTranslation());
}

qint64 BibleWorkspacePage::chapterCount() const
{
    const auto book = m_model.selectedBook();
    return book ? book->chapterCount : 1;
}

// Takes the first enabled translation of the language in the model's order. A language with no
// enabled translation changes nothing.
void BibleWorkspacePage::chooseReadingLanguage(const QString& languageCode)
{
    for (const BibleTranslation& translation : enabledTranslations())
        if (translation.languageCode == languageCode) {
            m_model.chooseTranslation(translation.id);
            return;
        }
}

void BibleWorkspacePage::chooseTranslation(const QString& translationID)
{
    m_model.chooseTranslation(translationID);
}

void BibleWorkspacePage::chooseBook(const QString& bookID)
{
    m_model.chooseBook(bookID);
}

void BibleWorkspacePage::chooseChapter(qint64 chapter)
{
    m_model.chooseChapter(chapter);
}

void BibleWorkspacePage::stepChapter(qint64 offset)
{
    m_model.stepChapter(offset);
}

void BibleWorkspacePage::setSearchText(const QString& text)
{
    // Setting the same text again must not restart the pause or trigger another search.
    if (text == m_model.searchText())
        return;
    m_model.setSearchText(text);
    scheduleSearch();
}

void BibleWorkspacePage::clearSearch()
{
    // Read before the text is emptied. When there was text, the new pause also overtakes a search
    // still waiting from typing.
    const bool hadText = !m_model.searchText().isEmpty();
    m_model.setSearchText(QString());
    m_model.search();
    if (hadText)
        scheduleSearch();
}

// Timers are not stopped; an overtaken one finds a newer number and does nothing. With changes at
// 0 ms and 100 ms, the timer due at 280 ms sees 1 != 2, and the one due at 380 ms searches.
void BibleWorkspacePage::scheduleSearch()
{
    const quint64 generation = ++m_searchGeneration;
    m_timers.after(searchDebounce, this, [this, generation] {
        if (generation == m_searchGeneration)
            m_model.search();
    });
}

void BibleWorkspacePage::openSearchResult(const BibleKit::BibleSearchResult& result)
{
    // Raising the number without a new timer drops a waiting search, so it does not run after the
    // navigation.
    ++m_searchGeneration;
    m_model.navigate(result);
}

QString BibleWorkspacePage::referenceLabel(const Reference& reference) const
{
    return BibleStudySidebarPresentation::referenceLabel(m_model.books(), reference);
}

std::optional<QString> BibleWorkspacePage::chapterOriginalLanguageCode() const
{
    return BibleReaderPresentation::chapterOriginalLanguageCode(m_model.chapter(),
                                                                m_model.chapterOriginalTokens());
}

bool BibleWorkspacePage::isSelected(const Reference& reference) const
{
    return m_model.selectedReferences().contains(reference);
}

void BibleWorkspacePage::toggleVerse(const Reference& reference)
{
    m_model.toggleReference(reference);
}

void BibleWorkspacePage::setHoveredReference(const std::optional<Reference>& reference)
{
    if (reference == m_hoveredReference)
        return;
    m_hoveredReference = reference;
    emit hoverChanged();
}

// Notes whose body is blank are left out, while noteColors() asks the notebook separately, so the
// count alone does not tell whether a verse has colours.
int BibleWorkspacePage::noteCount(const Reference& reference) const
{
    if (!m_notebook)
        return 0;
    int count = 0;
    for (const BibleStudyNote* note : m_notebook->notes(reference.stableID()))
        if (!note->body().trimmed().isEmpty())
            ++count;
    return count;
}

QList<BibleHighlightColor> BibleWorkspacePage::noteColors(const Reference& reference) const
{
    return m_notebook ? m_notebook->colors(reference.stableID()) : QList<BibleHighlightColor>{};
}

QString BibleWorkspacePage::noteIndicatorAccessibilityLabel(const Reference& reference) const
{
    return BibleReaderPresentation::noteIndicatorAccessibilityLabel(
        noteCount(reference), noteColors(reference), noteColorNames());
}

void BibleWorkspacePage::setWorkspaceVerseSelection(const BibleWorkspaceVerseSelectionState& state)
{
    if (state == m_workspaceVerseSelection)
        return;
    m_workspaceVerseSelection = state;
    emit workspaceSelectionChanged();
}

// Sends no signal, since nothing visible changes until chapterChanged uses the list for the next
// chapter with verses.
void BibleWorkspacePage::setPendingWorkspaceSelection(const QList<Reference>& references)
{
    m_pendingWorkspaceSelection = references;
}

void BibleWorkspacePage::selectWorkspaceVerse(const Reference& reference)
{
    m_workspaceReturn.reset();
    const BibleWorkspace active = workspace();
    m_workspaceVerseSelection.select(reference, active);
    // Read after the selection has changed. Without a focused verse the model is not told anything
    // and keeps its current reference.
    if (const auto focus = m_workspaceVerseSelection.focus(active))
        m_model.selectWorkspaceReference(*focus);
    emit workspaceSelectionChanged();
}

void BibleWorkspacePage::openInWorkspace(const Reference& reference)
{
    const BibleWorkspace active = workspace();
    if (!BibleWorkspaces::isVerseScoped(active))
        return;
    // The selection is copied before showWorkspaceSelection replaces it. With verses 3 and 5
    // selected, opening verse 8 keeps 3 and 5 as the way back; with only verse 8 selected there is
    // nothing to return to, and an earlier offer stays.
    const QList<Reference> current = m_workspaceVerseSelection.selection(active);
    if (!current.isEmpty() && current != QList<Reference>{reference})
        m_workspaceReturn = BibleWorkspaceReturn{active, current};
    BibleWorkspaceVerseChoice::showWorkspaceSelection(*this, {reference});
    // Sent in every case, because the way back may have changed while the selection itself still
    // waits for another chapter.
    emit workspaceSelectionChanged();
}

void BibleWorkspacePage::setWorkspaceReturn(const std::optional<BibleWorkspaceReturn>& value)
{
    m_workspaceReturn = value;
    emit workspaceSelectionChanged();
}

void BibleWorkspacePage::setSectionExpanded(BibleStudySidebarSection section, bool expanded)
{
    if (expanded == m_studySidebarDisclosureState.isExpanded(section))
        return;
    if (expanded)
        m_studySidebarDisclosureState.expandedSections.insert(section);
    else
        m_studySidebarDisclosureState.expandedSections.erase(section);
    emit sectionsChanged();
}

void BibleWorkspacePage::setNoteMessage(const std::optional<QString>& message)
{
    if (message == m_noteMessage)
        return;
    m_noteMessage = message;
    emit noteMessageChanged();
}

void BibleWorkspacePage::migrateLegacyTranslationSelectionIfNeeded()
{
    // Waits for the ready phase because the model's lists are used below. Once the new key exists,
    // by migration or by the person's choice, it is never overwritten here.
    if (m_model.phase().kind != BibleFeaturePhase::Kind::ready ||
        m_defaults.contains(enabledTranslationsKey))
        return;
    const std::optional<QString> legacy = m_defaults.stringValue(legacyEnabledTranslationsKey);
    if (!legacy)
        return;
    QStringList available = translationIDs(m_model.translations());
    // Optional packs count as available too, so legacy ids are not matched against the present
    // translations alone.
    for (const BibleKit::BibleOptionalTranslationPack& pack : m_model.optionalTranslationPacks())
        available << pack.id;
    m_defaults.setString(enabledTranslationsKey,
                         BibleTranslationPreferences::migratedRaw(*legacy, available));
}

// With b and c enabled and a selected, this switches to b. With nothing enabled, the selected
// translation stays.
void BibleWorkspacePage::ensureReadingTranslationIsEnabled()
{
    const QList<BibleTranslation> enabled = enabledTranslations();
    if (enabled.isEmpty())
        return;
    for (const BibleTranslation& translation : enabled)
        if (translation.id == m_model.selectedTranslationID())
            return;
    m_model.chooseTranslation(enabled.first().id);
}

void BibleWorkspacePage::seedWorkspaceVerseSelectionsIfNeeded()
{
    const auto& chapter = m_model.chapter();
    // This runs after every start, so selections that already belong to the chapter are kept when
    // the page is shown again.
    if (chapter && !chapter->verses.isEmpty() &&
        !m_workspaceVerseSelection.belongsTo(chapter->book.id, chapter->chapter)) {
        m_workspaceVerseSelection.resetForChapter(chapter->book.id, chapter->chapter,
                                                  chapter->verses.first().reference, std::nullopt);
        emit workspaceSelectionChanged();
    }
    // Needed even when nothing was seeded, so the model takes up the stored workspace's context
    // after each start.
    activateVerseSelection(workspace());
}

void BibleWorkspacePage::activateVerseSelection(BibleWorkspace workspace)
{
    if (workspace == BibleWorkspace::reader) {
        m_model.restoreReaderSelectionContext();
        return;
    }
    // A workspace that is neither the reader nor verse-scoped leaves the model's selection as it
    // is.
    if (!BibleWorkspaces::isVerseScoped(workspace))
        return;
    if (const auto focus = m_workspaceVerseSelection.focus(workspace))
        m_model.selectWorkspaceReference(*focus);
}

void BibleWorkspacePage::followModel()
{
    const bool hasSelection = !m_model.selectedReferences().isEmpty();
    // Reacts to the step from some verses to none, not to every empty selection.
    if (m_hadSelection && !hasSelection) {
        // Read before clearing, so sectionsChanged goes out only if a section was really open.
        const bool hadOpenSections = !m_studySidebarDisclosureState.expandedSections.empty();
        m_studySidebarDisclosureState.expandedSections.clear();
        emit studySelectionCleared();
        if (hadOpenSections)
            emit sectionsChanged();
    }
    m_hadSelection = hasSelection;
    if (m_model.readerNavigationReference() != m_lastNavigation) {
        // Updated before the signal, so a listener that leads back into followModel does not
        // trigger it again.
        m_lastNavigation = m_model.readerNavigationReference();
        emit readerNavigationChanged();
    }
    if (m_model.chapter() != m_lastChapter) {
        // Updated before the call, because chapterChanged sets the model's selection, which can
        // lead back here. With the old value still in place, the same chapter would be handled
        // again.
        m_lastChapter = m_model.chapter();
        chapterChanged();
    }
}

void BibleWorkspacePage::chapterChanged()
{
    const auto& chapter = m_model.chapter();
    // Returning here leaves the pending verses in place for the next chapter that has some.
    if (!chapter || chapter->verses.isEmpty())
        return;
    // What follows the ticked verses (the comparison's load) hears of the new chapter's.
    const BibleWorkspaceVerseSelectionState before = m_workspaceVerseSelection;
    const std::optional<Reference> focus = m_pendingWorkspaceSelection.isEmpty()
                                               ? std::nullopt
                                               : std::optional(m_pendingWorkspaceSelection.first());
    // Has to come before the filter below, so that contains() judges the pending verses against
    // the new chapter. A single pending verse is fully served by the focus passed here; only a
    // longer list needs the block below.
    m_workspaceVerseSelection.resetForChapter(chapter->book.id, chapter->chapter,
                                              chapter->verses.first().reference, focus);
    const BibleWorkspace active = workspace();
    if (m_pendingWorkspaceSelection.size() > 1 && BibleWorkspaces::isVerseScoped(active)) {
        QList<Reference> candidates;
        for (const Reference& reference : m_pendingWorkspaceSelection)
            if (m_workspaceVerseSelection.contains(reference))
                candidates << reference;
        if (!candidates.isEmpty()) {
            // The candidates keep the order they were asked for, and only the copy is sorted.
            // Pending verses 7, 3, 5 become the selection 3, 5, 7 with the focus on 5, the last
            // one asked for. A single-verse workspace takes 7, the first.
            if (BibleWorkspaces::togglesVerses(active)) {
                QList<Reference> sorted = candidates;
                BibleWorkspaceVerseSelectionState::sortByVerse(sorted);
                m_workspaceVerseSelection.selections[active] = sorted;
                m_workspaceVerseSelection.focused[active] = candidates.last();
            } else {
                m_workspaceVerseSelection.selections[active] = {candidates.first()};
                m_workspaceVerseSelection.focused[active] = candidates.first();
            }
        }
    }
    // Used once: left in place, the list would also be applied to the next chapter. It is emptied
    // before the model is touched, since that can call back into this page.
    m_pendingWorkspaceSelection.clear();
    activateVerseSelection(active);
    if (m_workspaceVerseSelection != before)
        emit workspaceSelectionChanged();
}

#include "moc_BibleWorkspacePage.cpp"
