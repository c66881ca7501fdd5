#include "App/Widgets/LegalAcceptanceRoot.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Settings/LegalAcceptanceStore.h"
#include "Settings/LegalDocumentContent.h"
#include "Settings/Widgets/LegalConsentView.h"
#include "TempFolder.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const Platform::ManualClock testClock(QDateTime(QDate(2026, 10, 2), QTime(9, 0), QTimeZone::utc()));
const ProcessFlags userRun{false, false, false};

} // namespace

// The first start stands at the consent screen; accepting opens the content once and later
// starts go straight to it, until a receipt of other texts asks again.
TEST(LegalAcceptanceRoot, TheFirstStartAsksAndAcceptingOpensTheContentUntilTheTextsChange)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("standard.json"));
    {
        auto defaults = Platform::UserDefaults::makeAtPath(path);
        LegalAcceptanceRoot root(userRun, *defaults, testClock);
        int opened = 0;
        root.open([&opened] { ++opened; });
        EXPECT_EQ(opened, 0);
        ASSERT_NE(root.consentView(), nullptr);
        EXPECT_TRUE(root.consentView()->isVisible());
        EXPECT_TRUE(root.raise());

        root.consentView()->acceptBox()->setChecked(true);
        QTest::mouseClick(root.consentView()->acceptButton(), Qt::LeftButton);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(root.isAccepted());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(root.consentView(), nullptr);
        EXPECT_FALSE(root.raise());
    }
    {
        auto restarted = Platform::UserDefaults::makeAtPath(path);
        LegalAcceptanceRoot root(userRun, *restarted, testClock);
        int opened = 0;
        root.open([&opened] { ++opened; });
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(root.consentView(), nullptr);

        // The receipt of a text one character apart, as a changed release would find it.
        QJsonObject receipt =
            QJsonDocument::fromJson(*restarted->dataValue(LegalAcceptanceStore::receiptKey))
                .object();
        receipt.insert(QStringLiteral("evidenceHash"),
                       LegalDocumentContent::evidenceHash(
                           LegalAcceptanceStore::currentTermsVersion,
                           LegalAcceptanceStore::currentPrivacyVersion,
                           LegalDocuments::text(LegalDocument::terms) + QStringLiteral("."),
                           LegalDocuments::text(LegalDocument::privacy)));
        restarted->setData(LegalAcceptanceStore::receiptKey, QJsonDocument(receipt).toJson());
    }
    auto changed = Platform::UserDefaults::makeAtPath(path);
    LegalAcceptanceRoot root(userRun, *changed, testClock);
    int opened = 0;
    root.open([&opened] { ++opened; });
    EXPECT_EQ(opened, 0);
    EXPECT_NE(root.consentView(), nullptr);
}

// An isolated process keeps no receipt: every isolation flag passes straight to the content.
TEST(LegalAcceptanceRoot, IsolatedProcessesPassStraightThrough)
{
    for (const ProcessFlags& flags :
         {ProcessFlags{true, false, false}, ProcessFlags{false, true, false},
          ProcessFlags{false, false, true}}) {
        auto defaults = Platform::UserDefaults::makeInMemory();
        LegalAcceptanceRoot root(flags, *defaults, testClock);
        int opened = 0;
        root.open([&opened] { ++opened; });
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(root.consentView(), nullptr);
        EXPECT_FALSE(defaults->contains(LegalAcceptanceStore::receiptKey));
    }
}
