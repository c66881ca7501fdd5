/*
 * Shows or hides a symbol and a message together, according to whether the caller has a problem to
 * report.
 */
#include "Forum/Widgets/ForumProblemLine.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>

using namespace DesignSystem;

ForumProblemLine::ForumProblemLine(QWidget* parent)
    : QWidget(parent), m_text(forumText({}, TextStyle::caption, SemanticColor::danger()))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                   SemanticColor::danger(), 11),
                   0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    // Starts hidden, so a new sheet shows no warning until say() gets a problem.
    hide();
}

void ForumProblemLine::say(const std::optional<QString>& problem)
{
    m_text->setText(problem.value_or(QString()));
    m_text->setAccessibleName(problem.value_or(QString()));
    // Presence decides, not length: nullopt hides the line, while an empty string would still show
    // the symbol.
    setVisible(problem.has_value());
}

QString ForumProblemLine::text() const
{
    return m_text->text();
}
