/*
 * Stacks a clickable header over a framed content widget on a card and shows or hides the frame. A
 * click on the header flips m_isExpanded through setExpanded, which updates the header and the
 * frame together, and then emits expandedChanged. Collapsing only hides the content, so the widget
 * and its state survive until the section is opened again.
 */
#include "Tasks/Widgets/List/TaskDetailSection.h"

#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The section's header: chevron, symbol, title and rule in the secondary colour.
class SectionHeaderButton : public QAbstractButton {
public:
    SectionHeaderButton(QString title, QString systemImage, QWidget* parent)
        : QAbstractButton(parent), m_title(std::move(title)), m_systemImage(std::move(systemImage))
    {
        setFixedHeight(TaskDetailSection::headerHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        new PointerCursor(this, PointerCursor::Kind::clickable, true, false);
    }

    // Only updates the header's look and accessible name; the section decides when it changes, so
    // the button never flips itself.
    void setExpanded(bool isExpanded)
    {
        m_isExpanded = isExpanded;
        setAccessibleName(TaskDetailSection::headerAccessibleName(m_title, isExpanded));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor secondary = SystemColor::secondaryLabel().resolve(this);
        // x walks from left to right past each part. The chevron takes 13 to 21, the symbol starts
        // at 30 and the title at 50.
        int x = 13;
        const qreal centre = height() / 2.0;
        painter.save();
        // The origin moves to the chevron's centre so that the rotation turns it in place:
        // pointing right when collapsed, down when expanded.
        painter.translate(x + 4, centre);
        painter.rotate(m_isExpanded ? 90 : 0);
        paintSymbol(painter, QRectF(-4, -4, 8, 8), QStringLiteral("chevron.right"), secondary);
        painter.restore();
        x += 8 + 9;
        paintSymbol(painter, QRectF(x, centre - 5.5, 11, 11), m_systemImage, secondary);
        x += 11 + 9;
        QFont label = BrandFonts::sectionLabel();
        label.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        painter.setFont(label);
        painter.setPen(secondary);
        // Upper-cased before measuring, since the width has to match the text as drawn, letter
        // spacing included.
        const QString title = m_title.toUpper();
        const int titleWidth = QFontMetrics(label).horizontalAdvance(title);
        painter.drawText(QRectF(x, 0, titleWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         title);
        x += titleWidth + 9;
        // The rule fills what is left up to a margin of 13. At a width of 300 with a title 80
        // wide, it starts at 139 and is 148 long.
        painter.fillRect(QRectF(x, centre - 0.5, width() - 13 - x, 1),
                         faded(SystemColor::primaryLabel().resolve(this), 0.08));
    }

private:
    QString m_title;
    QString m_systemImage;
    bool m_isExpanded = false;
};

} // namespace

TaskDetailSection::TaskDetailSection(const QString& title, const QString& systemImage,
                                     bool isExpanded, QWidget* content, QWidget* parent)
    : QWidget(parent), m_title(title), m_isExpanded(isExpanded), m_content(content)
{
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new SectionHeaderButton(title, systemImage, inner);
    m_header = header;
    column->addWidget(header);
    m_contentFrame = new QWidget(inner);
    auto* frame = new QVBoxLayout(m_contentFrame);
    // No top margin, because the header above already has its own height; the sides match the
    // header's 13.
    frame->setContentsMargins(13, 0, 13, 13);
    frame->addWidget(content);
    column->addWidget(m_contentFrame);

    AppCardState state;
    state.isInteractive = false;
    state.cornerRadius = 11;
    auto* card = new AppCardSurface(AppCardRole::standard, state, inner, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);

    // The signal belongs to the click alone. The host can call setExpanded to restore a state
    // without being told of its own change.
    connect(header, &QAbstractButton::clicked, this, [this] {
        setExpanded(!m_isExpanded);
        emit expandedChanged(m_isExpanded);
    });
    // The starting state is applied without a signal, and the header needs this call to get its
    // first accessible name.
    header->setExpanded(isExpanded);
    m_contentFrame->setVisible(isExpanded);
}

void TaskDetailSection::setExpanded(bool isExpanded)
{
    m_isExpanded = isExpanded;
    // The cast holds because the constructor stores nothing but a SectionHeaderButton in m_header.
    static_cast<SectionHeaderButton*>(m_header)->setExpanded(isExpanded);
    m_contentFrame->setVisible(isExpanded);
}

// Names what a click will do, not the current state: an open section titled "Notas" gives
// "Recolher Notas", a closed one "Expandir Notas".
QString TaskDetailSection::headerAccessibleName(const QString& title, bool isExpanded)
{
    return (isExpanded ? QStringLiteral("Recolher ") : QStringLiteral("Expandir ")) + title;
}

#include "moc_TaskDetailSection.cpp"
