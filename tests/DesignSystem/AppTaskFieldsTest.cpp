/*
 * Covers the task form's fields: the shared surface, the container, the text field, the labelled
 * field, the popover button, the menu field and the search field. The surface rules are checked as
 * plain functions from a state to a highlight and a border, and the text field is then tested by
 * passing its live surfaceState() to those same functions. The remaining tests act on the widgets
 * with events and clicks and check what is shown, announced and reported to the callbacks.
 */
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "PointerEvents.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace DesignSystem;
using TestSupport::send;
using Focus = AppTaskFieldFocusAppearance;

TEST(AppTaskFieldsTest, SurfaceStates)
{
    struct Case {
        const char* name;
        AppTaskFieldSurfaceState state;
        qreal highlight;
        // No value means that the surface draws no state border, which differs from a border in a
        // transparent colour.
        std::optional<AdaptiveColor> border;
    };
    // Focus shows either as an outline or as the hover fill of 0.3, never both. An invalid field
    // keeps its danger border under either focus appearance and even when disabled, whereas
    // disabling removes the highlight of a press or hover. The 0.3 of a hover also needs
    // respondsToHover.
    const Case cases[] = {
        {"resting", {}, 0, std::nullopt},
        {"hovered", {.isHovering = true}, 0.3, std::nullopt},
        {"pressed", {.isPressed = true}, 0.42, std::nullopt},
        {"focused outline", {.isFocused = true}, 0, BrandAccent::color()},
        {"focused fill",
         {.isFocused = true, .focusAppearance = Focus::hoverFill},
         0.3,
         std::nullopt},
        {"invalid fill",
         {.isInvalid = true, .focusAppearance = Focus::hoverFill},
         0,
         SemanticColor::danger()},
        {"disabled pressed and hovered",
         {.isEnabled = false, .isPressed = true, .isHovering = true},
         0,
         std::nullopt},
        {"disabled invalid", {.isEnabled = false, .isInvalid = true}, 0, SemanticColor::danger()},
        {"no hover response", {.respondsToHover = false, .isHovering = true}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppTaskFieldSurface::highlightOpacity(c.state), c.highlight);
        EXPECT_EQ(AppTaskFieldSurface::borderColor(c.state), c.border);
    }
}

TEST(AppTaskFieldsTest, FieldCursorFollowsTheEnabledFlagUnderThePointer)
{
    AppTaskFieldContainer container(new QLabel(QStringLiteral("Projeto")));
    send(container, QEvent::Enter);
    EXPECT_EQ(container.cursor().shape(), Qt::PointingHandCursor);
    // The pointer has not moved, so the cursor has to change with the enabled flag and not wait
    // for the next enter event.
    container.setEnabled(false);
    EXPECT_EQ(container.cursor().shape(), Qt::ForbiddenCursor);
    // Leaving resets the cursor to the arrow even though the container is still disabled.
    send(container, QEvent::Leave);
    EXPECT_EQ(container.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(container.surfaceState().respondsToHover);
}

TEST(AppTaskFieldsTest, TextFieldNeverLightsUpAndExternalFocusRulesItsBorder)
{
    AppTaskTextField field;
    send(field, QEvent::Enter);
    EXPECT_EQ(AppTaskFieldSurface::highlightOpacity(field.surfaceState()), 0);
    EXPECT_EQ(field.cursor().shape(), Qt::IBeamCursor);
    // Focus is set by the owner here. The field is never shown and has no keyboard focus, so the
    // border can only come from this flag.
    field.setExternalFocus(true);
    EXPECT_EQ(AppTaskFieldSurface::borderColor(field.surfaceState()), BrandAccent::color());
    field.setExternalFocus(false);
    EXPECT_EQ(AppTaskFieldSurface::borderColor(field.surfaceState()), std::nullopt);
    field.setInvalid(true);
    EXPECT_EQ(AppTaskFieldSurface::borderColor(field.surfaceState()), SemanticColor::danger());
}

TEST(AppTaskFieldsTest, LabeledFieldShowsAHelpRowOnlyForANonEmptyHelp)
{
    // An empty help text creates no label at all, so callers of helpLabel() have to expect null.
    AppLabeledField empty(QStringLiteral("Nome"), QString(), new QLineEdit);
    EXPECT_EQ(empty.helpLabel(), nullptr);
    AppLabeledField withHelp(QStringLiteral("Nome"), QStringLiteral("Um texto longo de ajuda"),
                             new QLineEdit);
    ASSERT_NE(withHelp.helpLabel(), nullptr);
    EXPECT_TRUE(withHelp.helpLabel()->wordWrap());
}

TEST(AppTaskFieldsTest, FieldButtonTogglesItsPopoverAndDisablingClosesIt)
{
    AppTaskFieldButton button(QStringLiteral("Prioridade"), QStringLiteral("Alta"),
                              new QLabel(QStringLiteral("Alta")), Focus::outline);
    // The button is never shown, so it gets a size by hand; the simulated click lands at the
    // centre of that area.
    button.resize(140, 26);
    QSignalSpy changes(&button, &AppTaskFieldButton::presentedChanged);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.isPresented());
    button.setEnabled(false);
    EXPECT_FALSE(button.isPresented());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isPresented());
    // The click that opens and the disabling that closes make two changes. The click on the
    // disabled button adds none.
    EXPECT_EQ(changes.count(), 2);
}

TEST(AppTaskFieldsTest, FieldMenuFaceShowsTheChoice)
{
    const QList<AppTaskMenuEntry> entries{{.id = "a", .title = "Alta", .systemImage = "flag"},
                                          {.id = "b", .title = "Baixa"}};
    // The selected ID matches no entry, so the face is empty, no entry is chosen and the
    // description falls back to the "not defined" text.
    AppTaskFieldMenu::Values values{.title = "Prioridade",
                                    .entries = entries,
                                    .selectedID = "zzz",
                                    .background = TaskFieldColor::background(),
                                    .foreground = SystemColor::primaryLabel()};
    QStringList chosen;
    AppTaskFieldMenu menu(values, [&chosen](const QString& id) { chosen << id; });
    EXPECT_EQ(menu.faceText(), QString());
    EXPECT_FALSE(menu.chosenEntry());
    EXPECT_EQ(menu.accessibleDescription(), QStringLiteral("Não definido"));
    values.selectedID = "a";
    // A given title replaces the entry's own "Alta" on the face, while the icon still comes from
    // the entry found by ID.
    values.selectedTitle = QStringLiteral("Personalizada");
    menu.setValues(values);
    EXPECT_EQ(menu.faceText(), QStringLiteral("Personalizada"));
    EXPECT_EQ(menu.chosenEntry()->systemImage, QStringLiteral("flag"));
    // Native indexes start with the menu's title at 0, so entry "a" is 1 and entry "b" is 2.
    menu.nativeMenu().selectItem(2);
    EXPECT_EQ(chosen, QStringList{"b"});
}

TEST(AppTaskFieldsTest, SearchFieldClearButtonWidthAndDisabledReason)
{
    int submits = 0;
    // Both widths are given, and the fixed 200 wins over the maximum of 400.
    AppSearchField field(QStringLiteral("Buscar tarefas"),
                         {.fixedWidth = 200, .maximumWidth = 400, .height = 28},
                         [&submits] { ++submits; });
    // The field has to be shown first: isVisible() is false for a child of a hidden window,
    // whatever its own setting.
    field.show();
    EXPECT_EQ(field.width(), 200);
    EXPECT_EQ(field.lineEdit()->accessibleName(), QStringLiteral("Buscar tarefas"));
    EXPECT_FALSE(field.clearButton()->isVisible());
    QTest::keyClick(field.lineEdit(), Qt::Key_A);
    EXPECT_TRUE(field.clearButton()->isVisible());
    QTest::keyClick(field.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(submits, 1);
    QTest::mouseClick(field.clearButton(), Qt::LeftButton);
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.clearButton()->isVisible());

    field.setFieldEnabled(false);
    EXPECT_FALSE(field.isEnabled());
    // The options give no reason, so the text is built from the field's title, "Buscar tarefas".
    EXPECT_EQ(field.accessibleDescription(),
              QStringLiteral("Buscar tarefas não está disponível neste contexto"));
    EXPECT_FALSE(field.clearButton()->options().isEnabled);
}

TEST(AppTaskFieldsTest, SearchFieldWithoutSubmitIgnoresReturn)
{
    // With no submit callback, Return has to do nothing and must not call an empty function. The
    // default options also give the height of 28 checked below.
    AppSearchField field(QStringLiteral("Buscar"), {});
    QTest::keyClick(field.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(field.minimumHeight(), 28);
}
