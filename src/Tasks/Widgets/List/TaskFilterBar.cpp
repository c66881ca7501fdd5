#include "Tasks/Widgets/List/TaskFilterBar.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QMouseEvent>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int searchWidth = 260;
constexpr int chipGap = 6;
constexpr int chipPadding = 8;
constexpr int chipCloseSize = 8;
constexpr int chipHeight = 24;

QFont chipFont()
{
    return textFont(TextStyle::caption, QFont::Medium);
}

} // namespace

TaskFilterBar::TaskFilterBar(QWidget* parent) : QWidget(parent)
{
    AppSearchField::Options options;
    options.fixedWidth = searchWidth;
    m_search = new AppSearchField(QStringLiteral("Buscar tarefas"), options, {}, this);
    connect(m_search, &AppSearchField::textChanged, this, &TaskFilterBar::searchTextEdited);
    setFixedHeight(std::max(m_search->sizeHint().height(), chipHeight));
    m_search->move(0, (height() - m_search->sizeHint().height()) / 2);
    m_search->resize(m_search->sizeHint());
}

void TaskFilterBar::setSearchText(const QString& text)
{
    if (m_search->text() != text)
        m_search->setText(text);
}

void TaskFilterBar::setChips(const QList<TaskFilterChip>& chips)
{
    if (m_chips == chips)
        return;
    m_chips = chips;
    update();
}

QString TaskFilterBar::chipText(const TaskFilterChip& chip)
{
    return chip.parameter == TaskFilterParameter::tag ? QLatin1Char('#') + chip.value : chip.value;
}

QList<QRectF> TaskFilterBar::chipRects() const
{
    QList<QRectF> rects;
    const QFontMetrics metrics(chipFont());
    qreal x = searchWidth + 12;
    for (const TaskFilterChip& chip : m_chips) {
        const qreal width =
            chipPadding * 2 + metrics.horizontalAdvance(chipText(chip)) + 6 + chipCloseSize;
        rects << QRectF(x, (height() - chipHeight) / 2.0, width, chipHeight);
        x += width + chipGap;
    }
    return rects;
}

void TaskFilterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor accent = BrandAccent::color().resolve(scheme);
    const QColor text = SystemColor::primaryLabel().resolve(scheme);
    const QList<QRectF> rects = chipRects();
    painter.setFont(chipFont());
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const QRectF& chip = rects.at(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(accent, 0.14));
        painter.drawPath(capsulePath(chip));
        strokeInside(painter, chip, chip.height() / 2, faded(accent, 0.4), 0.5);
        painter.setPen(text);
        painter.drawText(chip.adjusted(chipPadding, 0, -chipPadding - chipCloseSize - 6, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, chipText(m_chips.at(i)));
        paintSymbol(painter,
                    QRectF(chip.right() - chipPadding - chipCloseSize,
                           chip.center().y() - chipCloseSize / 2.0, chipCloseSize, chipCloseSize),
                    QStringLiteral("xmark"), faded(text, 0.7));
    }
}

void TaskFilterBar::mouseReleaseEvent(QMouseEvent* event)
{
    const QList<QRectF> rects = chipRects();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (!rects.at(i).contains(event->position()))
            continue;
        QList<TaskFilterChip> left = m_chips;
        left.removeAt(i);
        setChips(left);
        emit chipsEdited(left);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
