#include "ActivityScreens/Widgets/RuleRowFrame.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

RuleRowFrame::RuleRowFrame(RuleRowLook look, QWidget* parent)
    : QFrame(parent), m_look(look), m_form(new QFormLayout)
{
    setObjectName(QStringLiteral("ruleRowCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(isFormCard() ? QMargins(10, 10, 10, 10) : QMargins());
    column->setSpacing(8);
    m_form->setRowWrapPolicy(isFormCard() ? QFormLayout::WrapAllRows : QFormLayout::DontWrapRows);
    column->addLayout(m_form);
    if (isFormCard())
        setFrameShape(QFrame::StyledPanel);
}

void RuleRowFrame::addRemoveButton(const QString& title)
{
    if (m_look != RuleRowLook::removableFormCard)
        return;
    auto* remove = editButton(title, QStringLiteral("trash"), [this] { emit removeRequested(); });
    static_cast<QVBoxLayout*>(layout())->addWidget(remove, 0, Qt::AlignLeft);
}

DesignSystem::AppActionButton* RuleRowFrame::editButton(const QString& title,
                                                        const QString& systemImage,
                                                        std::function<void()> action)
{
    return new DesignSystem::AppActionButton(
        title, {.systemImage = systemImage, .controlSize = DesignSystem::ControlSize::small},
        std::move(action));
}

QComboBox* RuleRowFrame::picker()
{
    auto* box = new QComboBox;
    DesignSystem::ControlOutlineStyle::apply(box);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

QLineEdit* RuleRowFrame::textField(const QString& text, const QString& placeholder,
                                   std::function<void(const QString&)> edited)
{
    auto* field = new QLineEdit(text);
    DesignSystem::ControlOutlineStyle::apply(field);
    field->setPlaceholderText(placeholder);
    QObject::connect(field, &QLineEdit::textEdited, field, std::move(edited));
    return field;
}

#include "moc_RuleRowFrame.cpp"
