/*
 * Wraps a line edit whose every user edit is put to a TagNameFieldModel, which accepts it, refuses
 * it or leaves it alone. An accepted edit is emitted; a refused one is replaced by the last
 * accepted text, and the limit message and a shake explain why. Text still being composed by an
 * input method is not judged until the composition ends. Return is judged as well, before
 * submitted is emitted.
 */
#include "Tasks/Widgets/Tags/TagNameField.h"

#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int horizontalPadding = 7;
constexpr int verticalPadding = 5;
constexpr int shakeMilliseconds = 280;

} // namespace

// The line edit knows when an input method composes, and consumes Return outside a
// composition so that no default button behind it runs.
class TagNameField::Input : public DesignSystem::AppTaskTextField {
public:
    explicit Input(TagNameField& owner) : AppTaskTextField(&owner), m_owner(owner) {}

    bool isComposing() const { return m_isComposing; }

protected:
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // Updated before the base handler, which may emit textEdited while it runs, and that
        // handler asks isComposing. When a composition is committed the preedit text is empty, so
        // the flag is already false and the resulting text is judged.
        m_isComposing = !event->preeditString().isEmpty();
        AppTaskTextField::inputMethodEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (isReturn && !m_isComposing) {
            // Judging comes first so that a listener to submitted finds the settled name in
            // text(), not a candidate still to be refused.
            m_owner.judge(text());
            event->accept();
            emit m_owner.submitted();
            return;
        }
        AppTaskTextField::keyPressEvent(event);
    }

private:
    TagNameField& m_owner;
    bool m_isComposing = false;
};

TagNameField::TagNameField(const QString& title, QWidget* parent)
    : QWidget(parent), m_input(new Input(*this)),
      m_limit(new QLabel(TagNameFieldModel::limitMessage, this)),
      m_shake(new QVariantAnimation(this)),
      m_reducesMotion(!QApplication::isEffectEnabled(Qt::UI_General))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_input->setPlaceholderText(title);
    m_input->setAccessibleName(title);
    m_input->setAccessibleDescription(TagNameFieldModel::limitMessage);
    m_input->setFont(DesignSystem::textFont(DesignSystem::TextStyle::body));
    // Gives 18 + 2 * 5 = 28 px.
    m_input->setFixedHeight(18 + 2 * verticalPadding);
    layout->addWidget(m_input);

    m_limit->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption2));
    QPalette danger = m_limit->palette();
    danger.setColor(QPalette::WindowText, DesignSystem::SemanticColor::danger().resolve(this));
    m_limit->setPalette(danger);
    // Hidden, the message keeps its place and is not read.
    QSizePolicy policy = m_limit->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_limit->setSizePolicy(policy);
    m_limit->hide();
    layout->addWidget(m_limit);

    m_shake->setDuration(shakeMilliseconds);
    m_shake->setEasingCurve(QEasingCurve::Linear);
    // The animated value is an attempt number with a fraction, which the model turns into a
    // sideways offset. The finished handler then puts the text back at exactly 0.
    connect(m_shake, &QVariantAnimation::valueChanged, this, [this](const QVariant& attempt) {
        placeText(TagNameFieldModel::shakeOffset(attempt.toReal()));
    });
    connect(m_shake, &QVariantAnimation::finished, this, [this] { placeText(0); });
    // QLineEdit emits textEdited for the user's edits only, so the setText calls in this class do
    // not come back through judge.
    connect(m_input, &QLineEdit::textEdited, this, [this](const QString& candidate) {
        if (!m_input->isComposing())
            judge(candidate);
    });
}

QLineEdit* TagNameField::lineEdit() const
{
    return m_input;
}

void TagNameField::setText(const QString& text)
{
    if (m_input->hasFocus() || text == m_input->text())
        return;
    // The model learns the text directly and no edit is judged, which is how a name over the limit
    // can still be shown whole.
    m_model.setFromOutside(text);
    m_input->setText(text);
}

void TagNameField::clear()
{
    // A new model drops the accepted text and the count of refusals together. Unlike setText, this
    // works while the field has the focus.
    m_model = TagNameFieldModel();
    m_input->setText(QString());
    m_input->setInvalid(false);
    m_limit->hide();
}

void TagNameField::focusField()
{
    if (m_input->isEnabled())
        m_input->setFocus(Qt::OtherFocusReason);
}

void TagNameField::judge(const QString& candidate)
{
    switch (m_model.edit(candidate, m_input->isComposing())) {
    case TagNameFieldModel::Outcome::accepted:
        m_limit->setVisible(m_model.showsLimit());
        m_input->setInvalid(m_model.showsLimit());
        emit textEdited(candidate);
        return;
    case TagNameFieldModel::Outcome::refused: {
        // The caret has to be read before setText, which moves it to the end. The model then works
        // out where it belongs in the restored text.
        const int caret = m_input->cursorPosition();
        m_input->setText(m_model.acceptedText());
        m_input->setCursorPosition(m_model.caretAfterRefusal(caret));
        reject();
        return;
    }
    // Neither case emits or touches the field, so the message keeps its current state.
    case TagNameFieldModel::Outcome::unchanged:
    case TagNameFieldModel::Outcome::composing:
        return;
    }
}

void TagNameField::reject()
{
    m_limit->show();
    m_input->setInvalid(true);
    if (!m_reducesMotion) {
        // A running animation ignores start, so a refusal during a shake has to stop it first.
        // Each run covers one attempt: the third refusal animates from 2 to 3.
        m_shake->stop();
        m_shake->setStartValue(qreal(m_model.rejectedEdits() - 1));
        m_shake->setEndValue(qreal(m_model.rejectedEdits()));
        m_shake->start();
    }
    // Sent on every refusal, even with the message already visible or motion reduced, so assistive
    // technology hears each one.
    QAccessibleEvent announcement(m_limit, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
}

// The text and caret move inside the surface, which stays in place.
void TagNameField::placeText(qreal offset)
{
    m_offset = offset;
    const int shift = qRound(offset);
    // The margins change by opposite amounts, so the text slides without its width changing: a
    // shift of 3 gives 10 and 4, a shift of -3 gives 4 and 10, and both add up to the resting 14.
    // Margins are whole pixels, while m_offset keeps the unrounded value.
    m_input->setTextMargins(horizontalPadding + shift, verticalPadding, horizontalPadding - shift,
                            verticalPadding);
}

#include "moc_TagNameField.cpp"
