// A folder of Markdown notes in a temporary folder, the provider over it with a chooser that
// picks it, and the notes service with a manual clock and manual timers.
#pragma once

#include "FileContents.h"
#include "ManualTimers.h"
#include "Notes/Markdown/MarkdownNotesProvider.h"
#include "Notes/Markdown/NotesFolderChooser.h"
#include "Notes/Service/AppleNotesService.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <utime.h>

namespace NotesTesting {

class PickingChooser final : public NotesFolderChooser {
public:
    std::optional<QString> answer;
    int asked = 0;
    QFuture<std::optional<QString>> chooseFolder() override
    {
        ++asked;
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
    std::unique_ptr<AppleNotesService> service;

    NotesWorld()
    {
        QDir().mkpath(root);
        chooser.answer = root;
    }

    AppleNotesService& makeService()
    {
        service = std::make_unique<AppleNotesService>(
            AppleNotesService::Parts{provider, *defaults, true, clock, timers});
        return *service;
    }

    QString folder(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? root : root + u'/' + relative;
    }

    // Access granted through the chooser, and these folders chosen.
    AppleNotesService& connected(const QSet<QString>& folders)
    {
        AppleNotesService& notes = service ? *service : makeService();
        finish(notes.requestAccess());
        finish(notes.selectFolders(folders));
        return notes;
    }
};

} // namespace NotesTesting
