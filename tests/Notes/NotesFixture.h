// A folder of Markdown notes in a temporary folder, the provider over it with a chooser that
// picks it, and the notes service with a manual clock and manual timers.
#pragma once

#include "FileContents.h"
#include "ManualTimers.h"
#include "Notes/Markdown/MarkdownNotesProvider.h"
#include "Notes/Markdown/NotesFolderChooser.h"
#include "Notes/Service/NotesService.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utime.h>

namespace NotesTesting {

class PickingChooser final : public NotesFolderChooser {
public:
    std::optional<QString> answer;
    // The dialog goes away without an answer (its window closed).
    bool abandons = false;
    // The dialog fails in a way the notes errors do not name.
    bool throws = false;
    int asked = 0;
    QFuture<std::optional<QString>> chooseFolder() override
    {
        ++asked;
        if (abandons) {
            QPromise<std::optional<QString>> unanswered;
            unanswered.start();
            return unanswered.future();
        }
        if (throws)
            return QtFuture::makeExceptionalFuture<std::optional<QString>>(
                std::make_exception_ptr(std::runtime_error("the dialog broke")));
        return QtFuture::makeReadyFuture(answer);
    }
};

// Writes `text` to `relative` under `root`, dated `secondsSinceEpoch` when given.
inline void writeNote(const QString& root, const QString& relative, const QByteArray& text,
                      std::optional<qint64> secondsSinceEpoch = std::nullopt)
{
    const QString path = root + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    if (secondsSinceEpoch) {
        const struct utimbuf times {
            time_t(*secondsSinceEpoch), time_t(*secondsSinceEpoch)
        };
        ::utime(QFile::encodeName(path).constData(), &times);
    }
}

// Thirty notes, "Nota 0" to "Nota 29", a minute apart from `firstDate`, one in three about
// feijoada: a search for it takes most rows and their neighbours away.
inline void writeNotesOneInThreeAboutFeijoada(const QString& root, qint64 firstDate)
{
    for (int i = 0; i < 30; ++i)
        writeNote(root, QStringLiteral("Nota %1.md").arg(i),
                  QStringLiteral("# Nota %1\n%2\n")
                      .arg(i)
                      .arg(i % 3 == 0 ? QStringLiteral("feijoada de sábado")
                                      : QStringLiteral("arroz e salada"))
                      .toUtf8(),
                  firstDate + i * 60);
}

template <class T> T finished(const QFuture<T>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result();
}

inline void finish(const QFuture<void>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
}

struct NotesWorld {
    TestSupport::TempFolder temp;
    QString root = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Notas");
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC)};
    TestSupport::ManualTimers timers;
    PickingChooser chooser;
    MarkdownNotesProvider provider{{true, *defaults, clock, &chooser, {}}};
    std::unique_ptr<NotesService> service;

    NotesWorld()
    {
        QDir().mkpath(root);
        chooser.answer = root;
    }

    NotesService& makeService()
    {
        service = std::make_unique<NotesService>(
            NotesService::Parts{provider, *defaults, true, clock, timers});
        return *service;
    }

    QString folder(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? root : root + u'/' + relative;
    }

    // Access granted through the chooser, and these folders chosen.
    NotesService& connected(const QSet<QString>& folders)
    {
        NotesService& notes = service ? *service : makeService();
        finish(notes.requestAccess());
        finish(notes.selectFolders(folders));
        return notes;
    }
};

} // namespace NotesTesting
