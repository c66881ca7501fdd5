/*
 * Drives the coordinator through account refresh and adoption, then checks the JSON codes and the
 * texts and symbols shown for each state. Adoption asks the identity for the current account,
 * writes a marker through the marker store, and ends as available or as a migration blocked by
 * accountIsolationUnverified. Part of that work is left to the event loop, so tests with an
 * identity call settleAdoption before they read the outcome. The markers lie in a temporary
 * folder, and the identities answer without any network. The presentation tests build states by
 * hand and need no coordinator.
 */
#include "Platform/Core/Result.h"
#include "Sync/PersonalCloud/FilePersonalCloudAccountMarkerStore.h"
#include "Sync/PersonalCloud/NoPersonalCloudAccountIdentity.h"
#include "Sync/PersonalCloud/PersonalCloudAccountIsolation.h"
#include "Sync/PersonalCloud/PersonalCloudBlockerInventory.h"
#include "Sync/PersonalCloud/PersonalCloudStatePresentation.h"
#include "Sync/PersonalCloud/PersonalCloudSyncCoordinator.h"
#include "TempFolder.h"
#include "TestTime.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace CloudStates = PersonalCloudSyncStates;
using BlockerID = PersonalCloudBlockerID;
using PresentationTone = PersonalCloudStatePresentation::Tone;

namespace {

// One fixed instant is handed to the adoptions and later compared with the time read back from the
// stored marker, so the result doesn't depend on the real clock. It has no seconds or fraction
// that a text format could round away.
const QDateTime adoptionTime = TestSupport::utc(2026, 10, 2, 9, 0);

// Stands in for a signed-in account: every request gives the name chosen at construction, so a
// test decides which account is the current one.
class NamedCloudIdentity final : public PersonalCloudAccountIdentityProviding {
public:
    explicit NamedCloudIdentity(QString name) : m_name(std::move(name)) {}
    QFuture<Platform::Result<QString, QString>> currentRecordName() override
    {
        // The future is already finished when it is returned. The coordinator's reaction can still
        // be queued, which is why the callers spin the event loop afterwards.
        return QtFuture::makeReadyFuture(Platform::Result<QString, QString>(m_name));
    }

private:
    QString m_name;
};

// Runs the continuation the adoption left for the event loop.
void settleAdoption()
{
    // Work posted during one pass may be delivered in the next, hence more than one turn. The
    // number is bounded, so an adoption that doesn't finish fails the following expectation
    // instead of hanging the test.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// Makes a valid marker for the account "_other" by asking the isolation rules themselves, so the
// tests needn't know how a marker represents its account.
PersonalCloudAccountMarker otherAccountMarker()
{
    // With std::nullopt as the stored marker, the evaluation should choose FirstAccount, which
    // carries the marker to save. std::get throws if it chooses another alternative, so a change
    // of that rule stops the test here.
    return std::get<PersonalCloudAccountIsolation::FirstAccount>(
               PersonalCloudAccountIsolation::evaluate(QStringLiteral("_other"), std::nullopt, adoptionTime))
        .marker;
}

} // namespace

TEST(PersonalCloudSyncCoordinatorTest, TheApplicationsCoordinatorIsLocalWithTheEightBlockersInOrder)
{
    PersonalCloudSyncCoordinator coordinator;
    EXPECT_EQ(coordinator.state(), PersonalCloudSyncState(CloudStates::Plain::local));
    // There is no generation until the first refresh has stamped one.
    EXPECT_FALSE(coordinator.accountRefreshGeneration());
    // The order is part of the expectation, since QList equality compares position by position. A
    // blocker added to the inventory or moved within it must be changed here too.
    const QList<BlockerID> expected{BlockerID::capabilityNotAssociated,  BlockerID::remoteNotificationsNotConfigured,
                            BlockerID::crossBoundaryRelationships, BlockerID::storeLocationMigration,
                            BlockerID::completeStoreInventory,   BlockerID::manualBibleCloudSchema,
                            BlockerID::realAccountValidation,    BlockerID::twoMacValidation};
    QList<BlockerID> ids;
    for (const auto& blocker : coordinator.blockers()) {
        ids.append(blocker.id);
        EXPECT_TRUE(blocker.blocksAdapterInstantiation);
    }
    // This also covers an empty inventory, for which the loop above would check nothing.
    EXPECT_EQ(ids, expected);
}

TEST(PersonalCloudSyncCoordinatorTest, EachRefreshStampsANewGenerationAndReturnsToLocal)
{
    PersonalCloudSyncCoordinator coordinator;
    // Moves the coordinator away from local first. Otherwise the return to local after the refresh
    // would prove nothing, as a new coordinator starts there.
    coordinator.adoptCurrentAccountForLocalStore(adoptionTime);
    ASSERT_NE(coordinator.state(), PersonalCloudSyncState(CloudStates::Plain::local));
    coordinator.refreshAccountStatus(adoptionTime);
    // Kept as a copy, so the second refresh can't alter the value it is compared with.
    const auto first = coordinator.accountRefreshGeneration();
    EXPECT_EQ(coordinator.state(), PersonalCloudSyncState(CloudStates::Plain::local));
    coordinator.refreshAccountStatus(adoptionTime);
    // Both generations must exist before the next line dereferences them; the assertion ends the
    // test if one is missing.
    ASSERT_TRUE(first && coordinator.accountRefreshGeneration());
    EXPECT_NE(*first, *coordinator.accountRefreshGeneration());
}

TEST(PersonalCloudSyncCoordinatorTest, ObserversHearOfAStateOnlyWhenItChanges)
{
    PersonalCloudSyncCoordinator coordinator;
    // The spy is attached before the first call, so no change can slip by uncounted.
    QSignalSpy changes(&coordinator, &PersonalCloudSyncCoordinator::stateChanged);
    coordinator.refreshAccountStatus(adoptionTime);
    // The refresh goes from local to local. It stamps a generation, but that alone doesn't emit
    // stateChanged.
    EXPECT_EQ(changes.count(), 0);
    coordinator.adoptCurrentAccountForLocalStore(adoptionTime);
    coordinator.adoptCurrentAccountForLocalStore(adoptionTime);
    // The first adoption leaves local and signals once; the second arrives at the same state and
    // stays silent. No events are processed here, so the signal has to come during the call
    // itself.
    EXPECT_EQ(changes.count(), 1);
}

TEST(PersonalCloudSyncCoordinatorTest, AdoptionWithoutServicesTouchesNoMarker)
{
    TestSupport::TempFolder folder;
    FilePersonalCloudAccountMarkerStore markers(folder.path());
    // A marker of another account is put in place first, so that an unwanted write or removal
    // would show in the file.
    ASSERT_TRUE(markers.saveMarker(otherAccountMarker()));
    const QString file = folder.file(FilePersonalCloudAccountMarkerStore::fileName);
    // The lambda closes the file before any coordinator runs, so the test holds no open handle on
    // it while the store is in use.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    NoPersonalCloudAccountIdentity noAccount;
    // Without an identity, without a store, and with an identity that has no account.
    PersonalCloudSyncCoordinator withoutIdentity(PersonalCloudBlockerInventory::current(), nullptr,
                                                 &markers);
    // The three coordinators cover each way to lack an account: no identity object, no marker
    // store, and an identity that knows no name.
    PersonalCloudSyncCoordinator withoutStore(PersonalCloudBlockerInventory::current(),
                                              &noAccount, nullptr);
    PersonalCloudSyncCoordinator unnamed(PersonalCloudBlockerInventory::current(), &noAccount,
                                         &markers);
    // Pointers are used because a QObject can't be copied into the list. The three run one after
    // another against the same folder, so one comparison of the file at the end covers them all.
    for (PersonalCloudSyncCoordinator* coordinator : {&withoutIdentity, &withoutStore, &unnamed}) {
        coordinator->adoptCurrentAccountForLocalStore(adoptionTime);
        settleAdoption();
        EXPECT_EQ(coordinator->state(),
                  PersonalCloudSyncState(CloudStates::MigrationRequired{{BlockerID::accountIsolationUnverified}}));
    }
    QFile after(file);
    // Asserting the open makes a deleted marker fail here rather than be read as empty content.
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Comparing bytes rather than the parsed marker also catches a rewrite that keeps the account
    // but changes the time or the layout.
    EXPECT_EQ(after.readAll(), before);
}

TEST(PersonalCloudSyncCoordinatorTest, AdoptionReplacesAnotherAccountsMarkerWithTheCurrentOne)
{
    TestSupport::TempFolder folder;
    FilePersonalCloudAccountMarkerStore markers(folder.path());
    ASSERT_TRUE(markers.saveMarker(otherAccountMarker()));
    NamedCloudIdentity identity(QStringLiteral("_current"));
    // The coordinator receives plain pointers to the identity and the store. Both are declared
    // before it, so they are destroyed after it.
    PersonalCloudSyncCoordinator coordinator(PersonalCloudBlockerInventory::current(), &identity,
                                             &markers);
    coordinator.adoptCurrentAccountForLocalStore(adoptionTime);
    settleAdoption();
    // The state becomes available although the stored marker belonged to "_other": an explicit
    // adoption overrides the earlier owner.
    EXPECT_EQ(coordinator.state(), PersonalCloudSyncState(CloudStates::Plain::available));
    const auto stored = markers.loadMarker();
    // Two things are checked: that loading succeeded, and that a marker was found. A successful
    // load may still hold none.
    ASSERT_TRUE(stored && stored.value());
    EXPECT_EQ(stored.value()->recordedAt, adoptionTime);
    // The account is checked through the same rules the program uses: evaluating "_current"
    // against the stored marker must give SameAccount. A marker left over from "_other" would give
    // another alternative.
    EXPECT_TRUE(std::holds_alternative<PersonalCloudAccountIsolation::SameAccount>(
        PersonalCloudAccountIsolation::evaluate(QStringLiteral("_current"), stored.value(), adoptionTime)));
}

TEST(PersonalCloudSyncCoordinatorTest, AMarkerThatCannotBeSavedLeavesNoOwnerAndSaysSo)
{
    TestSupport::TempFolder folder;
    // The store's folder is a file, so nothing can be written under it.
    QFile blocker(folder.file("store"));
    // Opening for writing creates the file, which then occupies the very path the store gets as
    // its folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FilePersonalCloudAccountMarkerStore markers(folder.file("store"));
    NamedCloudIdentity identity(QStringLiteral("_current"));
    PersonalCloudSyncCoordinator coordinator(PersonalCloudBlockerInventory::current(), &identity,
                                             &markers);
    coordinator.adoptCurrentAccountForLocalStore(adoptionTime);
    settleAdoption();
    // The account name was available here, so the blocked state comes from the failed save alone.
    // Adoption must not report available unless the marker is really on disk.
    EXPECT_EQ(coordinator.state(),
              PersonalCloudSyncState(CloudStates::MigrationRequired{{BlockerID::accountIsolationUnverified}}));
}

TEST(PersonalCloudCodesTest, FailuresAndBlockersReadOnlyWhatTheyWrite)
{
    // Every field is filled, so a field lost on the way through JSON breaks the equality. 30.5 has
    // a fraction, which shows that the retry delay isn't cut to whole seconds, and it is exact in
    // binary.
    const PersonalCloudFailure failure{PersonalCloudFailureCategory::partialFailure,
                                       QStringLiteral("Falhou"), 30.5,
                                       {PersonalCloudFailureCategory::quota}};
    EXPECT_EQ(PersonalCloudFailure::fromJson(failure.toJson()), failure);
    const auto blocker = PersonalCloudBlockerInventory::current().front();
    EXPECT_EQ(PersonalCloudReadinessBlocker::fromJson(blocker.toJson()), blocker);

    // Text that isn't valid JSON parses to an empty object, which would be refused for the wrong
    // reason. Keep the literals below well formed, with one deviation each.
    const auto failureFrom = [](const char* json) {
        return PersonalCloudFailure::fromJson(QJsonDocument::fromJson(json).object());
    };
    const auto withoutRetry =
        failureFrom(R"({"category":"offline","message":"x","partialCategories":[]})");
    ASSERT_TRUE(withoutRetry);
    // The retry delay is optional: a failure without it is read, and the value stays unset.
    EXPECT_FALSE(withoutRetry->retryAfter);
    // The list of partial categories isn't optional. Leaving it out rejects the failure, while the
    // empty list above is accepted.
    EXPECT_FALSE(failureFrom(R"({"category":"offline","message":"x"})"));
    EXPECT_FALSE(failureFrom(R"({"category":"gone","message":"x","partialCategories":[]})"));
    // One unknown entry in the list rejects the whole failure; it isn't dropped quietly.
    EXPECT_FALSE(failureFrom(R"({"category":"offline","message":"x","partialCategories":["gone"]})"));
    EXPECT_FALSE(PersonalCloudReadinessBlocker::fromJson(QJsonDocument::fromJson(
        R"({"id":"capability","summary":"x","affectedPaths":[],"blocksAdapterInstantiation":true})")
                                                             .object()));
    // The inventory's eight, plus accountIsolationUnverified, accountChanged and
    // accountMarkerUnreadable, make eleven. These three describe a state of the account and aren't
    // in the inventory.
    EXPECT_EQ(PersonalCloudCodes::allBlockerIDs().size(), 11);
    EXPECT_EQ(PersonalCloudCodes::allCategories().size(), 14);
    // Each value must survive the trip to its raw text and back, so two values sharing one text,
    // or a value missing from the reader, would fail.
    for (const BlockerID id : PersonalCloudCodes::allBlockerIDs())
        EXPECT_EQ(PersonalCloudCodes::blockerIDFromRaw(PersonalCloudCodes::rawValue(id)), id);
    for (const auto category : PersonalCloudCodes::allCategories())
        EXPECT_EQ(PersonalCloudCodes::categoryFromRaw(PersonalCloudCodes::rawValue(category)),
                  category);
}

TEST(PersonalCloudStatePresentationTest, EachStateHasItsTitleSymbolToneAndWhatItOffers)
{
    const auto& inventory = PersonalCloudBlockerInventory::current();
    // Takes the expected text from the inventory itself, so rewording a summary doesn't break the
    // cases below.
    const auto summary = [&](BlockerID id) {
        for (const auto& blocker : inventory)
            if (blocker.id == id)
                return blocker.summary;
        // An id that isn't in the inventory gives empty text, which as an expected detail would
        // mean "not checked".
        return QString();
    };
    struct Case {
        PersonalCloudSyncState state;
        QString title;
        QString detail; // empty: not checked
        QString symbol;
        PresentationTone tone;
        // The blockers to be listed for the state, in this order.
        QList<BlockerID> listed;
        // Whether the state asks the user to decide on adopting the account.
        bool adoption;
    };
    const QString migration = QStringLiteral("Migração necessária");
    // In the case with accountChanged and capabilityNotAssociated, the first sets the symbol, the
    // danger tone and the adoption question, but only the second is listed, as the inventory has
    // no entry for accountChanged. In the twoMacValidation case the inventory holds the two
    // blockers the other way round, so the list and the joined detail must follow the state's
    // order. An empty MigrationRequired falls back to a general sentence.
    const QList<Case> cases{
        {CloudStates::Plain::local, QStringLiteral("Local"),
         QStringLiteral("Os dados pessoais ficam somente neste computador. Nenhum banco remoto está ativo neste build."),
         QStringLiteral("externaldrive"), PresentationTone::neutral, {}, false},
        {CloudStates::MigrationRequired{{BlockerID::accountIsolationUnverified}}, migration,
         QStringLiteral("Este build não verifica a qual conta da nuvem pessoal os dados locais pertencem. Enquanto essa verificação não existir, nada é enviado nem apagado."),
         QStringLiteral("lock.shield"), PresentationTone::warning, {}, false},
        {CloudStates::MigrationRequired{{BlockerID::accountChanged, BlockerID::capabilityNotAssociated}}, migration, {},
         QStringLiteral("person.crop.circle"), PresentationTone::danger, {BlockerID::capabilityNotAssociated}, true},
        {CloudStates::MigrationRequired{{BlockerID::accountMarkerUnreadable}}, migration, {},
         QStringLiteral("lock.shield"), PresentationTone::danger, {}, true},
        {CloudStates::MigrationRequired{{BlockerID::twoMacValidation, BlockerID::realAccountValidation}}, migration,
         summary(BlockerID::twoMacValidation) + ' ' + summary(BlockerID::realAccountValidation),
         QStringLiteral("lock.shield"), PresentationTone::warning,
         {BlockerID::twoMacValidation, BlockerID::realAccountValidation}, false},
        {CloudStates::MigrationRequired{}, migration, QStringLiteral("A ativação depende de gates ainda abertos."),
         QStringLiteral("lock.shield"), PresentationTone::warning, {}, false},
        {CloudStates::RecoverableError{{PersonalCloudFailureCategory::offline, {}, {}, {}}},
         QStringLiteral("Erro recuperável"), {}, QStringLiteral("exclamationmark.triangle.fill"),
         PresentationTone::warning, {}, false},
        {CloudStates::Plain::quota, QStringLiteral("Quota cheia"), {},
         QStringLiteral("exclamationmark.triangle.fill"), PresentationTone::danger, {}, false},
        {CloudStates::Plain::restricted, QStringLiteral("Restrito"), {}, QStringLiteral("lock"), PresentationTone::danger,
         {}, false},
        {CloudStates::Synced{adoptionTime}, QStringLiteral("Sincronizado"), {}, QStringLiteral("checkmark.circle.fill"),
         PresentationTone::success, {}, false},
    };
    for (const Case& c : cases) {
        const auto shown = PersonalCloudStatePresentation::make(c.state, inventory);
        // Several cases share a title, so the detail is added to tell them apart in a failure
        // message.
        SCOPED_TRACE(c.title.toStdString() + " / " + shown.detail.toStdString());
        EXPECT_EQ(shown.title, c.title);
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(shown.detail, c.detail);
        }
        EXPECT_EQ(shown.systemImage, c.symbol);
        EXPECT_EQ(shown.tone, c.tone);
        QList<BlockerID> listed;
        for (const auto& blocker :
             PersonalCloudStatePresentation::describableBlockers(c.state, inventory))
            listed.append(blocker.id);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(PersonalCloudStatePresentation::requiresAccountAdoptionDecision(c.state),
                  c.adoption);
    }
    // A failure with no message must give an empty detail. The table can't express this, because
    // an empty detail there skips the check.
    EXPECT_TRUE(PersonalCloudStatePresentation::make(CloudStates::RecoverableError{}, inventory).detail.isEmpty());
    // Just the beginning is compared; the time that follows is left free.
    EXPECT_TRUE(PersonalCloudStatePresentation::make(CloudStates::Synced{adoptionTime}, inventory)
                    .detail.startsWith(QStringLiteral("Último evento bem-sucedido às ")));
}
