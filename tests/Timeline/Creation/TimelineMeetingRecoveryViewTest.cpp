/*
 * Builds the recovery sheet for a pending meeting attempt from plain inputs and checks what it
 * shows and offers. The inputs alone decide the phase: whether a draft could be read, whether the
 * meeting is confirmed and whether a retry is allowed. Tests find buttons and labels by their
 * exact visible text, so a change of wording in the view has to be made here as well. Discarding
 * takes two steps, a button on the sheet and then a warning box, and only the second may emit the
 * signal. Each sheet is also rendered in both colour schemes and checked for keyboard use.
 */
#include "Timeline/Widgets/Creation/TimelineMeetingRecoveryView.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "TestTime.h"
#include "UnnamedFocusStops.h"

#include "ScreenRenders.h"
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace TestSupport;
using DesignSystem::ColorScheme;

namespace {

// The place is left empty on purpose: a later test checks that the sheet then has no row for it.
// Each call makes a new attempt ID, so two drafts from here are never equal.
TimelineMeetingDraft recoveryDraft()
{
    return {QUuid::createUuid(),
            QStringLiteral("Alinhamento semanal"),
            {QStringLiteral("ana@exemplo.com"), QStringLiteral("bia@exemplo.com")},
            QString(),
            QStringLiteral("https://meet.exemplo.com/abc"),
            {inSaoPauloMarch2026(12, 14), inSaoPauloMarch2026(12, 14, 30)},
            QStringLiteral("google:ana@exemplo.com")};
}

// Visibility is asked relative to the sheet, because the sheet itself need not be on screen; a
// plain isVisible() would be false for every button of an unshown sheet. The titles keep child
// order, so comparing the lists also checks the order of the buttons.
QStringList recoverySheetButtonTitles(QWidget& sheet)
{
    QStringList titles;
    for (QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&sheet))
            titles.append(button->text());
    return titles;
}

// The whole label text must match, not a part of it. Hidden labels count too, so a false answer
// means that no label holds the text, not merely that it is out of sight.
bool recoverySheetShows(QWidget& sheet, const QString& text)
{
    const auto labels = sheet.findChildren<QLabel*>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&](QLabel* label) { return label->text() == text; });
}

} // namespace

TEST(TimelineMeetingRecoveryViewTest, EachPhaseOffersItsWaysOut)
{
    // The name doubles as the file name of the saved render, so it must stay unique among the
    // rows.
    struct Case {
        const char* name;
        TimelineMeetingRecoveryView::Inputs inputs;
        QStringList buttons;
        QString title;
    };
    const QString pendingTitle = QStringLiteral("Tentativa de reunião pendente");
    // The two flags at the end of each input are confirmed and retry allowed. The unreadable row
    // passes true for retry yet expects no retry button: without a draft there is nothing to send
    // again. The confirmed row leaves a single way out and changes the title.
    const Case cases[] = {
        {"timeline-recovery-retryable",
         {recoveryDraft(), QStringLiteral("Falha de rede: conexão recusada."),
          QStringLiteral("Google Calendar"), false, true},
         {QStringLiteral("Descartar tentativa…"), QStringLiteral("Revisar conexão"),
          QStringLiteral("Tentar novamente")},
         pendingTitle},
        {"timeline-recovery-review",
         {recoveryDraft(), QStringLiteral("Confira o calendário."),
          QStringLiteral("Calendário do sistema"), false, false},
         {QStringLiteral("Descartar tentativa…"), QStringLiteral("Revisar conexão")},
         pendingTitle},
        {"timeline-recovery-unreadable",
         {std::nullopt, QStringLiteral("Não foi possível recuperar a tentativa local de reunião."),
          QStringLiteral("Destino não recuperado"), false, true},
         {QStringLiteral("Descartar tentativa…"), QStringLiteral("Revisar conexão")},
         pendingTitle},
        {"timeline-recovery-confirmed",
         {recoveryDraft(),
          QStringLiteral("A reunião foi confirmada pelo calendário. Conclua esta confirmação para "
                         "liberar novas ações."),
          QStringLiteral("Google Calendar"), true, false},
         {QStringLiteral("Concluir")},
         QStringLiteral("Reunião confirmada")},
    };
    // Every row is built once for each scheme, so four rows give eight renders.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TimelineMeetingRecoveryView sheet(c.inputs, saoPaulo);
            // The palette and size are set before the render is saved, so the image has the
            // scheme's colours and the sheet's natural size.
            sheet.setPalette(DesignSystem::appPalette(scheme));
            sheet.adjustSize();
            EXPECT_EQ(recoverySheetButtonTitles(sheet), c.buttons);
            EXPECT_TRUE(recoverySheetShows(sheet, c.title));
            // This compares two truths: the notice must be present when the draft is missing and
            // absent in every phase that has one.
            EXPECT_EQ(recoverySheetShows(
                          sheet, QStringLiteral("Os detalhes locais desta tentativa ficaram "
                                                "ilegíveis. Confira o calendário remoto antes "
                                                "de remover a proteção e iniciar outra "
                                                "reunião.")),
                      !c.inputs.draft);
            TestSupport::saveScreenRender(sheet, QString::fromLatin1(c.name) +
                                                     (scheme == ColorScheme::dark
                                                          ? QStringLiteral("-dark.png")
                                                          : QStringLiteral("-light.png")));
        }
    }
}

TEST(TimelineMeetingRecoveryViewTest, DiscardOnlyAfterTheWarning)
{
    // The inputs are those of a retryable attempt, a phase in which the discard button is offered.
    TimelineMeetingRecoveryView sheet({recoveryDraft(), QStringLiteral("Sem resposta."),
                                       QStringLiteral("Google Calendar"), false, true},
                                      saoPaulo);
    QSignalSpy discards(&sheet, &TimelineMeetingRecoveryView::discardRequested);
    EXPECT_TRUE(recoverySheetShows(sheet, QStringLiteral("ana@exemplo.com, bia@exemplo.com")));
    // Both ends are written in full in the zone given to the sheet, even though they fall on the
    // same day.
    EXPECT_TRUE(recoverySheetShows(
        sheet, QStringLiteral("12 de mar. de 2026, 14:00 – 12 de mar. de 2026, 14:30")));
    // An empty place must leave out its caption as well, not show a caption with nothing beside
    // it.
    EXPECT_FALSE(recoverySheetShows(sheet, QStringLiteral("Local")));
    // The first pass declines and the second accepts. Because the discard button is clicked again
    // in each pass, this also shows that declining leaves the sheet able to ask once more.
    for (const char* choice : {"Continuar protegendo a tentativa", "Descartar mesmo assim"}) {
        SCOPED_TRACE(choice);
        for (QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("Descartar tentativa…"))
                button->click();
        // The warning is fetched after the click has returned, so it must open without blocking. A
        // box run with exec() would hold the test inside click().
        QMessageBox* warning = sheet.discardConfirmation();
        ASSERT_TRUE(warning);
        for (QAbstractButton* button : warning->buttons())
            if (button->text() == QString::fromUtf8(choice))
                button->click();
    }
    // One signal for two warnings: neither the discard button nor the declining choice may emit
    // it.
    EXPECT_EQ(discards.count(), 1);
    sheet.reject();
    EXPECT_TRUE(sheet.result() == QDialog::Rejected || sheet.isHidden());
}

// The sheet in each of its phases, and its discard warning, takes the keyboard, keeps Tab
// inside and names every place Tab stops at.
TEST(TimelineMeetingRecoveryViewTest, EachPhaseTakesTheKeyboardAndNamesItsStops)
{
    // One set of inputs for each shape of the sheet: with a draft, without one, and confirmed. The
    // messages are short because only the keyboard behaviour is under test.
    const std::pair<const char*, TimelineMeetingRecoveryView::Inputs> phases[] = {
        {"retryable",
         {recoveryDraft(), QStringLiteral("Sem resposta."), QStringLiteral("Google Calendar"),
          false, true}},
        {"unreadable",
         {std::nullopt, QStringLiteral("Ilegível."), QStringLiteral("Destino não recuperado"),
          false, false}},
        {"confirmed",
         {recoveryDraft(), QStringLiteral("Confirmada."), QStringLiteral("Google Calendar"), true,
          false}},
    };
    for (const auto& [name, inputs] : phases) {
        SCOPED_TRACE(name);
        TimelineMeetingRecoveryView sheet(inputs, saoPaulo);
        QStringList faults = TestSupport::keyboardFaultsOfShown(sheet);
        // The faults are joined into the failure output, so one run names all the stops at fault.
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        // The confirmed phase has no such button, so nothing is clicked there and the condition
        // below passes over the missing warning.
        for (QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("Descartar tentativa…"))
                button->click();
        if (QMessageBox* warning = sheet.discardConfirmation()) {
            faults = TestSupport::keyboardFaultsOfOpened(warning);
            EXPECT_TRUE(faults.isEmpty()) << "warning: " << faults.join('\n').toStdString();
            // The warning is closed before its sheet, and the sheet before the next phase starts,
            // so no open dialog is left to hold the keyboard.
            warning->reject();
        }
        sheet.done(QDialog::Accepted);
    }
}
