// The store of the window benchmarks: 10,000 tasks (or another count) in six projects with five
// tags and, when asked, activity segments of the last month, as a file each benchmark copies.
#pragma once

#include "BenchStore.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Result.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace {

constexpr int windowBenchTaskCount = 10'000;

QTemporaryDir& windowBenchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Task `i` of the store. The schedule follows i % 10: a tenth today (a quarter of those at a
// time between 8 and 18 h), a fifth on a later day, a tenth overdue, the rest unscheduled. The
// title, detail, tags, project and completion follow the place within that class (k), so every
// schedule has all of them; one in eight is completed, half of those today.
IssueTask::Fields benchTaskFields(int i, const QList<Project*>& projects, const QDateTime& now)
{
    static const QStringList titles{
        QStringLiteral("Revisar contrato"),   QStringLiteral("Ligar para o cliente"),
        QStringLiteral("Enviar relatório"),   QStringLiteral("Comprar material"),
        QStringLiteral("Pagar fornecedor"),   QStringLiteral("Preparar apresentação"),
        QStringLiteral("Atualizar planilha"), QStringLiteral("Agendar reunião"),
        QStringLiteral("Responder e-mails"),  QStringLiteral("Estudar capítulo")};
    static const QStringList tagTexts{QStringLiteral("urgente, cliente"), QStringLiteral("casa"),
                                      QStringLiteral("financeiro"), QString(),
                                      QStringLiteral("espera, cliente")};
    const int k = i / 10;
    const QDate today = now.date();
    IssueTask::Fields f;
    f.title = QStringLiteral("%1 %2").arg(titles[k % titles.size()]).arg(i);
    if (k % 3)
        f.detail = QStringLiteral("Conferir os valores e avisar a equipe.");
    f.tagsText = tagTexts[k / 2 % tagTexts.size()];
    f.project = k % 5 < 3 ? projects[k / 3 % projects.size()] : nullptr;
    f.createdAt = now.toUTC().addSecs(-60 * i);
    f.updatedAt = f.createdAt;
    switch (i % 10) {
    case 0:
        f.statusRawValue = rawValue(TaskStatus::today);
        if (k % 4 == 0)
            f.scheduledAt = QDateTime(today, QTime(8 + k / 4 % 10, k / 40 % 4 * 15));
        else
            f.scheduledDayKey = today.toString(Qt::ISODate);
        break;
    case 1:
    case 2:
        f.statusRawValue = rawValue(TaskStatus::upcoming);
        f.scheduledDayKey = today.addDays(1 + k % 30).toString(Qt::ISODate);
        break;
    case 3:
        f.scheduledDayKey = today.addDays(-1 - k % 10).toString(Qt::ISODate);
        break;
    default:
        break;
    }
    if (k % 8 == 7) {
        f.statusRawValue = rawValue(TaskStatus::completed);
        f.completedAt = k % 16 == 7 ? now.addSecs(-60) : now.addDays(-2);
    }
    return f;
}

// The store of 10,000 tasks (or `taskCount`) in six projects (three pinned) with five tags, and
// `segmentCount` activity segments over the last 30 days up to now (three in four attributed to
// a task), made once per process and size and dated from the moment it is made; each benchmark
// works on its own copy.
QString windowStorePath(const char* name, int taskCount = windowBenchTaskCount,
                        int segmentCount = 0)
{
    static QHash<std::pair<int, int>, QString> seeds;
    const std::pair seed(taskCount, segmentCount);
    if (!seeds.contains(seed)) {
        const QString file = windowBenchFolder().filePath(
            QStringLiteral("seed-%1-%2.store").arg(taskCount).arg(segmentCount));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        QList<Project*> projects;
        for (const char* projectName :
             {"Reforma da casa", "App de finanças", "Clientes", "Escritório", "Pessoal", "Estudos"})
            projects << context.insert(std::make_unique<Project>(Project::Fields{
                .name = QString::fromUtf8(projectName), .isPinned = projects.size() < 3}));
        for (const char* tag : {"urgente", "cliente", "casa", "financeiro", "espera"})
            context.insert(std::make_unique<TagDefinition>(
                TagDefinition::Fields{.name = QString::fromLatin1(tag)}));
        const QDateTime now = QDateTime::currentDateTime();
        QList<IssueTask*> tasks;
        for (int i = 0; i < taskCount; ++i)
            tasks << context.insert(std::make_unique<IssueTask>(benchTaskFields(i, projects, now)));
        if (segmentCount > 0)
            insertMonthOfSegments(context, tasks, now, segmentCount);
        if (!context.save().ok())
            qFatal("could not fill the store");
        seeds.insert(seed, file);
    }
    const QString copy = windowBenchFolder().filePath(QString::fromLatin1(name) + ".store");
    QFile::remove(copy);
    if (!QFile::copy(seeds.value(seed), copy))
        qFatal("could not copy the store");
    return copy;
}

} // namespace
