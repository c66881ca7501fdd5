/*
 * Builds the whole report once, in the constructor, from the tasks, routines and time passed in;
 * nothing updates it afterwards, so new data needs a new popover. TodayVelmoReport does the
 * counting, the wording of the summary and the choice of the next routine, while the local helpers
 * turn the results into styled labels and tiles. Labels whose text depends on the data are kept as
 * members, and the accessors read the text back from them instead of storing it twice. The body is
 * filled first and then handed to the popover surface, the one item in the widget's own layout.
 */
#include "Tasks/Widgets/List/TodayVelmoReportPopover.h"

#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/BrandImageView.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The style hint steers Qt's font matching to a serif face when no installed family answers to the
// generic name.
QFont reportSerif(qreal size, bool italic = false, QFont::Weight weight = QFont::Normal)
{
    QFont font = scaledFont(QStringLiteral("serif"), size);
    font.setStyleHint(QFont::Serif);
    font.setItalic(italic);
    font.setWeight(weight);
    return font;
}

// The tracking is in pixels, since AbsoluteSpacing adds a set amount between letters; as
// PercentageSpacing, a 2 would mean two percent of the normal advance.
QFont reportMono(qreal size, qreal tracking)
{
    QFont font = monospacedFont(size, QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

// Wrapping lets a long text grow downwards inside the body's fixed width instead of pushing its
// card wider.
QLabel* reportLabel(const QString& text, const QFont& font, const AdaptiveColor& color,
                    QWidget* parent)
{
    auto* label = new TintedLabel(text, font, color, parent);
    label->setWordWrap(true);
    return label;
}

// A rounded tile behind its children: the primary colour faintly, with an optional gold rim.
class ReportTile : public QWidget {
public:
    ReportTile(qreal radius, qreal fillOpacity, bool hasRim, QWidget* parent)
        : QWidget(parent), m_radius(radius), m_fillOpacity(fillOpacity), m_hasRim(hasRim)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colour is resolved against this widget at each paint and not stored, so a repaint
        // works with the colour that holds at that moment.
        fillRounded(painter, rect(), m_radius,
                    faded(SystemColor::primaryLabel().resolve(this), m_fillOpacity));
        if (m_hasRim)
            strokeInside(painter, rect(), m_radius, faded(BrandColor::glory().resolve(this), 0.16),
                         0.5);
    }

private:
    qreal m_radius;
    qreal m_fillOpacity;
    bool m_hasRim;
};

// A system symbol at a fixed size.
class ReportSymbol : public QWidget {
public:
    ReportSymbol(QString name, QWidget* parent) : QWidget(parent), m_name(std::move(name))
    {
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSymbol(painter, rect(), m_name, BrandColor::glory().resolve(this));
    }

private:
    QString m_name;
};

// The brand symbol of the header: the serif initial on a gold tile.
QWidget* reportCard(const QString& title, const QList<QWidget*>& content, QWidget* parent)
{
    // Stacks a gold monospaced heading and then the given items, in list order, on a rimmed tile.
    auto* card = new ReportTile(11, 0.035, true, parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(reportLabel(title, reportMono(9, 2), BrandColor::glory(), card));
    for (QWidget* item : content) {
        // The items arrive as children of the body. The card becomes their parent here, so they
        // are destroyed with it.
        item->setParent(card);
        column->addWidget(item);
    }
    return card;
}

// Besides returning the tile, this hands the label with the value back through valueLabel, so that
// the caller can read it later. The tile owns the label, so the pointer is good only as long as
// the tile lives.
QWidget* wellbeingMetric(const QString& icon, QLabel*& valueLabel, const QString& value,
                         const QString& label, QWidget* parent)
{
    auto* tile = new ReportTile(9, 0.04, false, parent);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(11, 11, 11, 11);
    row->setSpacing(9);
    row->addWidget(new ReportSymbol(icon, tile));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    valueLabel = reportLabel(value, reportSerif(15), SystemColor::primaryLabel(), tile);
    texts->addWidget(valueLabel);
    texts->addWidget(reportLabel(label, reportMono(8, 1.2), SystemColor::secondaryLabel(), tile));
    // The stretch gives the texts all the width left beside the 16-pixel symbol.
    row->addLayout(texts, 1);
    return tile;
}

} // namespace

TodayVelmoReportPopover::TodayVelmoReportPopover(const QList<IssueTask*>& tasks,
                                                 const QList<Routine>& routines,
                                                 const QDateTime& now, const TaskCalendar& calendar,
                                                 const TodayVelmoReport::RoutineOccurrence& occurs,
                                                 QWidget* parent)
    : QWidget(parent)
{
    // Counted once and used for both the summary and the completed tile, so the two cannot
    // disagree.
    const int completed = TodayVelmoReport::completedCount(tasks);
    const std::optional<Routine> next =
        TodayVelmoReport::nextRoutine(routines, now, calendar, occurs);

    constexpr int reportPadding = 22;
    auto* body = new QWidget;
    // 412 - 2 * 22 leaves 368 pixels for the content; the same padding is passed to the surface
    // below, which brings the total back to popoverWidth.
    body->setFixedWidth(popoverWidth - 2 * reportPadding);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new BrandImageView(BrandImage::fullBrandSymbol, 38, body));
    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    names->addWidget(reportLabel(QStringLiteral("O Velmo"), reportSerif(19, false, QFont::DemiBold),
                                 SystemColor::primaryLabel(), body));
    names->addWidget(reportLabel(QStringLiteral("DE GUARDA NESTE DIA"), reportMono(9, 2),
                                 BrandColor::glory(), body));
    header->addLayout(names, 1);
    column->addLayout(header);

    // Kept as a member before it goes into the card, because daySummary reads its text.
    m_summary = reportLabel(TodayVelmoReport::daySummary(completed, int(tasks.size())),
                            reportSerif(15), SystemColor::primaryLabel(), body);
    column->addWidget(reportCard(QStringLiteral("LEITURA DO DIA"), {m_summary}, body));
    column->addWidget(reportCard(
        QStringLiteral("PALAVRA PARA O DIA"),
        {reportLabel(QStringLiteral("“Tudo tem o seu tempo determinado.”"),
                     reportSerif(17, true, QFont::Medium), SystemColor::primaryLabel(), body),
         reportLabel(QStringLiteral("ECLESIASTES 3:1"), reportMono(9, 1.5),
                     SystemColor::secondaryLabel(), body)},
        body));
    column->addWidget(
        reportLabel(QStringLiteral("BEM-ESTAR"), reportMono(9, 2), BrandColor::glory(), body));

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(8);
    // The water and pause tiles show a plain dash that no accessor reads. Their labels land in
    // this throwaway pointer, which the second call overwrites; the tiles still own them.
    QLabel* unused = nullptr;
    tiles->addWidget(wellbeingMetric(QStringLiteral("drop"), unused, QStringLiteral("—"),
                                     QStringLiteral("ÁGUA"), body));
    tiles->addWidget(wellbeingMetric(QStringLiteral("pause"), unused, QStringLiteral("—"),
                                     QStringLiteral("PAUSAS"), body));
    // This tile alone carries a live number, so its label is kept for completedText.
    tiles->addWidget(wellbeingMetric(QStringLiteral("checkmark.circle"), m_completed,
                                     QString::number(completed), QStringLiteral("FEITAS"), body));
    column->addLayout(tiles);
    column->addWidget(new Divider(0, body));

    auto* routine = new QVBoxLayout;
    routine->setSpacing(5);
    m_nextTitle = reportLabel(TodayVelmoReport::nextRoutineTitle(next, now, calendar),
                              reportMono(9, 1.5), SystemColor::secondaryLabel(), body);
    // With no routine left to come, the optional is empty and a set sentence takes the place of
    // the name; testing it first keeps next-> from reading an empty optional.
    m_nextName = reportLabel(next ? next->name : QStringLiteral("O dia está guardado."),
                             reportSerif(14, true), SystemColor::primaryLabel(), body);
    routine->addWidget(m_nextTitle);
    routine->addWidget(m_nextName);
    column->addLayout(routine);

    // The surface is made a child of the popover and fills it edge to edge through a layout
    // without margins, so the padding comes from the surface's own argument.
    auto* surface = new AppPopoverSurface(popoverWidth, reportPadding, false, body, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);
}

// The constructor sets this label and nothing replaces it, so the pointer needs no null check; the
// same holds for the three accessors below.
QString TodayVelmoReportPopover::daySummary() const
{
    return m_summary->text();
}
QString TodayVelmoReportPopover::nextRoutineTitle() const
{
    return m_nextTitle->text();
}
QString TodayVelmoReportPopover::nextRoutineName() const
{
    return m_nextName->text();
}
// With 3 tasks completed this gives "3": QString::number ignores the locale and adds no digit
// grouping.
QString TodayVelmoReportPopover::completedText() const
{
    return m_completed->text();
}
