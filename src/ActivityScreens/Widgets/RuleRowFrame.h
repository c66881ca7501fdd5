// The frame the trigger and action rows share, in the new-rule form and in a rule's editor:
// a card with its caption above each control (and, while its list holds another draft, a
// remove button under them), or plain labelled controls beside which the editor draws its own
// remove button; with the pickers and text fields both rows draw.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <array>
#include <functional>

class QFormLayout;
namespace DesignSystem {
class AppActionButton;
}
class QLineEdit;

enum class RuleRowLook { editorRow, formCard, removableFormCard };

class RuleRowFrame : public QFrame {
    Q_OBJECT
public:
    // A small secondary button of the rule editors, such as an add ("plus") or remove ("trash")
    // button beside the rows.
    static DesignSystem::AppActionButton*
    editButton(const QString& title, const QString& systemImage, std::function<void()> action);

signals:
    // The card's remove button.
    void removeRequested();

protected:
    RuleRowFrame(RuleRowLook look, QWidget* parent);

    bool isFormCard() const { return m_look != RuleRowLook::editorRow; }
    QFormLayout* form() const { return m_form; }
    // Under the controls, on a removable card only: call it once they are all in.
    void addRemoveButton(const QString& title);

    // An empty pop-up of the rule cards: outlined, and narrower than its longest title when
    // the detail column is, so a long task name never pushes the card past the column.
    static QComboBox* picker();

    // Every case of `E` by its title, showing `current`; `pick` hears each choice, the same
    // one again included.
    template <class E, std::size_t N>
    static QComboBox* enumPicker(const std::array<E, N>& cases, E current,
                                 const std::function<QString(E)>& title,
                                 std::function<void(E)> pick)
    {
        auto* box = picker();
        for (const E value : cases)
            box->addItem(title(value));
        for (std::size_t i = 0; i < N; ++i)
            if (cases[i] == current)
                box->setCurrentIndex(int(i));
        QObject::connect(box, &QComboBox::activated, box,
                         [cases, pick = std::move(pick)](int i) { pick(cases[std::size_t(i)]); });
        return box;
    }
    // `edited` hears each text the user types.
    static QLineEdit* textField(const QString& text, const QString& placeholder,
                                std::function<void(const QString&)> edited);

private:
    RuleRowLook m_look;
    QFormLayout* m_form;
};
