// The one-line field every tag name is typed in (the tag editor, the toolbar's tag popover):
// it keeps the name within 20 characters as the user types. A refused edit leaves no trace,
// the text shakes sideways inside the field's surface, and "Use no máximo 20 caracteres."
// shows under it and is announced. The host owns the focus and what Return does.
#pragma once

#include "Tasks/Tags/TagNameFieldModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QVariantAnimation;

class TagNameField : public QWidget {
    Q_OBJECT
public:
    explicit TagNameField(const QString& title, QWidget* parent = nullptr);

    // The last accepted text.
    QString text() const { return m_model.acceptedText(); }
    // The host's text, shown whole; ignored while the user edits the field.
    void setText(const QString& text);
    // The host starts over (a new tag after one was made): empty, without the message.
    void clear();
    // Takes the keyboard focus when the field is enabled and shown in a window.
    void focusField();

    void setReducesMotion(bool reducesMotion) { m_reducesMotion = reducesMotion; }
    QLineEdit* lineEdit() const;
    QLabel* limitLabel() const { return m_limit; }
    bool showsLimit() const { return m_model.showsLimit(); }
    // Where the text is drawn now, relative to its resting place.
    qreal shakeOffset() const { return m_offset; }

signals:
    // An accepted edit.
    void textEdited(const QString& text);
    // Return outside an input-method composition.
    void submitted();

private:
    void judge(const QString& candidate);
    void reject();
    void placeText(qreal offset);

    class Input;
    TagNameFieldModel m_model;
    Input* m_input;
    QLabel* m_limit;
    QVariantAnimation* m_shake;
    bool m_reducesMotion;
    qreal m_offset = 0;
};
