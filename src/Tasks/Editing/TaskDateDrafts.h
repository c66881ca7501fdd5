// What the typed date fields share: the date and time texts as shown, put through their masks
// (digits only, "/" and ":" put back by position), the message of an invalid draft, which
// text field has focus, and the host's notice of whether the drafts are invalid. Each field
// writes its own value (commit) and reads it back into the drafts (reload).
#pragma once

#include <QObject>
#include <QTimeZone>
#include <functional>
#include <optional>

class TaskDateDrafts : public QObject {
    Q_OBJECT
public:
    enum class Field { date, time };

    static inline const QString dateMessage =
        QStringLiteral("Informe dd/mm/aaaa válido. Não salvo.");
    static inline const QString dateTimeMessage =
        QStringLiteral("Informe dd/mm/aaaa e HH:mm válidos. Não salvo.");

    // Up to 8 digits as dd/mm/aaaa, and up to 4 as HH:mm.
    static QString maskedDate(const QString& text);
    static QString maskedTime(const QString& text);

    QString dateDraft() const { return m_dateDraft; }
    QString timeDraft() const { return m_timeDraft; }
    const std::optional<QString>& validation() const { return m_validation; }
    std::optional<Field> focusedField() const { return m_focusedField; }

    // The setters of the text fields' texts.
    void editDate(const QString& text);
    void editTime(const QString& text);
    // Return in either text field.
    void submit() { commit(); }
    // Focus leaving both text fields throws an invalid draft away.
    void setFocusedField(std::optional<Field> field);
    // The bound value changed, here or elsewhere: shown unless the user is typing.
    void boundValueChanged();
    // The field leaves the screen.
    void disappear();
    virtual void reload() = 0;

signals:
    void changed();

protected:
    TaskDateDrafts(QTimeZone timeZone, std::function<void(bool)> onDraftValidationChange,
                   QObject* parent);

    virtual void commit() = 0;
    // The date text was erased.
    virtual void clearDate() = 0;
    void setDrafts(const QString& date, const QString& time);
    void setTimeDraft(const QString& time);
    void setValidation(std::optional<QString> message);
    const QTimeZone& timeZone() const { return m_timeZone; }

private:
    QTimeZone m_timeZone;
    std::function<void(bool)> m_onDraftValidationChange;
    QString m_dateDraft;
    QString m_timeDraft;
    std::optional<QString> m_validation;
    std::optional<Field> m_focusedField;
};
