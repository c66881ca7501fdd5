#include "DesignSystem/Icons/SymbolCoverage.h"
#include "DesignSystem/Icons/SymbolCatalog.h"
#include "DesignSystem/Icons/SymbolCoverageFile.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Resources.h"
#include "FileContents.h"
#include "ManualTimers.h"
#include "TempFolder.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace DesignSystem;
namespace CoverageFile = DesignSystem::SymbolCoverageFile;

namespace {

QString iconOf(const char* symbolName)
{
    ensureResources();
    return SymbolCatalog::iconFile(QString::fromLatin1(symbolName)).value();
}

// A coverage of `size` whose every pixel is `alpha`, rows of odd widths included.
QImage uniformCoverage(const QSize& size, uchar alpha)
{
    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(QColor(0, 0, 0, alpha));
    return coverage;
}

// The icon as its renderer draws it into `size`, tinted the way the painter did before it kept
// coverages: the tint where the drawing covers.
QImage renderedAndTinted(const QString& iconFile, const QSize& size, const QColor& tint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter layer(&image);
    layer.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(iconFile).render(&layer, QRectF(QPointF(), size));
    layer.setCompositionMode(QPainter::CompositionMode_SourceIn);
    layer.fillRect(image.rect(), tint);
    return image;
}

} // namespace

// What the file holds comes back whole, every row of every size, up to its limit of coverage;
// anything else read as a kept file (another format or Qt, a count or side past the limits, a cut
// or a tail) is read as none.
TEST(SymbolCoverageTest, TheFileReadsBackWhatWasWrittenAndNothingFromADamagedOne)
{
    const QList<CoverageFile::Entry> entries{
        {QStringLiteral(":/a.svg"), CoverageFile::digestOf("a"), uniformCoverage({1, 1}, 7)},
        {QStringLiteral(":/b.svg"), CoverageFile::digestOf("b"), uniformCoverage({37, 5}, 255)},
        {QStringLiteral(":/b.svg"), CoverageFile::digestOf("b"),
         uniformCoverage({CoverageFile::maxSide, 3}, 128)}};
    const QByteArray bytes = CoverageFile::encode(entries);
    const QList<CoverageFile::Entry> read = CoverageFile::decode(bytes);
    ASSERT_EQ(read.size(), entries.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].iconFile, entries[i].iconFile);
        EXPECT_EQ(read[i].iconDigest, entries[i].iconDigest);
        EXPECT_EQ(read[i].coverage, entries[i].coverage) << i;
    }

    const QSize largest(CoverageFile::maxSide, CoverageFile::maxSide);
    const qsizetype fitting = CoverageFile::maxCoverageBytes / (largest.width() * largest.height());
    const QList<CoverageFile::Entry> tooMany(
        fitting + 1,
        {QStringLiteral(":/c.svg"), CoverageFile::digestOf("c"), uniformCoverage(largest, 1)});
    EXPECT_EQ(CoverageFile::decode(CoverageFile::encode(tooMany)).size(), fitting);

    // Written by hand, as an older, newer or damaged copy would be.
    const auto written = [](quint32 magic, quint32 format, const QString& qt, quint32 count,
                            qint32 width, qint32 height, qsizetype rowBytes) {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_4);
        stream << magic << format << qt << count;
        for (quint32 i = 0; i < std::min<quint32>(count, 2); ++i)
            stream << QStringLiteral(":/a.svg") << CoverageFile::digestOf("a") << width << height
                   << QByteArray(rowBytes, '\x40');
        return out;
    };
    const QString qt = QString::fromLatin1(qVersion());
    EXPECT_EQ(CoverageFile::decode(written(0x4f565343, 1, qt, 1, 4, 2, 8)).size(), 1)
        << "the hand-written form is the file's";
    struct Damaged {
        const char* what;
        QByteArray bytes;
    };
    const Damaged damaged[] = {
        {"empty", QByteArray()},
        {"another file", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")},
        {"another magic", written(0x4f565344, 1, qt, 1, 4, 2, 8)},
        {"another format", written(0x4f565343, 2, qt, 1, 4, 2, 8)},
        {"another Qt", written(0x4f565343, 1, QStringLiteral("5.15.2"), 1, 4, 2, 8)},
        {"more entries than kept",
         written(0x4f565343, 1, qt, CoverageFile::maxEntries + 1, 4, 2, 8)},
        {"fewer entries than counted", written(0x4f565343, 1, qt, 3, 4, 2, 8)},
        {"no width", written(0x4f565343, 1, qt, 1, 0, 2, 0)},
        {"a negative height", written(0x4f565343, 1, qt, 1, 4, -2, 8)},
        {"a side too long",
         written(0x4f565343, 1, qt, 1, CoverageFile::maxSide + 1, 1, CoverageFile::maxSide + 1)},
        {"rows short of the size", written(0x4f565343, 1, qt, 1, 4, 2, 7)},
        {"rows past the size", written(0x4f565343, 1, qt, 1, 4, 2, 9)},
        {"a tail after the entries", bytes + QByteArray("x")},
    };
    for (const Damaged& d : damaged)
        EXPECT_TRUE(CoverageFile::decode(d.bytes).isEmpty()) << d.what;
    for (qsizetype cut = 0; cut < bytes.size(); cut += 7)
        EXPECT_TRUE(CoverageFile::decode(bytes.left(cut)).isEmpty()) << "cut at " << cut;
}

// A symbol drawn from its coverage is the drawing its icon's renderer makes, in the tint: the
// same pixels, in every size and tint, whether the coverage was rendered now or kept.
TEST(SymbolCoverageTest, ASymbolDrawnFromItsCoverageIsItsIconsDrawingInTheTint)
{
    const QColor tints[] = {Qt::red, QColor(20, 120, 200, 160), QColor(255, 255, 255)};
    for (const char* symbol : {"bell", "gearshape", "xmark.octagon.fill", "checklist"}) {
        for (const int side : {13, 24, 36}) {
            for (const QColor& tint : tints) {
                SCOPED_TRACE(testing::Message() << symbol << " at " << side << " in "
                                                << tint.name(QColor::HexArgb).toStdString());
                QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::transparent);
                {
                    QPainter painter(&drawn);
                    paintSymbol(painter, QRectF(0, 0, side, side), QString::fromLatin1(symbol),
                                tint);
                }
                EXPECT_EQ(drawn, renderedAndTinted(iconOf(symbol), {side, side}, tint));
            }
        }
    }
}

// Kept in a file, the coverages serve the next run without a render while their icon is the
// one they were made from: an entry for another icon's bytes is rendered again and replaced.
// The file is written owner-only, in a folder made owner-only when there is none, and only once
// something new was rendered.
TEST(SymbolCoverageTest, AKeptCoverageServesTheNextRunOnlyWhileItsIconIsUnchanged)
{
    const TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("Ov Velmo Beta/symbols.cache"));
    const QString bell = iconOf("bell");
    const QString gear = iconOf("gearshape");
    const QSize size(24, 24);
    QImage bellDrawn;
    {
        SymbolCoverage first(path);
        EXPECT_FALSE(first.hasUnsaved());
        bellDrawn = first.of(bell, size);
        ASSERT_EQ(bellDrawn.format(), QImage::Format_Alpha8);
        EXPECT_TRUE(first.hasUnsaved());
        EXPECT_EQ(first.of(bell, size), bellDrawn);
        EXPECT_EQ(first.save(), QString());
        EXPECT_FALSE(first.hasUnsaved());
    }
    EXPECT_EQ(TestSupport::permissionsOf(path), 0600u);
    EXPECT_EQ(TestSupport::permissionsOf(folder.file(QStringLiteral("Ov Velmo Beta"))), 0700u);
    {
        SymbolCoverage next(path);
        EXPECT_EQ(next.of(bell, size), bellDrawn);
        EXPECT_FALSE(next.hasUnsaved()) << "read from the file, not rendered again";
    }

    // A file whose bell is solid shows that the coverage came from it; the gear's entry was
    // made from other bytes, so it is rendered as the icon now is.
    const QImage solid = uniformCoverage(size, 255);
    const QList<CoverageFile::Entry> forged{
        {bell, CoverageFile::digestOf(TestSupport::contentsOf(bell)), solid},
        {gear, CoverageFile::digestOf("an older gear"), solid}};
    ASSERT_TRUE(TestSupport::writeFile(path, CoverageFile::encode(forged)));
    QImage gearDrawn;
    {
        SymbolCoverage stale(path);
        EXPECT_EQ(stale.of(bell, size), solid);
        gearDrawn = stale.of(gear, size);
        EXPECT_NE(gearDrawn, solid);
        EXPECT_EQ(gearDrawn, SymbolCoverage().of(gear, size));
        EXPECT_TRUE(stale.hasUnsaved());
        EXPECT_EQ(stale.save(), QString());
    }
    const QList<CoverageFile::Entry> kept = CoverageFile::decode(TestSupport::contentsOf(path));
    ASSERT_EQ(kept.size(), 2);
    for (const CoverageFile::Entry& entry : kept) {
        EXPECT_EQ(entry.iconDigest,
                  CoverageFile::digestOf(TestSupport::contentsOf(entry.iconFile)));
        EXPECT_EQ(entry.coverage, entry.iconFile == gear ? gearDrawn : solid);
    }
}

// What the next save keeps: no entry of an icon that changed or went, drawn in this run or not,
// and when the file is full, the symbols drawn in this run before the others.
TEST(SymbolCoverageTest, ASaveKeepsNoEntryOfAGoneIconAndWhatThisRunDrewFirst)
{
    const TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("symbols.cache"));
    const QString bell = iconOf("bell");
    const QString gear = iconOf("gearshape");
    const QByteArray bellDigest = CoverageFile::digestOf(TestSupport::contentsOf(bell));
    QList<CoverageFile::Entry> full;
    for (int width = 1; width <= 64; ++width)
        for (int height = 1; height <= 64; ++height)
            full.append({bell, bellDigest, uniformCoverage({width, height}, 9)});
    ASSERT_EQ(full.size(), CoverageFile::maxEntries);
    full.last() = {QStringLiteral(":/designsystem/icons/outline/gone.svg"), bellDigest,
                   uniformCoverage({64, 64}, 9)};
    ASSERT_TRUE(TestSupport::writeFile(path, CoverageFile::encode(full)));
    {
        SymbolCoverage run(path);
        run.of(gear, {24, 24});
        EXPECT_EQ(run.save(), QString());
    }
    const QList<CoverageFile::Entry> kept = CoverageFile::decode(TestSupport::contentsOf(path));
    EXPECT_EQ(kept.size(), CoverageFile::maxEntries);
    EXPECT_FALSE(kept.isEmpty() || kept.front().iconFile != gear) << "drawn in this run, first";
    EXPECT_TRUE(std::none_of(kept.cbegin(), kept.cend(), [](const CoverageFile::Entry& entry) {
        return entry.iconFile.endsWith(QLatin1String("gone.svg"));
    }));
}

// A damaged file is drawn past as if there were none and replaced by a sound one at the next
// save; so are a link to a kept file and a pipe in its place, neither followed nor waited on.
// Without a file nothing is ever waiting to be written.
TEST(SymbolCoverageTest, ADamagedFileIsReplacedAndAProcessWithoutOneWritesNothing)
{
    const TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("symbols.cache"));
    const QString bell = iconOf("bell");
    const QImage expected = SymbolCoverage().of(bell, {20, 20});
    const QList<CoverageFile::Entry> solid{{bell,
                                            CoverageFile::digestOf(TestSupport::contentsOf(bell)),
                                            uniformCoverage({20, 20}, 255)}};
    ASSERT_TRUE(TestSupport::writeFile(path, CoverageFile::encode(solid).chopped(3)));
    {
        SymbolCoverage damaged(path);
        EXPECT_EQ(damaged.of(bell, {20, 20}), expected);
        EXPECT_EQ(damaged.save(), QString());
    }
    EXPECT_EQ(CoverageFile::decode(TestSupport::contentsOf(path)).size(), 1);
    EXPECT_EQ(SymbolCoverage(path).of(bell, {20, 20}), expected);

    const QString elsewhere = folder.file(QStringLiteral("elsewhere.cache"));
    ASSERT_TRUE(TestSupport::writeFile(elsewhere, CoverageFile::encode(solid)));
    const QString link = folder.file(QStringLiteral("link.cache"));
    ASSERT_TRUE(QFile::link(elsewhere, link));
    EXPECT_EQ(SymbolCoverage(link).of(bell, {20, 20}), expected);
    const QString pipe = folder.file(QStringLiteral("pipe.cache"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(SymbolCoverage(pipe).of(bell, {20, 20}), expected);

    SymbolCoverage memoryOnly;
    memoryOnly.of(bell, {20, 20});
    EXPECT_FALSE(memoryOnly.hasUnsaved());
    EXPECT_EQ(memoryOnly.save(), QString());
    EXPECT_TRUE(memoryOnly.of(bell, {0, 20}).isNull());
}

// A process that keeps its symbols writes them once it has drawn no new one for three seconds:
// each new one moves the write back. The next run draws them from the file.
TEST(SymbolCoverageTest, AProcessThatKeepsItsSymbolsWritesThemOnceItHasDrawnNoNewOne)
{
    const TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("symbols.cache"));
    TestSupport::ManualTimers timers;
    keepSymbolsBetweenRuns(path, timers);
    const auto forget =
        qScopeGuard([] { keepSymbolsBetweenRuns(QString(), Platform::Timers::system()); });
    // Tints no other drawing had, so that the painter asks for the coverages.
    static int runs = 0;
    const auto draw = [](const char* symbol) {
        QImage drawn(61, 61, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paintSymbol(painter, QRectF(0, 0, 61, 61), QString::fromLatin1(symbol),
                    QColor(1, 2, ++runs % 256));
    };
    draw("calendar");
    ASSERT_EQ(timers.pending(), 1);
    EXPECT_EQ(timers.firstInterval(), std::chrono::milliseconds(3000));
    draw("gearshape");
    timers.elapseFirst();
    EXPECT_FALSE(QFile::exists(path)) << "the second drawing moved the write back";
    timers.elapseAll();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(CoverageFile::decode(TestSupport::contentsOf(path)).size(), 2);

    SymbolCoverage next(path);
    for (const char* symbol : {"calendar", "gearshape"})
        EXPECT_EQ(next.of(iconOf(symbol), {61, 61}), SymbolCoverage().of(iconOf(symbol), {61, 61}))
            << symbol;
    EXPECT_FALSE(next.hasUnsaved()) << "drawn from the file";
}
