/*
 * Runs the meeting form's fields through the validator and checks both outcomes: the message of
 * the first check that fails, or a cleaned draft. Every case starts from the same valid fields and
 * changes only what it needs, so a failure can be traced to that change. The rows with two faults
 * fix the order of the checks, which decides the message the user sees. All calls share one
 * destination list that covers the writable, reconnect and read-only answers.
 */
#include "Timeline/Creation/TimelineMeetingDraftValidator.h"

#include <gtest/gtest.h>

namespace {

// The access values matter more than the names here: two writable entries, one that needs
// reconnection and one that is read-only. The system calendar is writable, so a refusal that
// involves it must come from the guests and not from its access.
const QList<TimelineMeetingDestination> validatorDestinations{
    {QStringLiteral("apple-calendar:CAL-1"), TimelineMeetingDestinationProvider::systemCalendar,
     QStringLiteral("Calendário do sistema"), std::nullopt,
     TimelineMeetingDestinationAccess::writable},
    {QStringLiteral("google:ana@exemplo.com"), TimelineMeetingDestinationProvider::google,
     QStringLiteral("Google Calendar"), QStringLiteral("ana@exemplo.com"),
     TimelineMeetingDestinationAccess::writable},
    {QStringLiteral("google:bia@exemplo.com"), TimelineMeetingDestinationProvider::google,
     QStringLiteral("Google Calendar"), QStringLiteral("bia@exemplo.com"),
     TimelineMeetingDestinationAccess::requiresReconnect},
    {QStringLiteral("microsoft:leitura@exemplo.com"), TimelineMeetingDestinationProvider::microsoft,
     QStringLiteral("Microsoft Calendar"), QStringLiteral("leitura@exemplo.com"),
     TimelineMeetingDestinationAccess::readOnly},
};

// Gives fields that pass every check, with padding left on the title and place so that the
// trimming is exercised too. The interval lasts 1800 seconds, and guests and link are empty
// because neither is required while a place is given.
TimelineMeetingDraftValidator::Fields validFields()
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1773838800000, Qt::UTC);
    return {QStringLiteral("  Alinhamento \n"), QString(),
            QStringLiteral(" Sala 3 "),         QString(),
            {start, start.addSecs(1800)},       QStringLiteral("google:ana@exemplo.com")};
}

} // namespace

TEST(TimelineMeetingDraftValidatorTest, FirstFailingCheckGivesItsMessage)
{
    using Fields = TimelineMeetingDraftValidator::Fields;
    // The change is applied to a fresh copy of the valid fields, so rows can't affect each other
    // and may stand in any order.
    struct Case {
        const char* name;
        std::function<void(Fields&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"blank title wins over a bad interval",
         [](Fields& f) {
             // Both title and interval are bad here. The expected message is the title's, which
             // fixes that the title is checked first. An end equal to the start is already
             // invalid, as the next row shows on its own.
             f.title = QStringLiteral(" \n ");
             f.interval.end = f.interval.start;
         },
         "Informe o título da reunião."},
        {"zero interval", [](Fields& f) { f.interval.end = f.interval.start; },
         "O intervalo da reunião é inválido."},
        {"two at signs in a row", [](Fields& f) { f.guestInput = QStringLiteral("a@@b.com"); },
         "Revise os e-mails dos convidados."},
        {"empty local part", [](Fields& f) { f.guestInput = QStringLiteral("@b.com"); },
         "Revise os e-mails dos convidados."},
        {"no dot after the at sign", [](Fields& f) { f.guestInput = QStringLiteral("a@b"); },
         "Revise os e-mails dos convidados."},
        {"space inside", [](Fields& f) { f.guestInput = QStringLiteral("ana silva@b.com"); },
         "Revise os e-mails dos convidados."},
        {"guest error wins over a missing place",
         [](Fields& f) {
             // The guest has two at signs and the place is gone with no link to replace it. Guests
             // must therefore be checked before the place-or-link rule.
             f.guestInput = QStringLiteral("a@b.com@c.com");
             f.location.clear();
         },
         "Revise os e-mails dos convidados."},
        {"neither place nor link", [](Fields& f) { f.location = QStringLiteral("  "); },
         "Informe um local ou link de reunião."},
        {"link of another scheme",
         [](Fields& f) { f.meetingLink = QStringLiteral("ftp://meet.exemplo.com"); },
         "Informe um link de reunião válido."},
        {"web link without host", [](Fields& f) { f.meetingLink = QStringLiteral("https:///x"); },
         "Informe um link de reunião válido."},
        {"not a URL", [](Fields& f) { f.meetingLink = QStringLiteral("sala de reunião"); },
         "Informe um link de reunião válido."},
        {"no destination", [](Fields& f) { f.destinationID.reset(); },
         "Selecione um calendário de destino."},
        {"unknown destination",
         [](Fields& f) { f.destinationID = QStringLiteral("google:Ana@exemplo.com"); },
         "Selecione um calendário de destino."},
        {"read only",
         [](Fields& f) { f.destinationID = QStringLiteral("microsoft:leitura@exemplo.com"); },
         "O calendário selecionado está disponível somente para leitura."},
        {"needs reconnection",
         [](Fields& f) { f.destinationID = QStringLiteral("google:bia@exemplo.com"); },
         "Reconecte esta conta em Apps conectados para confirmar a permissão de escrita."},
        {"guests with Calendário do sistema",
         [](Fields& f) {
             // This destination is accepted without guests, and this guest is well formed. Only
             // the combination is refused, so both fields have to change in this row.
             f.destinationID = QStringLiteral("apple-calendar:CAL-1");
             f.guestInput = QStringLiteral("bia@exemplo.com");
         },
         "O Calendário do sistema cria o evento local, mas não envia convites. Para convidar por "
         "e-mail, escolha Google ou Microsoft."},
    };
    // The trace name tells which row failed, since all rows share the same assertions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fields fields = validFields();
        c.change(fields);
        // The attempt ID can be random because a failed result is only asked for its message.
        const auto result = TimelineMeetingDraftValidator::validate(fields, validatorDestinations,
                                                                    QUuid::createUuid());
        ASSERT_FALSE(result.isValid());
        EXPECT_EQ(result.message(), QString::fromUtf8(c.message));
    }
}

TEST(TimelineMeetingDraftValidatorTest, ValidDraftIsNormalised)
{
    // The caller supplies the attempt ID and the validator carries it into the draft unchanged.
    // The coordinator uses that ID to recognise a retry, so validation must not make a new one.
    const QUuid attempt = QUuid::createUuid();
    auto fields = validFields();
    // Semicolon, comma and line breaks all separate guests. The run of comma, CR, LF, LF yields
    // empty pieces that are dropped, leaving three guests.
    fields.guestInput =
        QStringLiteral(" ANA@Exemplo.com ; bia@exemplo.com,\r\n\n caio@exemplo.com ");
    fields.meetingLink = QStringLiteral(" HTTPS://meet.exemplo.com/abc ");
    const auto result =
        TimelineMeetingDraftValidator::validate(fields, validatorDestinations, attempt);
    ASSERT_TRUE(result.isValid());
    // Guests and link are trimmed but keep their capitals, unlike destination IDs in the catalog.
    // An upper-case scheme is still accepted as a web link.
    const TimelineMeetingDraft expected{attempt,
                                        QStringLiteral("Alinhamento"),
                                        {QStringLiteral("ANA@Exemplo.com"),
                                         QStringLiteral("bia@exemplo.com"),
                                         QStringLiteral("caio@exemplo.com")},
                                        QStringLiteral("Sala 3"),
                                        QStringLiteral("HTTPS://meet.exemplo.com/abc"),
                                        fields.interval,
                                        QStringLiteral("google:ana@exemplo.com")};
    EXPECT_EQ(result.draft(), expected);
    // Validating the same fields with the same attempt ID gives an equal result, so nothing random
    // or time-based may enter the draft.
    EXPECT_EQ(TimelineMeetingDraftValidator::validate(fields, validatorDestinations, attempt),
              result);
    // Input made only of separators and blanks means no guests, not an invalid guest.
    EXPECT_TRUE(TimelineMeetingDraftValidator::guestList(QStringLiteral(" ,;\n ")).isEmpty());

    // With the place cleared, the link alone meets the place-or-link rule. Clearing the guests is
    // what lets the system calendar through.
    fields.destinationID = QStringLiteral("apple-calendar:CAL-1");
    fields.guestInput.clear();
    fields.location.clear();
    EXPECT_TRUE(
        TimelineMeetingDraftValidator::validate(fields, validatorDestinations, attempt).isValid());
}
