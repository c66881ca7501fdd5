#include "Platform/Desktop/FontMatchesAhead.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <thread>

using namespace Platform;

namespace {

// Each on a thread of its own: Qt keeps a thread's faces for that thread alone, so a new thread
// makes its face again, asking fontconfig (or the answers) as a start's interface thread does.
void onNewThread(const std::function<void()>& work)
{
    std::thread(work).join();
}

QImage drawn(const QString& family)
{
    QFont font(family);
    font.setPixelSize(19);
    font.setBold(true);
    QImage image(QSize(220, 32), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 24), QStringLiteral("Agenda 0123 Orv-Velmo"));
    return image;
}

// The faces a thread asked fontconfig for while it drew in a family, and what it drew.
struct Drawing {
    QList<QByteArray> faces;
    QImage image;
};

Drawing recordedDrawing(const QString& family)
{
    Drawing recorded;
    onNewThread([&] {
        FontMatchesAhead::recordOnThisThread();
        recorded.image = drawn(family);
        recorded.faces = FontMatchesAhead::finish();
    });
    return recorded;
}

QString fileOf(const QByteArray& face)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.constData()));
    FcChar8* file = nullptr;
    QString path;
    if (pattern && FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch)
        path = QString::fromUtf8(reinterpret_cast<const char*>(file));
    FcPatternDestroy(pattern);
    return path;
}

} // namespace

TEST(FontMatchesAhead, AFaceMadeFromAnAnswerWorkedOutAheadDrawsAsOneFontconfigMatched)
{
    const QString family = QGuiApplication::font().family();
    const Drawing byFontconfig = recordedDrawing(family);
    const QList<QByteArray>& faces = byFontconfig.faces;
    ASSERT_FALSE(faces.isEmpty());
    EXPECT_FALSE(fileOf(faces.first()).isEmpty()) << faces.first().toStdString();
    const int takenBefore = FontMatchesAhead::answersTaken();
    QImage byAnswer;
    QList<QByteArray> recordedAgain;
    onNewThread([&] {
        FontMatchesAhead::recordOnThisThread();
        onNewThread([&] { FontMatchesAhead::workOut(faces); });
        byAnswer = drawn(family);
        recordedAgain = FontMatchesAhead::finish();
    });
    EXPECT_EQ(FontMatchesAhead::answersTaken() - takenBefore, faces.size());
    EXPECT_EQ(byAnswer, byFontconfig.image);
    // A face answered ahead was not asked of fontconfig, so the record holds only the others.
    EXPECT_TRUE(recordedAgain.isEmpty());
}

TEST(FontMatchesAhead, AnswersNoLongerHoldOnceAFaceIsRegisteredOrTheRoundHasEnded)
{
    const QString family = QGuiApplication::font().family();
    const Drawing byFontconfig = recordedDrawing(family);
    const QList<QByteArray>& faces = byFontconfig.faces;
    ASSERT_FALSE(faces.isEmpty());
    const int takenBefore = FontMatchesAhead::answersTaken();

    // Worked out, then a face registered: fontconfig could now match otherwise.
    QImage afterRegistering;
    QList<QByteArray> recordedThen;
    onNewThread([&] {
        FontMatchesAhead::recordOnThisThread();
        FontMatchesAhead::workOut(faces);
        const int registered = QFontDatabase::addApplicationFont(fileOf(faces.first()));
        ASSERT_GE(registered, 0);
        afterRegistering = drawn(family);
        recordedThen = FontMatchesAhead::finish();
        QFontDatabase::removeApplicationFont(registered);
    });
    EXPECT_EQ(FontMatchesAhead::answersTaken(), takenBefore);
    EXPECT_EQ(recordedThen, faces);
    EXPECT_EQ(afterRegistering, byFontconfig.image);

    // Worked out after the round ended: nothing is kept.
    QImage afterTheRound;
    onNewThread([&] {
        FontMatchesAhead::workOut(faces);
        afterTheRound = drawn(family);
    });
    EXPECT_EQ(FontMatchesAhead::answersTaken(), takenBefore);
    EXPECT_EQ(afterTheRound, byFontconfig.image);
}

TEST(FontMatchesAhead, NamesFontconfigCannotReadOrThatNameNoFaceArePassedOver)
{
    onNewThread([] {
        FontMatchesAhead::recordOnThisThread();
        FontMatchesAhead::workOut({"", ":::=", "Sans Serif:pixelsize=12", "\xff\xfe"});
        EXPECT_TRUE(FontMatchesAhead::finish().isEmpty());
    });
}
