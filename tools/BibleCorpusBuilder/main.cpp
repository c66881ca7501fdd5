// BibleCorpusBuilder DATASETS DATA DOWNLOADS PINS_TEMPLATE PINS_HEADER: builds every shipped
// Bible database from the datasets folder into the program's data folder, the downloadable
// translations into the downloads folder, then the notices and the header of pinned sizes and
// digests. Each stage is one function; the first failure stops the build.
#include "AcademicPackBuild.h"
#include "CrossReferenceBuild.h"
#include "MainCorpusBuild.h"
#include "PinnedHeader.h"
#include "ShippedNotices.h"
#include "TranslationArchivesBuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

using namespace BibleCorpusBuilder;

namespace {

// In this order: the main corpus first, whose datasets the notices list first.
const Stage stages[] = {
    {"main corpus", buildMainCorpus},
    {"academic pack", buildAcademicPack},
    {"cross references", buildCrossReferencePack},
    {"downloadable translations", buildTranslationArchives},
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (arguments.size() != 6) {
        err << "uso: BibleCorpusBuilder PASTA_DOS_DADOS PASTA_DE_SAIDA PASTA_DE_DOWNLOADS "
               "MODELO_DO_CABECALHO CABECALHO\n";
        return 2;
    }
    const BuildFolders folders{arguments.at(1), arguments.at(2), arguments.at(3)};
    for (const QString& folder : {folders.output, folders.downloads}) {
        if (!QDir().mkpath(folder)) {
            err << "não foi possível criar " << folder << '\n';
            return 1;
        }
    }
    ShippedData shipped;
    for (const Stage& stage : stages) {
        QElapsedTimer timer;
        timer.start();
        const BibleKit::BibleResult<QString> summary = stage.run(folders, shipped);
        if (!summary) {
            err << stage.name << ": " << summary.error().description() << '\n';
            return 1;
        }
        out << stage.name << " (" << timer.elapsed() / 1000.0 << " s): " << summary.value()
            << Qt::endl;
    }
    if (const auto written = writeNotices(folders, shipped); !written) {
        err << written.error().description() << '\n';
        return 1;
    }
    if (const auto written = writePinnedHeader(arguments.at(4), arguments.at(5), shipped);
        !written) {
        err << written.error().description() << '\n';
        return 1;
    }
    return 0;
}
