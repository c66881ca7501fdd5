/*
 * Connects the translation switches and pack buttons to the page's stored list of enabled
 * translations. That list is a raw string which is read and changed through
 * BibleTranslationPreferences, each time against the ids the model has loaded at that moment.
 * Every change ends by having the page check its reading translation.
 */
#include "Bible/Workspace/BibleTranslationChooser.h"

#include "Bible/Presentation/BibleTranslationPreferences.h"
#include "BibleKit/Engine/BibleEngine.h"

namespace BibleTranslationChooser {

namespace {

QStringList loadedIDs(const BibleFeatureModel& model)
{
    QStringList ids;
    for (const BibleKit::BibleTranslation& translation : model.translations())
        ids << translation.id;
    return ids;
}

} // namespace

QStringList installedPackIDs(const BibleFeatureModel& model)
{
    QStringList ids;
    // Without an engine the list is empty, so press() takes the install path.
    if (model.engine())
        for (const auto& [id, store] : model.engine()->optionalTranslationStores())
            ids << id;
    return ids;
}

bool isEnabled(const BibleWorkspacePage& page, const QString& id)
{
    return BibleTranslationPreferences::enabledIDs(page.enabledTranslationsRaw(),
                                                   loadedIDs(page.model()))
        .contains(id);
}

bool canDisable(const BibleWorkspacePage& page, const QString& id)
{
    // A disabled translation passes at once, since its switch can only turn it on. An enabled one
    // needs company: with two enabled the answer is true, with one it is false.
    return !isEnabled(page, id) || BibleTranslationPreferences::enabledIDs(
                                       page.enabledTranslationsRaw(), loadedIDs(page.model()))
                                           .size() > 1;
}

void toggleEnabled(BibleWorkspacePage& page, const QString& id)
{
    // The new list is stored first, so that the check below runs with it in place.
    page.setEnabledTranslationsRaw(BibleTranslationPreferences::toggled(
        id, page.enabledTranslationsRaw(), loadedIDs(page.model())));
    page.ensureReadingTranslationIsEnabled();
}

std::optional<QString> enabledAfterInstall(const QString& raw, const QString& packID,
                                           const QStringList& available)
{
    // Toggling an id that is already enabled would switch it off, hence the second test.
    if (!available.contains(packID) ||
        BibleTranslationPreferences::enabledIDs(raw, available).contains(packID))
        return std::nullopt;
    return BibleTranslationPreferences::toggled(packID, raw, available);
}

void press(BibleWorkspacePage& page, const BibleKit::BibleOptionalTranslationPack& pack)
{
    BibleFeatureModel& model = page.model();
    // The page is the continuations' context: gone, they do not run.
    if (installedPackIDs(model).contains(pack.id)) {
        model.removeOptionalTranslation(pack.id).then(
            &page, [&page] { page.ensureReadingTranslationIsEnabled(); });
        return;
    }
    // The id is copied because the pack is only a reference and the continuation may run after it
    // is gone. The loaded ids are read inside the continuation, once the install has finished, so
    // that the new pack can be among them.
    model.installOptionalTranslation(pack.id).then(&page, [&page, id = pack.id] {
        if (const auto enabled =
                enabledAfterInstall(page.enabledTranslationsRaw(), id, loadedIDs(page.model())))
            page.setEnabledTranslationsRaw(*enabled);
        page.ensureReadingTranslationIsEnabled();
    });
}

} // namespace BibleTranslationChooser
