#include "DesignSystem/Theme/FontFallbacksAhead.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QList>

namespace DesignSystem::FontFallbacksAhead {

namespace {

// What the list is kept under: the family, its style and style hint.
struct Family {
    QString name;
    QFont::Style style;
    QFont::StyleHint hint;
    bool fixedPitch;
};

} // namespace

std::function<void()> ofTheInterfaceFonts()
{
    QList<Family> families;
    for (const QFont& font :
         {QGuiApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont)})
        families.append({font.family(), font.style(), font.styleHint(), font.fixedPitch()});
    return [families] {
        for (const Family& family : families) {
            // A font of this thread's own: a copy would share its face cache with the interface's.
            QFont font(family.name);
            font.setStyle(family.style);
            font.setStyleHint(family.hint);
            font.setFixedPitch(family.fixedPitch);
            (void)QFontMetrics(font).height();
        }
    };
}

} // namespace DesignSystem::FontFallbacksAhead
