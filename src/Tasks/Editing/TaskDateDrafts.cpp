/*
 * Passes typed text through a mask, then to the subclass's commit(), which is left to parse and
 * store it. Erasing the date takes a separate path through clearDate(). While a text field has
 * focus, changes of the bound value don't reload the drafts, so typing isn't overwritten. The host
 * hears about validity only when it flips, apart from the final notice in disappear().
 */
#include "Tasks/Editing/TaskDateDrafts.h"

namespace {

QString digitsOf(const QString& text, int limit)
{
    QString digits;
    // Only ASCII digits are kept, and digits beyond the limit are dropped.
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9' && digits.size() < limit)
            digits.push_back(c);
    return digits;
}

} // namespace

TaskDateDrafts::TaskDateDrafts(QTimeZone timeZone,
                               std::function<void(bool)> onDraftValidationChange, QObject* parent)
    : QObject(parent), m_timeZone(std::move(timeZone)),
      m_onDraftValidationChange(std::move(onDraftValidationChange))
{
}

QString TaskDateDrafts::maskedDate(const QString& text)
{
    const QString digits = digitsOf(text, 8);
    QString masked;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // The slash goes in just before the third and fifth digits: "0503" gives "05/03", and
        // "05032026" gives "05/03/2026". A text never ends in a slash, so deleting backwards isn't
        // blocked by one.
        if (i == 2 || i == 4)
            masked.push_back(u'/');
        masked.push_back(digits[i]);
    }
    return masked;
}

QString TaskDateDrafts::maskedTime(const QString& text)
{
    const QString digits = digitsOf(text, 4);
    return digits.size() > 2 ? digits.left(2) + u':' + digits.mid(2) : digits;
}

void TaskDateDrafts::editDate(const QString& text)
{
    m_dateDraft = maskedDate(text);
    if (!m_dateDraft.isEmpty()) {
        commit();
    } else {
        // A time means nothing without its date, so both go. Text without any digit is masked to
        // nothing and ends up here too.
        m_timeDraft.clear();
        clearDate();
        setValidation(std::nullopt);
    }
    emit changed();
}

void TaskDateDrafts::editTime(const QString& text)
{
    m_timeDraft = maskedTime(text);
    commit();
    emit changed();
}

void TaskDateDrafts::setFocusedField(std::optional<Field> field)
{
    m_focusedField = field;
    // Valid drafts are left alone when focus leaves.
    if (!field && m_validation)
        reload();
    emit changed();
}

void TaskDateDrafts::boundValueChanged()
{
    if (!m_focusedField)
        reload();
}

void TaskDateDrafts::disappear()
{
    // The host is told directly, whatever the current validation, so it isn't left holding an
    // invalid state for a field no longer shown.
    if (m_onDraftValidationChange)
        m_onDraftValidationChange(false);
}

void TaskDateDrafts::setDrafts(const QString& date, const QString& time)
{
    m_dateDraft = date;
    m_timeDraft = time;
    emit changed();
}

void TaskDateDrafts::setTimeDraft(const QString& time)
{
    // Emits nothing itself; editDate and editTime emit changed() after their commit.
    m_timeDraft = time;
}

void TaskDateDrafts::setValidation(std::optional<QString> message)
{
    const bool wasInvalid = m_validation.has_value();
    m_validation = std::move(message);
    // Replacing one message with another is no change of validity, so the host isn't called again,
    // but changed() still goes out.
    if (wasInvalid != m_validation.has_value() && m_onDraftValidationChange)
        m_onDraftValidationChange(m_validation.has_value());
    emit changed();
}

#include "moc_TaskDateDrafts.cpp"
