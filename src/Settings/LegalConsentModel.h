// The consent screen's state: the "read and accept" box, the accept button's availability and
// the text of a failed save. Accepting stores a new receipt and reports it; a failure keeps the
// screen as it was, says why, and may be repeated.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class LegalConsentModel : public QObject {
    Q_OBJECT
public:
    LegalConsentModel(Platform::UserDefaults& defaults, const Platform::Clock& clock,
                      QObject* parent = nullptr);

    bool didReadAndAccept() const { return m_didReadAndAccept; }
    void setDidReadAndAccept(bool value);

    bool canAccept() const { return m_didReadAndAccept; }
    QString acceptHint() const;
    // Offered only while the button is unavailable.
    std::optional<QString> disabledReason() const;
    std::optional<QString> saveError() const { return m_saveError; }
    // "Falha ao salvar o aceite: " and the error.
    std::optional<QString> saveErrorAccessibleName() const;

    // Does nothing while the box is not ticked.
    void accept();

signals:
    void changed();
    void accepted();

private:
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    bool m_didReadAndAccept = false;
    std::optional<QString> m_saveError;
};
