// A page whose screen comes later: it names what was asked for (a destination, or the item in
// the detail column) and says it is not available yet. Its header and text are made when it
// first shows: the window keeps two of these hidden behind its real pages.
#pragma once

#include <QWidget>
#include <optional>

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    DesignSystem::ScreenHeader* m_header = nullptr;
    QLabel* m_text = nullptr;
    QString m_title;
    std::optional<QString> m_subtitle;
};
