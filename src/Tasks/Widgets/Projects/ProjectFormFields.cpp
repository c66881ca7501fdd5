/*
 * Makes the small parts that project forms are put together from and hands them back without a
 * parent, so the caller's layout or parent widget has to take them over. The functions share no
 * state. Only the commit on Return and focus loss leaves something running: a filter object that
 * lives as a child of its field.
 */
#include "Tasks/Widgets/Projects/ProjectFormFields.h"

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLineEdit>

namespace {

// Return leaves the focus in the field, so Return followed by Tab runs the commit twice: the
// callback must bear being run again on unchanged text. It must not delete the field directly
// either, since this filter is the field's child and is still running when the callback returns.
class FocusLossCommit final : public QObject {
public:
    FocusLossCommit(QLineEdit* field, std::function<void()> commit)
        : QObject(field), m_commit(std::move(commit))
    {
        field->installEventFilter(this);
        QObject::connect(field, &QLineEdit::returnPressed, this, [this] { m_commit(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt also sends FocusOut when the window is deactivated or a popup opens, so those commit
        // too. The event is passed on afterwards and the field still handles it.
        if (event->type() == QEvent::FocusOut)
            m_commit();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_commit;
};

} // namespace

namespace ProjectFormFields {

QLineEdit* lineEdit(const QString& title, const QString& text)
{
    auto* field = new DesignSystem::AppTaskTextField;
    field->setText(text);
    // The placeholder vanishes once there is text, while the accessible name stays.
    field->setPlaceholderText(title);
    field->setAccessibleName(title);
    return field;
}

QWidget* labeled(const QString& title, QWidget* field)
{
    return new DesignSystem::AppLabeledField(title, std::nullopt, field);
}

QWidget* onFieldGround(QWidget* field)
{
    if (auto* frame = qobject_cast<QFrame*>(field))
        frame->setFrameShape(QFrame::NoFrame);
    field->setAttribute(Qt::WA_TranslucentBackground);
    field->setAutoFillBackground(false);
    // A scroll area shows its content on a separate viewport with its own background, so clearing
    // the field alone would leave an opaque patch on the container.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) {
        area->viewport()->setAutoFillBackground(false);
        QPalette palette = area->viewport()->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        area->viewport()->setPalette(palette);
    }
    return new DesignSystem::AppTaskFieldContainer(field);
}

void commitOnReturnAndFocusLoss(QLineEdit* field, std::function<void()> commit)
{
    new FocusLossCommit(field, std::move(commit));
}

DesignSystem::AppTaskFieldMenu::Values subprojectColorMenu(const QString& selected)
{
    using namespace DesignSystem;
    QList<AppTaskMenuEntry> entries;
    for (const QString& name : ProjectPalette::names()) {
        AppTaskMenuEntry entry;
        entry.id = name;
        entry.title = ProjectPalette::displayName(name);
        entry.color = ProjectPalette::color(name);
        entry.imageColor = ProjectPalette::color(name);
        entry.systemImage = QStringLiteral("circle.fill");
        entries << entry;
    }
    return {QStringLiteral("Cor do subprojeto"),
            entries,
            selected,
            std::nullopt,
            TaskFieldColor::background(),
            SystemColor::primaryLabel(),
            false};
}

QLabel* messageLabel()
{
    auto* label = new DesignSystem::TintedLabel(
        QString(), DesignSystem::textFont(DesignSystem::TextStyle::caption),
        DesignSystem::SemanticColor::danger());
    label->setWordWrap(true);
    // Hidden, it takes no room in a layout; whoever sets an error text must also show it.
    label->hide();
    return label;
}

} // namespace ProjectFormFields
