// BibleCorpusBuilder DATASETS OUTPUT: builds the shipped main corpus from the datasets folder.
#include "MainCorpusBuild.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "uso: BibleCorpusBuilder PASTA_DOS_DADOS PASTA_DE_SAIDA\n";
        return 2;
    }
    const auto report = BibleCorpusBuilder::buildMainCorpus(arguments.at(1), arguments.at(2));
    if (!report) {
        err << report.error().description() << '\n';
        return 1;
    }
    QTextStream(stdout) << report.value().compactJson() << '\n';
    return 0;
}
