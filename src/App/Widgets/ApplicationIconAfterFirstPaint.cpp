/*
 * Captures the icon's maker instead of an icon, so whatever the maker refers to must outlive this
 * call.
 */
#include "App/Widgets/ApplicationIconAfterFirstPaint.h"

#include "App/Widgets/AfterFirstPaint.h"

#include <QApplication>
#include <utility>

namespace ApplicationIconAfterFirstPaint {

void install(std::function<QIcon()> icon)
{
    AfterFirstPaint::run([icon = std::move(icon)] { QApplication::setWindowIcon(icon()); });
}

} // namespace ApplicationIconAfterFirstPaint
