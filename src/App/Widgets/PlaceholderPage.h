// A page whose screen comes later: it names what was asked for (a destination, or the item in
// the detail column) and says it is not available yet.
#pragma once

#include <QWidget>

class QLabel;
namespace DesignSystem {
class ScreenHeader;
}

class PlaceholderPage : public QWidget {
public:
    static inline const QString notBuiltYet =
        QStringLiteral("Esta área ainda não está disponível nesta versão.");

    explicit PlaceholderPage(QWidget* parent = nullptr);

    void present(const QString& title, const std::optional<QString>& subtitle = std::nullopt);
    QString title() const { return m_title; }

private:
    DesignSystem::ScreenHeader* m_header;
    QLabel* m_text;
    QString m_title;
};
