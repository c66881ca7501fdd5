// A one-line field for a tag name that refuses an edit making the name longer than tags may
// be: the text stays as it was and "Use no máximo 20 caracteres." shows below it, also for
// assistive technology.
#pragma once

#include <QWidget>

class QLabel;
namespace DesignSystem {
class AppTaskTextField;
}

class TagNameField final : public QWidget {
    Q_OBJECT
public:
    static inline const QString tooLongMessage = QStringLiteral("Use no máximo 20 caracteres.");

    TagNameField(const QString& placeholder, QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    DesignSystem::AppTaskTextField* field() const { return m_field; }
    bool showsTooLong() const;

signals:
    void textEdited(const QString& text);
    void submitted();

private:
    DesignSystem::AppTaskTextField* m_field;
    QLabel* m_message;
    QString m_accepted;
};
