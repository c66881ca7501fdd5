/*
 * Checks the form for a new project and the colour picker. The model refuses to save a blank name
 * and otherwise passes its draft to the host unchanged; the picker shows labels to the user but
 * reports colour names. The host is a fake that records what it receives.
 */
#include "Tasks/Projects/ProjectCreationFormModel.h"
#include "FakeProjectScreenHost.h"
#include "Tasks/Widgets/Projects/ProjectColorPicker.h"
#include "TestStore.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace {

class ProjectCreationFormModelTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    // The host is built on the store's context and the form on the host, so this order of members
    // has to stay.
    FakeProjectScreenHost host{store.context()};
    ProjectCreationFormModel form{host};
};

TEST_F(ProjectCreationFormModelTest, SavingWaitsForANameAndHandsOverTheDraftAsTyped)
{
    EXPECT_EQ(form.draft(), ProjectCreationDraft{});
    EXPECT_EQ(form.draft().colorName, "blue");
    for (const char* blank : {"", "   ", "\n\t "}) {
        SCOPED_TRACE(blank);
        form.setName(QString::fromUtf8(blank));
        EXPECT_FALSE(form.canSave());
        // Called although canSave() is false: save() must refuse a blank name by itself, and the
        // host receives nothing.
        form.save();
    }
    EXPECT_TRUE(host.created.isEmpty());

    form.setName(QStringLiteral("  Casa "));
    form.setDetail(QStringLiteral(" texto "));
    // Not the name of a swatch; the form passes any colour text on without checking it.
    form.setColorName(QStringLiteral("lilás"));
    form.setRepositoryURL(QStringLiteral(" https://e.com/a.git "));
    ASSERT_TRUE(form.canSave());
    form.save();
    ASSERT_EQ(host.created.size(), 1);
    EXPECT_EQ(host.created[0],
              (ProjectCreationDraft{"  Casa ", " texto ", "lilás", " https://e.com/a.git "}))
        << "the window's command trims and checks";
    form.cancel();
    EXPECT_EQ(host.creationsCancelled, 1);
}

TEST_F(ProjectCreationFormModelTest, TheColourSwatchesNameTheirColourAndTheChosenOne)
{
    ProjectColorPicker picker(QStringLiteral("blue"));
    ASSERT_EQ(picker.swatches().size(), 8);
    // In the order of the swatches: index 6 is "Turquesa", whose click below reports "teal".
    const QStringList names{"Azul", "Verde", "Laranja",  "Vermelho",
                            "Roxo", "Rosa",  "Turquesa", "Cinza"};
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        QAbstractButton* swatch = picker.swatches()[index];
        EXPECT_EQ(swatch->accessibleName(), QStringLiteral("Cor ") + names[index]);
        EXPECT_EQ(swatch->accessibleDescription(), index == 0 ? "Selecionada" : "Não selecionada");
        EXPECT_EQ(swatch->isChecked(), index == 0);
    }
    QString chosen;
    QObject::connect(&picker, &ProjectColorPicker::selectionChanged,
                     [&](const QString& name) { chosen = name; });
    picker.swatches()[6]->click();
    EXPECT_EQ(chosen, "teal");
    // Choosing a swatch also unchecks the one chosen before.
    EXPECT_TRUE(picker.swatches()[6]->isChecked());
    EXPECT_FALSE(picker.swatches()[0]->isChecked());
}

} // namespace
