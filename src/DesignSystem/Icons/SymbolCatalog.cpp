/*
 * Translates symbol names into paths of bundled SVG icons. One constant hash, built on first use,
 * backs both the lookup and the list of names; the fallback icon stands apart from it. The methods
 * only put strings together: they open no file, do not check that one exists and do not call
 * ensureResources, which BrandImage calls before it reads. A name that is not in the table gives
 * nullopt, and the choice of drawing the fallback instead is left to the caller.
 */
#include "DesignSystem/Icons/SymbolCatalog.h"

#include "DesignSystem/Resources.h"

#include <QHash>

namespace DesignSystem {

// Symbol name to icon file, relative to the bundled icon folder.
static const QHash<QString, QString>& table()
{
    // Each value holds the subfolder and the suffix, so an entry can point to either the outline
    // or the filled set. The name does not settle which: "tag.fill" has a filled file, but
    // "tray.fill", "book.closed.fill" and "rectangle.split.3x1.fill" use outline ones. Several
    // names may share a file, as "tray", "tray.fill" and "tray.and.arrow.down" share inbox.svg, so
    // a file cannot be traced back to one name. Keys must stay unique, because a repeated key
    // would silently keep only its last value. "alarm" and "line.diagonal" are also spelled out in
    // paintAppIconSymbol, so renaming either means changing both places.
    static const QHash<QString, QString> entries{
        {QStringLiteral("alarm"), QStringLiteral("outline/alarm.svg")},
        {QStringLiteral("app.connected.to.app.below.fill"), QStringLiteral("outline/apps.svg")},
        {QStringLiteral("apple.logo"), QStringLiteral("outline/brand-apple.svg")},
        {QStringLiteral("arrow.counterclockwise"), QStringLiteral("outline/arrow-back-up.svg")},
        {QStringLiteral("arrow.down"), QStringLiteral("outline/arrow-down.svg")},
        {QStringLiteral("arrow.down.circle"), QStringLiteral("outline/circle-arrow-down.svg")},
        {QStringLiteral("arrow.left.arrow.right"), QStringLiteral("outline/arrows-left-right.svg")},
        {QStringLiteral("arrow.right"), QStringLiteral("outline/arrow-right.svg")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("outline/refresh.svg")},
        {QStringLiteral("arrow.turn.down.right"), QStringLiteral("outline/corner-down-right.svg")},
        {QStringLiteral("arrow.up.arrow.down"), QStringLiteral("outline/arrows-up-down.svg")},
        {QStringLiteral("arrow.up.circle.fill"), QStringLiteral("filled/circle-arrow-up.svg")},
        {QStringLiteral("arrow.up.right.square"), QStringLiteral("outline/external-link.svg")},
        {QStringLiteral("arrow.uturn.backward"), QStringLiteral("outline/arrow-back-up.svg")},
        {QStringLiteral("arrowshape.turn.up.left"), QStringLiteral("outline/arrow-back.svg")},
        {QStringLiteral("bell"), QStringLiteral("outline/bell.svg")},
        {QStringLiteral("bell.badge"), QStringLiteral("outline/bell-ringing.svg")},
        {QStringLiteral("bell.slash"), QStringLiteral("outline/bell-off.svg")},
        {QStringLiteral("book.closed"), QStringLiteral("outline/book-2.svg")},
        {QStringLiteral("book.closed.fill"), QStringLiteral("outline/book-2.svg")},
        {QStringLiteral("bubble.left"), QStringLiteral("outline/message.svg")},
        {QStringLiteral("bubble.left.and.bubble.right"), QStringLiteral("outline/messages.svg")},
        {QStringLiteral("bubble.left.and.bubble.right.fill"),
         QStringLiteral("filled/messages.svg")},
        {QStringLiteral("calendar"), QStringLiteral("outline/calendar.svg")},
        {QStringLiteral("calendar.badge.clock"), QStringLiteral("outline/calendar-time.svg")},
        {QStringLiteral("calendar.badge.exclamationmark"),
         QStringLiteral("outline/calendar-exclamation.svg")},
        {QStringLiteral("character.book.closed"), QStringLiteral("outline/book.svg")},
        {QStringLiteral("chart.bar.xaxis"), QStringLiteral("outline/chart-bar.svg")},
        {QStringLiteral("checklist"), QStringLiteral("outline/list-check.svg")},
        {QStringLiteral("checkmark"), QStringLiteral("outline/check.svg")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("outline/circle-check.svg")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("filled/circle-check.svg")},
        {QStringLiteral("checkmark.seal"), QStringLiteral("outline/rosette-discount-check.svg")},
        {QStringLiteral("checkmark.shield"), QStringLiteral("outline/shield-check.svg")},
        {QStringLiteral("chevron.down"), QStringLiteral("outline/chevron-down.svg")},
        {QStringLiteral("chevron.left"), QStringLiteral("outline/chevron-left.svg")},
        {QStringLiteral("chevron.right"), QStringLiteral("outline/chevron-right.svg")},
        {QStringLiteral("chevron.up"), QStringLiteral("outline/chevron-up.svg")},
        {QStringLiteral("circle"), QStringLiteral("outline/circle.svg")},
        {QStringLiteral("circle.fill"), QStringLiteral("filled/circle.svg")},
        {QStringLiteral("circle.lefthalf.filled"), QStringLiteral("outline/circle-half-2.svg")},
        {QStringLiteral("clock"), QStringLiteral("outline/clock.svg")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("outline/history.svg")},
        {QStringLiteral("clock.badge.checkmark"), QStringLiteral("outline/stopwatch.svg")},
        {QStringLiteral("cpu"), QStringLiteral("outline/cpu.svg")},
        {QStringLiteral("cross"), QStringLiteral("outline/cross.svg")},
        {QStringLiteral("desktopcomputer"), QStringLiteral("outline/device-desktop.svg")},
        {QStringLiteral("doc.text"), QStringLiteral("outline/file-text.svg")},
        {QStringLiteral("doc.text.magnifyingglass"), QStringLiteral("outline/file-search.svg")},
        {QStringLiteral("ellipsis"), QStringLiteral("outline/dots.svg")},
        {QStringLiteral("ellipsis.circle"), QStringLiteral("outline/dots-circle-horizontal.svg")},
        {QStringLiteral("envelope"), QStringLiteral("outline/mail.svg")},
        {QStringLiteral("envelope.badge.fill"), QStringLiteral("filled/mail.svg")},
        {QStringLiteral("exclamationmark.bubble"),
         QStringLiteral("outline/message-exclamation.svg")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("outline/alert-triangle.svg")},
        {QStringLiteral("exclamationmark.triangle.fill"),
         QStringLiteral("filled/alert-triangle.svg")},
        {QStringLiteral("externaldrive"), QStringLiteral("outline/database.svg")},
        {QStringLiteral("eyes"), QStringLiteral("outline/eye.svg")},
        {QStringLiteral("folder"), QStringLiteral("outline/folder.svg")},
        {QStringLiteral("folder.fill"), QStringLiteral("filled/folder.svg")},
        {QStringLiteral("gauge.with.dots.needle.bottom.50percent"),
         QStringLiteral("outline/circle-half-2.svg")},
        {QStringLiteral("gearshape"), QStringLiteral("outline/settings.svg")},
        {QStringLiteral("gearshape.2"), QStringLiteral("outline/settings-cog.svg")},
        {QStringLiteral("hand.raised"), QStringLiteral("outline/hand-stop.svg")},
        {QStringLiteral("hourglass"), QStringLiteral("outline/hourglass.svg")},
        {QStringLiteral("info.circle"), QStringLiteral("outline/info-circle.svg")},
        {QStringLiteral("info.circle.fill"), QStringLiteral("filled/info-circle.svg")},
        {QStringLiteral("largecircle.fill.circle"), QStringLiteral("outline/circle-dot.svg")},
        {QStringLiteral("lightbulb"), QStringLiteral("outline/bulb.svg")},
        {QStringLiteral("line.diagonal"), QStringLiteral("outline/line.svg")},
        {QStringLiteral("flag"), QStringLiteral("outline/flag.svg")},
        {QStringLiteral("link"), QStringLiteral("outline/link.svg")},
        {QStringLiteral("link.circle"), QStringLiteral("outline/link.svg")},
        {QStringLiteral("list.bullet"), QStringLiteral("outline/list.svg")},
        {QStringLiteral("lock"), QStringLiteral("outline/lock.svg")},
        {QStringLiteral("lock.fill"), QStringLiteral("filled/lock.svg")},
        {QStringLiteral("lock.shield"), QStringLiteral("outline/shield-lock.svg")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("outline/search.svg")},
        {QStringLiteral("medal"), QStringLiteral("outline/medal.svg")},
        {QStringLiteral("message.fill"), QStringLiteral("filled/message.svg")},
        {QStringLiteral("minus.circle"), QStringLiteral("outline/circle-minus.svg")},
        {QStringLiteral("moon"), QStringLiteral("outline/moon.svg")},
        {QStringLiteral("number"), QStringLiteral("outline/hash.svg")},
        {QStringLiteral("paintbrush"), QStringLiteral("outline/circle-half-2.svg")},
        {QStringLiteral("paperplane.fill"), QStringLiteral("filled/send.svg")},
        {QStringLiteral("pause"), QStringLiteral("outline/circle-pause.svg")},
        {QStringLiteral("pause.circle"), QStringLiteral("outline/circle-pause.svg")},
        {QStringLiteral("pencil"), QStringLiteral("outline/pencil.svg")},
        {QStringLiteral("pencil.circle"), QStringLiteral("outline/edit-circle.svg")},
        {QStringLiteral("pencil.line"), QStringLiteral("outline/writing.svg")},
        {QStringLiteral("person.2.slash"), QStringLiteral("outline/users-minus.svg")},
        {QStringLiteral("person.crop.circle"), QStringLiteral("outline/user-circle.svg")},
        {QStringLiteral("person.crop.circle.badge.checkmark"),
         QStringLiteral("outline/user-check.svg")},
        {QStringLiteral("person.crop.circle.badge.xmark"), QStringLiteral("outline/user-x.svg")},
        {QStringLiteral("pin"), QStringLiteral("outline/pin.svg")},
        {QStringLiteral("pin.fill"), QStringLiteral("filled/pin.svg")},
        {QStringLiteral("play.circle"), QStringLiteral("outline/player-play.svg")},
        {QStringLiteral("plus"), QStringLiteral("outline/plus.svg")},
        {QStringLiteral("plus.circle"), QStringLiteral("outline/circle-plus.svg")},
        {QStringLiteral("point.3.connected.trianglepath.dotted"),
         QStringLiteral("outline/topology-star-3.svg")},
        {QStringLiteral("power"), QStringLiteral("outline/power.svg")},
        {QStringLiteral("questionmark.circle"), QStringLiteral("outline/help-circle.svg")},
        {QStringLiteral("questionmark.circle.fill"), QStringLiteral("filled/help-circle.svg")},
        {QStringLiteral("record.circle"), QStringLiteral("outline/circle-dot.svg")},
        {QStringLiteral("rectangle.connected.to.line.below"),
         QStringLiteral("outline/plug-connected.svg")},
        {QStringLiteral("rectangle.portrait.and.arrow.right"),
         QStringLiteral("outline/logout.svg")},
        {QStringLiteral("rectangle.split.2x1"), QStringLiteral("outline/layout-columns.svg")},
        {QStringLiteral("rectangle.split.3x1"), QStringLiteral("outline/layout-columns.svg")},
        {QStringLiteral("rectangle.split.3x1.fill"), QStringLiteral("outline/layout-columns.svg")},
        {QStringLiteral("repeat"), QStringLiteral("outline/repeat.svg")},
        {QStringLiteral("shield"), QStringLiteral("outline/shield.svg")},
        {QStringLiteral("sidebar.left"), QStringLiteral("outline/layout-sidebar.svg")},
        {QStringLiteral("sidebar.right"), QStringLiteral("outline/layout-sidebar-right.svg")},
        {QStringLiteral("sparkles"), QStringLiteral("outline/sparkles.svg")},
        {QStringLiteral("sparkles.rectangle.stack"), QStringLiteral("outline/stack-2.svg")},
        {QStringLiteral("speaker.wave.2"), QStringLiteral("outline/volume.svg")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("outline/download.svg")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("outline/share.svg")},
        {QStringLiteral("square.and.pencil"), QStringLiteral("outline/edit.svg")},
        {QStringLiteral("stop.circle"), QStringLiteral("outline/player-stop.svg")},
        {QStringLiteral("stopwatch"), QStringLiteral("outline/stopwatch.svg")},
        {QStringLiteral("sun.horizon"), QStringLiteral("outline/sunset.svg")},
        {QStringLiteral("sun.max"), QStringLiteral("outline/sun.svg")},
        {QStringLiteral("tablecells"), QStringLiteral("outline/table.svg")},
        {QStringLiteral("tag"), QStringLiteral("outline/tag.svg")},
        {QStringLiteral("tag.fill"), QStringLiteral("filled/tag.svg")},
        {QStringLiteral("text.book.closed"), QStringLiteral("outline/notebook.svg")},
        {QStringLiteral("text.quote"), QStringLiteral("outline/quote.svg")},
        {QStringLiteral("timer"), QStringLiteral("outline/clock-hour-4.svg")},
        {QStringLiteral("trash"), QStringLiteral("outline/trash.svg")},
        {QStringLiteral("tray"), QStringLiteral("outline/inbox.svg")},
        {QStringLiteral("tray.fill"), QStringLiteral("outline/inbox.svg")},
        {QStringLiteral("tray.and.arrow.down"), QStringLiteral("outline/inbox.svg")},
        {QStringLiteral("tray.full"), QStringLiteral("outline/archive.svg")},
        {QStringLiteral("video"), QStringLiteral("outline/video.svg")},
        {QStringLiteral("wand.and.stars"), QStringLiteral("outline/wand.svg")},
        {QStringLiteral("wifi.slash"), QStringLiteral("outline/wifi-off.svg")},
        {QStringLiteral("xmark"), QStringLiteral("outline/x.svg")},
        {QStringLiteral("xmark.circle"), QStringLiteral("outline/circle-x.svg")},
        {QStringLiteral("xmark.circle.fill"), QStringLiteral("filled/circle-x.svg")},
        {QStringLiteral("xmark.octagon.fill"), QStringLiteral("filled/octagon-minus.svg")},
    };
    // Handing out a reference avoids copying the hash on each lookup. The static is built once,
    // even if two threads make the first call together, and being const it does not change
    // afterwards.
    return entries;
}

// The match is exact and case-sensitive: "bell" gives the resource root followed by
// "/icons/outline/bell.svg", while "Bell" gives nullopt. No shorter name is tried either, so a
// variant such as "bell.fill" does not fall back to "bell" and needs its own entry.
std::optional<QString> SymbolCatalog::iconFile(const QString& symbolName)
{
    // This iterator is compared with constEnd() from a second call to table(), which works because
    // both calls return the same hash. If table() returned a copy, the two iterators would belong
    // to different containers and the comparison would mean nothing.
    const auto found = table().constFind(symbolName);
    // The miss is reported rather than replaced by the fallback path, so a caller can tell an
    // unknown symbol from a known one. Dereferencing the end iterator below would be undefined
    // behaviour, so this test has to come first.
    if (found == table().constEnd())
        return std::nullopt;
    // The table's values carry no leading slash, so the one that ends "/icons/" is the only
    // separator. A new entry written with its own slash would give a doubled one in the path.
    return resourceRoot + QStringLiteral("/icons/") + *found;
}

// Lists the keys of the table, so a new entry shows up here without further work. The fallback
// icon has no symbol name and is not among them.
QStringList SymbolCatalog::symbolNames()
{
    // keys() builds a new list, so the sort below works on a copy and leaves the table alone. This
    // happens on every call; a caller that needs the names repeatedly does better to keep the
    // result.
    QStringList names = table().keys();
    // QHash gives its keys in no fixed order, and the order can differ from one run to the next,
    // so without the sort the result would not be repeatable. It also makes the order of the
    // entries in the source irrelevant: "flag" is written after "line.diagonal" but comes out
    // between "eyes" and "folder". The comparison goes by character code, which puts a plain name
    // before its dotted variants, as in "bell", "bell.badge", "bell.slash".
    names.sort();
    return names;
}

// Gives the icon for a caller to draw when iconFile returns nullopt. It is kept out of the table
// on purpose of lookup: iconFile("square.dashed") finds nothing, and symbolNames() does not offer
// it as a symbol.
QString SymbolCatalog::fallbackIconFile()
{
    // The root and the "/icons/" folder are repeated from iconFile, so a move of the icon folder
    // has to be made in both methods. Nothing here tests for the file, so square-dashed.svg has to
    // stay in the bundled outline set even though no table entry mentions it.
    return resourceRoot + QStringLiteral("/icons/outline/square-dashed.svg");
}

} // namespace DesignSystem
