// The limit of the field every tag name is typed in. An edit that would leave more than 20
// characters is refused whole and the field goes back to its last accepted text; a name that
// arrived longer from the host may only shrink. While an input method composes, nothing is
// judged: the committed text is judged by the next edit. The widget asks this model about every
// edit and only draws the answer.
#pragma once

#include <QString>

class TagNameFieldModel {
public:
    static inline const QString limitMessage = QStringLiteral("Use no máximo 20 caracteres.");

    enum class Outcome {
        accepted,  // the candidate is the text now
        refused,   // back to the accepted text, with the shake and the message
        unchanged, // refused, but the candidate was the accepted text already: no feedback
        composing, // an input method composes: nothing judged
    };

    explicit TagNameFieldModel(const QString& text = {}) : m_acceptedText(text) {}

    // Text the host sets while the user is not editing: shown whole, without the limit.
    void setFromOutside(const QString& text) { m_acceptedText = text; }
    Outcome edit(const QString& candidate, bool isComposing);

    const QString& acceptedText() const { return m_acceptedText; }
    // Whether the limit message shows: since a refusal, until an accepted edit leaves at most
    // 20 characters.
    bool showsLimit() const { return m_showsLimit; }
    // How many edits were refused; each one shakes the text once.
    int rejectedEdits() const { return m_rejectedEdits; }

    // The caret after a refusal, in UTF-16 units: where the edit left it, within the text it
    // returns to.
    int caretAfterRefusal(int caretAfterEdit) const;
    // The horizontal offset of the text, in points, at a point of a shake: three full swings of
    // up to 4 points between two whole attempts.
    static qreal shakeOffset(qreal attempt);

private:
    QString m_acceptedText;
    bool m_showsLimit = false;
    int m_rejectedEdits = 0;
};
