// links: PlatformCore Qt6::Core
// A large preference suite: reading it from its file, and writing it after one change.
#include "Platform/Defaults/UserDefaults.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using Platform::UserDefaults;

namespace {

// The read benchmark expects exactly this many keys back, so the keys built below must stay
// distinct.
constexpr int suiteKeys = 80'000;

// A suite file of `suiteKeys` keys of mixed types, in a folder removed with the fixture.
class LargeSuite {
public:
    LargeSuite()
    {
        QVariantMap values;
        for (int i = 0; i < suiteKeys; ++i) {
            // Padding to six digits, as in `app.preference.000042`, gives all keys one length and
            // makes their text order the numeric one.
            const QString key = QStringLiteral("app.preference.%1").arg(i, 6, 10, QLatin1Char('0'));
            // The remainder picks the type: 8 is stored as an integer, 9 as true, 10 as text and 7
            // as a list of 1.0 and "x".
            switch (i % 4) {
            case 0:
                values.insert(key, qint64(i));
                break;
            case 1:
                values.insert(key, i % 3 == 0);
                break;
            case 2:
                values.insert(key, QStringLiteral("valor %1").arg(i));
                break;
            default:
                values.insert(key, QVariantList{double(i) / 7, QStringLiteral("x")});
            }
        }
        UserDefaults::makeAtPath(path())->replaceAll(values);
    }

    QString path() const { return m_folder.filePath(QStringLiteral("suite.json")); }

private:
    QTemporaryDir m_folder;
};

void BM_ReadSuiteOf80000Keys(benchmark::State& state)
{
    const LargeSuite suite;
    for (auto _ : state) {
        // Opened anew in each iteration, so that reading the file is part of the measured time.
        const auto defaults = UserDefaults::makeAtPath(suite.path());
        if (defaults->dictionaryRepresentation().size() != suiteKeys)
            state.SkipWithError("the suite did not read back whole");
    }
}
BENCHMARK(BM_ReadSuiteOf80000Keys)->Unit(benchmark::kMillisecond);

void BM_WriteOneChangeToASuiteOf80000Keys(benchmark::State& state)
{
    const LargeSuite suite;
    const auto defaults = UserDefaults::makeAtPath(suite.path());
    // Raised before each write, so no iteration stores the value already there. The first one adds
    // a key to the suite's 80,000, and the later ones replace its value.
    qint64 counter = 0;
    for (auto _ : state)
        defaults->setInteger(QStringLiteral("app.counter"), ++counter);
}
BENCHMARK(BM_WriteOneChangeToASuiteOf80000Keys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
