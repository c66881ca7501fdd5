/*
 * Builds a small form whose state lives in a model held by value. Each edit goes through a handler
 * that writes to the model and then calls refresh(), which brings the field menu, the sentence and
 * the button's enabled state up to date from it. A click on the button hands over to the model's
 * create(), and the Create function given to the constructor is the way out to the owner.
 */
#include "Tasks/Widgets/Editing/AutomationQuickCreateForm.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/RawValueEnum.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

#include <QHBoxLayout>

using namespace DesignSystem;

namespace {

// The raw value serves as the entry's id. refresh() marks the selection with the same raw value,
// and the menu's callback passes the id to selectField(), so all three must use one form.
QList<AppTaskMenuEntry> ruleFieldEntries(const QList<AttributionRuleField>& fields)
{
    QList<AppTaskMenuEntry> entries;
    for (const AttributionRuleField field : fields)
        entries.push_back({rawValue(field), attributionRuleFieldLabel(field)});
    return entries;
}

} // namespace

AutomationQuickCreateForm::AutomationQuickCreateForm(AutomationQuickCreateFormModel::Create create,
                                                     QList<AttributionRuleField> textFields,
                                                     QWidget* parent)
    : QWidget(parent), m_model(std::move(create), std::move(textFields)),
      m_name(new AppTaskTextField), m_match(new AppTaskTextField)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new SymbolLabel(QStringLiteral("point.3.connected.trianglepath.dotted"),
                                       SystemColor::primaryLabel(), 14));
    heading->addWidget(
        EditingWidgetParts::tintedText(QStringLiteral("Nova automação"), TextStyle::headline,
                                       SystemColor::primaryLabel(), QFont::DemiBold));
    heading->addStretch(1);
    column->addLayout(heading);
    m_name->setPlaceholderText(QStringLiteral("Nome da regra"));
    m_name->setAccessibleName(QStringLiteral("Nome da regra"));
    column->addWidget(m_name);
    column->addWidget(EditingWidgetParts::tintedText(QStringLiteral("Campo"), TextStyle::caption,
                                                     SystemColor::secondaryLabel()));
    // Made without entries or a selection; refresh() at the end of the constructor supplies both.
    m_field =
        new AppTaskFieldMenu(EditingWidgetParts::fieldMenuValues(QStringLiteral("Campo"), {}, {}),
                             [this](const QString& id) {
                                 m_model.selectField(id);
                                 refresh();
                             });
    m_field->setMinimumWidth(200);
    column->addWidget(m_field, 0, Qt::AlignLeft);
    m_match->setPlaceholderText(QStringLiteral("Contém o texto..."));
    m_match->setAccessibleName(QStringLiteral("Contém o texto..."));
    column->addWidget(m_match);
    m_sentence = EditingWidgetParts::tintedText(QString(), TextStyle::caption,
                                                SystemColor::secondaryLabel());
    m_sentence->setWordWrap(true);
    column->addWidget(m_sentence);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    m_create = EditingWidgetParts::popoverAction(QStringLiteral("Criar"), QStringLiteral("plus"));
    actions->addWidget(m_create);
    column->addLayout(actions);

    // textEdited reports typing only, so text set from code through nameField() or matchField()
    // does not reach the model.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.setName(text);
        refresh();
    });
    connect(m_match, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.setMatchText(text);
        refresh();
    });
    // The result is not used here: the form neither closes nor clears itself, and leaves what
    // follows to the function it was given.
    connect(m_create, &QAbstractButton::clicked, this, [this] { (void)m_model.create(); });
    refresh();
}

// Needs m_field, m_sentence and m_create, so it must not run before the constructor has made them.
// It leaves the two text fields alone, which keeps the cursor where the user is typing.
void AutomationQuickCreateForm::refresh()
{
    m_field->setValues(EditingWidgetParts::fieldMenuValues(
        QStringLiteral("Campo"), ruleFieldEntries(m_model.offeredFields()),
        rawValue(m_model.field())));
    m_sentence->setText(m_model.sentence());
    appDisabled(m_create, !m_model.canCreate(), AutomationQuickCreateFormModel::disabledReason);
}
