#include "SidebarWalk.h"

#include "BenchCpu.h"
#include "BenchHeap.h"
#include "WindowFrames.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int tickMs = 50;
constexpr qint64 millisecond = 1'000'000;
// Quiet: under 5 % of one core over the last second, every thread together; a page whose work
// comes in steps (a first result, then more worked out after it) pauses between them.
constexpr qint64 quietWindowNs = 1'000 * millisecond, quietCpuNs = 50 * millisecond;
constexpr qint64 settleAfterFrameNs = 3'000 * millisecond;
constexpr qint64 leastOnPageNs = 300 * millisecond;
constexpr qint64 pagePatienceNs = 60'000 * millisecond;
// Past the window's wait before it gives the heap's free memory back (1.5 s after a page).
constexpr qint64 trimWaitNs = 2'500 * millisecond;
// A tick of a page's opening is busy when the process took over a tenth of a core in it.
constexpr qint64 busyTickShare = 10;

// What the first visits ask, by what the user reads on screen.
const QString themeButton = QStringLiteral("Tema");
const QString bibleEnter = QStringLiteral("Entrar na Bíblia");
const QString chooseNotesFolder = QStringLiteral("Escolher pasta de notas");
const QString notesSheetTitle = QStringLiteral("Escolher pastas para importar notas");
const QString importNotes = QStringLiteral("Importar notas");
const QString thirtyDays = QStringLiteral("Últimos 30 dias");
const QString keepPeriod = QStringLiteral("Aplicar período e fechar");
const QString tagsButton = QStringLiteral("Etiquetas");

bool isA(const QObject* object, const char* className)
{
    return qstrcmp(object->metaObject()->className(), className) == 0;
}

qint64 statusKilobytes(const char* field)
{
    return qint64(processStatusMB(field) * 1024.0);
}

void printFootprint(const char* prefix)
{
    std::printf("%s %lld %lld %lld\n", prefix, static_cast<long long>(statusKilobytes("VmRSS:")),
                static_cast<long long>(statusKilobytes("VmHWM:")),
                static_cast<long long>(heapBytesInUse() / 1024));
    std::fflush(stdout);
}

// The visible, enabled button that reads `text`, in any window; none if there is none.
QAbstractButton* shownButton(const QString& text)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->isVisible() && button->isEnabled() &&
            (button->text() == text || button->accessibleName() == text))
            return button;
    }
    return nullptr;
}

template <typename T> T* shownWidget(const std::function<bool(T*)>& matches)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible() && matches(found))
            return found;
    return nullptr;
}

QString titleOf(const QAbstractButton* button)
{
    // The footer's button is a symbol, named for the screen reader.
    return !button                    ? QStringLiteral("?")
           : button->text().isEmpty() ? button->accessibleName()
                                      : button->text();
}

// The sidebar's destinations in its order, the footer's (the forum's) after them and the first,
// Today, last.
QList<QPointer<QAbstractButton>> sidebarDestinations()
{
    QWidget* firstRow = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (isA(widget, "SidebarDestinationRow") && widget->isVisible())
            firstRow = widget;
    QWidget* sidebar = firstRow;
    while (sidebar && !qobject_cast<QScrollArea*>(sidebar))
        sidebar = sidebar->parentWidget();
    if (!sidebar)
        return {};
    QList<QPointer<QAbstractButton>> rows, footer;
    for (QAbstractButton* button : sidebar->findChildren<QAbstractButton*>()) {
        if (isA(button, "SidebarDestinationRow") && button->isEnabled())
            rows.append(button);
        else if (button->accessibleName() == themeButton)
            for (QAbstractButton* beside :
                 button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                if (beside != button)
                    footer.append(beside);
    }
    if (rows.isEmpty())
        return {};
    rows.append(footer);
    rows.append(rows.takeFirst());
    return rows;
}

// The toolbar's button that shows the tags (Today's filter bar has a menu of that name too).
QAbstractButton* toolbarTags()
{
    return shownWidget<QAbstractButton>([](QAbstractButton* button) {
        return isA(button, "DesignSystem::AppIconButton") && button->accessibleName() == tagsButton;
    });
}

// Those of `all` named in `only`, each followed by Today (the last of `all`), and the toolbar's
// tags when `withTags`; all of them, the tags before Today, when `only` is empty.
QList<QPointer<QAbstractButton>> chosenDestinations(const QList<QPointer<QAbstractButton>>& all,
                                                    const QStringList& only, bool withTags)
{
    QList<QPointer<QAbstractButton>> chosen;
    QPointer<QAbstractButton> today = all.last();
    for (const QPointer<QAbstractButton>& destination : all)
        if (only.isEmpty() ? destination != today : only.contains(titleOf(destination)))
            chosen << destination << (only.isEmpty() ? nullptr : today);
    if (withTags)
        chosen << toolbarTags() << (only.isEmpty() ? nullptr : today);
    chosen.removeAll(nullptr);
    if (chosen.isEmpty() || chosen.last() != today)
        chosen << today;
    return chosen;
}

// The answers to a first visit; each returns whether it found something to answer.
bool answerBibleConsent()
{
    QAbstractButton* enter = shownButton(bibleEnter);
    if (!enter) {
        // The box that enables the button comes first.
        QCheckBox* accept = shownWidget<QCheckBox>([](QCheckBox* box) {
            return !box->isChecked() && box->text().startsWith(QStringLiteral("Li e aceito"));
        });
        if (accept)
            accept->click();
        return accept != nullptr;
    }
    enter->click();
    return true;
}

bool answerNotesFolder(const QString& folder)
{
    if (auto* dialog = shownWidget<QFileDialog>([](QFileDialog*) { return true; })) {
        dialog->setDirectory(folder);
        static_cast<QDialog*>(dialog)->accept(); // its own accept, protected in QFileDialog
        return true;
    }
    if (auto* sheet = shownWidget<QDialog>(
            [](QDialog* dialog) { return dialog->windowTitle() == notesSheetTitle; })) {
        for (QPushButton* menuButton : sheet->findChildren<QPushButton*>())
            if (menuButton->menu())
                for (QAction* action : menuButton->menu()->actions())
                    if (action->isCheckable() && !action->isChecked())
                        action->setChecked(true);
        if (QAbstractButton* import = shownButton(importNotes))
            import->click();
        return true;
    }
    if (QAbstractButton* choose = shownButton(chooseNotesFolder)) {
        choose->click();
        return true;
    }
    return false;
}

bool answerThirtyDays(bool& chosen)
{
    if (chosen)
        return false;
    if (QAbstractButton* preset = shownButton(thirtyDays)) {
        preset->click();
        if (QAbstractButton* keep = shownButton(keepPeriod))
            keep->click();
        chosen = true;
        return true;
    }
    // The Dashboard's period field, the one such field in the window.
    QWidget* picker =
        shownWidget<QWidget>([](QWidget* widget) { return isA(widget, "AppDateRangePicker"); });
    if (!picker)
        return false;
    if (auto* field = picker->findChild<QAbstractButton*>())
        field->click();
    return true;
}

class SidebarWalk : public QObject {
public:
    SidebarWalk()
        : m_prepare(qgetenv("ORV_BENCH_WALK_PREPARE") == "1"),
          m_bible(qgetenv("ORV_BENCH_WALK_BIBLE") != "0"),
          m_notesFolder(qEnvironmentVariable("ORV_BENCH_NOTES_FOLDER")),
          m_backToTodayEach(qgetenv("ORV_BENCH_WALK_LEFT") == "1"),
          m_only(qEnvironmentVariable("ORV_BENCH_WALK_ONLY")
                     .split(QLatin1Char('|'), Qt::SkipEmptyParts)),
          m_tag(qEnvironmentVariable("ORV_BENCH_WALK_TAG")),
          m_frames(qgetenv("ORV_BENCH_WALK_FRAMES") == "1" ? std::make_unique<WindowFrames>()
                                                           : nullptr),
          m_since(monotonicNanoseconds())
    {
        connect(&m_tick, &QTimer::timeout, this, &SidebarWalk::tick);
        m_tick.start(tickMs);
    }

private:
    enum class Step { settling, onPage, leaving, trimming };

    void tick()
    {
        const qint64 now = monotonicNanoseconds();
        m_samples.push_back({now, processCpuNanoseconds()});
        while (m_samples.size() > 1 && now - m_samples[1].first >= quietWindowNs)
            m_samples.pop_front();
        const bool answered =
            m_step == Step::onPage && ((m_prepare && answerFirstVisit()) || answerTagChoice());
        if (answered)
            m_since = now; // what the answer opens is waited for as the page was
        else if (m_frames && m_step == Step::onPage)
            m_pageTicks.push_back(m_samples.back());
        const qint64 onStep = now - m_since;
        switch (m_step) {
        case Step::settling:
            if (onStep >= settleAfterFrameNs && quiet(now)) {
                printFootprint("walk-start");
                const QList<QPointer<QAbstractButton>> all = sidebarDestinations();
                m_destinations =
                    all.isEmpty() ? all : chosenDestinations(all, m_only, !m_tag.isEmpty());
                if (m_destinations.isEmpty()) {
                    std::printf("walk-failed no sidebar\n");
                    QCoreApplication::exit(1);
                    return;
                }
                open(now);
            }
            break;
        case Step::onPage: {
            const bool settled = !answered && onStep >= leastOnPageNs && quiet(now);
            if (!settled && onStep < pagePatienceNs)
                break;
            const QString title = m_tagChosen ? m_tag : titleOf(m_destinations.at(m_next - 1));
            m_tagChosen = false;
            if (m_frames)
                printOpening(title);
            std::printf("walk-page %lld %lld %d %s\n",
                        static_cast<long long>(statusKilobytes("VmRSS:") - m_rssBefore),
                        static_cast<long long>(heapBytesInUse() / 1024 - m_heapBefore),
                        settled ? 1 : 0, qPrintable(title));
            std::fflush(stdout);
            if (m_next >= m_destinations.size()) {
                enter(Step::trimming, now);
            } else if (m_backToTodayEach) {
                m_left = title;
                enter(Step::leaving, now);
                if (QAbstractButton* today = m_destinations.last())
                    today->click();
            } else {
                open(now);
            }
            break;
        }
        case Step::leaving:
            if (onStep >= trimWaitNs && quiet(now)) {
                std::printf("walk-left %lld %lld %s\n",
                            static_cast<long long>(statusKilobytes("VmRSS:")),
                            static_cast<long long>(heapBytesInUse() / 1024), qPrintable(m_left));
                std::fflush(stdout);
                open(now);
            }
            break;
        case Step::trimming:
            if (onStep >= trimWaitNs) {
                m_tick.stop();
                printFootprint("walk-end");
                QCoreApplication::exit(0);
            }
            break;
        }
    }

    bool answerFirstVisit()
    {
        return (m_bible && answerBibleConsent()) ||
               (!m_notesFolder.isEmpty() && answerNotesFolder(m_notesFolder)) ||
               answerThirtyDays(m_periodChosen);
    }

    // The tag's row in the toolbar's tags, once they are shown: its page is the one timed.
    bool answerTagChoice()
    {
        if (m_tag.isEmpty() || m_tagChosen || titleOf(m_destinations.at(m_next - 1)) != tagsButton)
            return false;
        QAbstractButton* row = shownButton(m_tag);
        if (row) {
            beginOpening();
            row->click();
            m_tagChosen = true;
        }
        return row != nullptr;
    }

    // "walk-open LAST FIRST FRAMES CPU TITLE": from the last click to the last frame before the
    // process went quiet and to the first frame, in microseconds (-1 when none), the frames up to
    // that last one, and the interface thread's CPU time from the click to that frame, in
    // microseconds. Quiet from one tick past the last busy tick, so that the frame painted with
    // what the busy work brought counts, and later repaints (a caret's) do not.
    void printOpening(const QString& title) const
    {
        qint64 quietFrom = m_clickedAt;
        for (std::size_t i = 1; i < m_pageTicks.size(); ++i) {
            const auto& [at, cpu] = m_pageTicks[i];
            const auto& [before, cpuBefore] = m_pageTicks[i - 1];
            if ((cpu - cpuBefore) * busyTickShare > at - before)
                quietFrom = at;
        }
        quietFrom += tickMs * millisecond;
        const QList<WindowFrames::Frame>& frames = m_frames->frames();
        qsizetype shown = 0;
        while (shown < frames.size() && frames[shown].at <= quietFrom)
            ++shown;
        const WindowFrames::Frame* last = shown > 0          ? &frames[shown - 1]
                                          : frames.isEmpty() ? nullptr
                                                             : &frames.first();
        const auto since = [this](qint64 at) { return (at - m_clickedAt) / 1'000; };
        std::printf(
            "walk-open %lld %lld %lld %lld %s\n",
            static_cast<long long>(last ? since(last->at) : -1),
            static_cast<long long>(frames.isEmpty() ? -1 : since(frames.first().at)),
            static_cast<long long>(shown > 0 ? shown : std::min<qsizetype>(frames.size(), 1)),
            static_cast<long long>(last ? (last->interfaceCpu - m_clickedCpu) / 1'000 : -1),
            qPrintable(title));
    }

    // Just before a click that opens what is timed, when the frames are.
    void beginOpening()
    {
        if (!m_frames)
            return;
        m_clickedAt = monotonicNanoseconds();
        m_clickedCpu = threadCpuNanoseconds();
        m_pageTicks.assign({{m_clickedAt, processCpuNanoseconds()}});
        m_frames->forget();
    }

    bool quiet(qint64 now) const
    {
        return now - m_samples.front().first >= quietWindowNs - tickMs * millisecond &&
               m_samples.back().second - m_samples.front().second < quietCpuNs;
    }

    void open(qint64 now)
    {
        m_rssBefore = statusKilobytes("VmRSS:");
        m_heapBefore = heapBytesInUse() / 1024;
        QAbstractButton* destination = m_destinations.at(m_next++);
        enter(Step::onPage, now);
        beginOpening();
        if (destination)
            destination->click();
    }

    void enter(Step step, qint64 now)
    {
        m_step = step;
        m_since = now;
    }

    const bool m_prepare;
    const bool m_bible;
    const QString m_notesFolder;
    const bool m_backToTodayEach;
    const QStringList m_only;
    const QString m_tag;
    const std::unique_ptr<WindowFrames> m_frames;
    bool m_tagChosen = false;
    QString m_left;
    bool m_periodChosen = false;
    Step m_step = Step::settling;
    qint64 m_since;
    qint64 m_clickedAt = 0;
    qint64 m_clickedCpu = 0;
    std::vector<std::pair<qint64, qint64>> m_pageTicks;
    qint64 m_rssBefore = 0;
    qint64 m_heapBefore = 0;
    QList<QPointer<QAbstractButton>> m_destinations;
    qsizetype m_next = 0;
    std::deque<std::pair<qint64, qint64>> m_samples;
    QTimer m_tick;
};

} // namespace

void startSidebarWalk()
{
    new SidebarWalk;
}
