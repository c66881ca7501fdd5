#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"

#include "DesignSystem/Tokens/SystemColor.h"

#include <array>

namespace DashboardLabels {

using namespace DesignSystem;

namespace {

// A label that lays its text out once per width for what it shows: a layout pass asks a wrapped
// label for its height at the same one or two widths many times, and QLabel shapes the whole
// text again for each answer.
class MeasuredDashboardLabel final : public TintedLabel {
public:
    using TintedLabel::TintedLabel;

    int heightForWidth(int width) const override
    {
        Look look{text(), font(), wordWrap(), alignment(), margin(), indent(), contentsMargins()};
        if (!(look == m_look)) {
            m_look = std::move(look);
            m_heights.fill({-1, 0});
        }
        for (const auto& [measured, height] : m_heights)
            if (measured == width)
                return height;
        const int height = TintedLabel::heightForWidth(width);
        m_heights[1] = m_heights[0];
        m_heights[0] = {width, height};
        return height;
    }

private:
    // Everything the height depends on.
    struct Look {
        QString text;
        QFont font;
        bool wraps = false;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        QMargins contents;
        bool operator==(const Look&) const = default;
    };
    mutable Look m_look;
    mutable std::array<std::pair<int, int>, 2> m_heights{{{-1, 0}, {-1, 0}}};
};

TintedLabel* wrapped(const QString& text, const QFont& font, const AdaptiveColor& color,
                     QWidget* parent)
{
    auto* label = new MeasuredDashboardLabel(text, font, color, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TintedLabel* primary(const QString& text, TextStyle style, QFont::Weight weight, QWidget* parent)
{
    return wrapped(text, textFont(style, weight), SystemColor::primaryLabel(), parent);
}

TintedLabel* secondary(const QString& text, TextStyle style, QWidget* parent)
{
    return wrapped(text, textFont(style), SystemColor::secondaryLabel(), parent);
}

TintedLabel* sectionTitle(const QString& text, QWidget* parent)
{
    return primary(text, TextStyle::title3, QFont::DemiBold, parent);
}

} // namespace DashboardLabels
