#include "Integrations/Mail/MailFormatModule.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// An installation without the mail module: the program still reads the common date form itself
// (MailDates), and what only GMime reads or writes is refused, not guessed.
TEST(MailFormatModule, WithoutItsModuleUnusualDatesAreNotReadAndRepliesAreRefused)
{
    QTemporaryDir prefix;
    MailFormatModule missing(prefix.filePath(QStringLiteral("lib/orv-velmo/orv-mail-format.so")));
    EXPECT_EQ(missing.replyAddress(QStringLiteral(" ana@example.com ")),
              QStringLiteral("ana@example.com"));
    EXPECT_FALSE(missing.date(QStringLiteral("5 Mar 24 09:30 GMT")));
    MailReplyFields fields;
    fields.to = "ana@example.com";
    fields.subject = "Re: Oi";
    fields.body = "Texto\r\n";
    EXPECT_FALSE(missing.reply(fields));
}

// The program's own module, found beside the program as the installed program finds it.
TEST(MailFormatModule, TheModuleBesideTheProgramReadsAndWrites)
{
    MailFormatModule& format = MailFormatModule::shared();
    const std::optional<QDateTime> date = format.date(QStringLiteral("5 Mar 24 09:30 GMT"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->toUTC(), QDateTime(QDate(2024, 3, 5), QTime(9, 30), Qt::UTC));
    MailReplyFields fields;
    fields.to = "ana@example.com";
    fields.subject = "Re: Olá";
    fields.body = "Texto\r\n";
    const std::optional<QByteArray> written = format.reply(fields);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->contains("To: ana@example.com\r\n"));
}
