// The shared search box: a capsule-ended field with a magnifying glass in front and a clear
// button behind while there is text. Three appearances differ in background and resting border;
// focus shows as the accent border. Disabled, it dims and explains itself with its placeholder
// followed by " não está disponível neste contexto".
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;

namespace DesignSystem {

class AnimatedValue;
class AppIconButton;
struct AppIconButtonOptions;
class PointerCursor;

enum class AppSearchFieldAppearance { standard, toolbar, capsule };

class AppSearchField : public QWidget {
    Q_OBJECT
public:
    struct Options {
        AppSearchFieldAppearance appearance = AppSearchFieldAppearance::standard;
        std::optional<int> fixedWidth;
        // Used only without a fixed width.
        std::optional<int> maximumWidth;
        int height = 28;
        bool isEnabled = true;
    };

    AppSearchField(const QString& placeholder, Options options, std::function<void()> onSubmit = {},
                   QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setFieldEnabled(bool isEnabled);
    QLineEdit* lineEdit() const { return m_edit; }
    // Made when the field first holds text, or when first asked for.
    AppIconButton* clearButton();
    QString disabledReason() const;
    QSize sizeHint() const override;

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    AppIconButtonOptions clearOptions() const;

    QString m_placeholder;
    Options m_options;
    std::function<void()> m_onSubmit;
    QLineEdit* m_edit;
    AppIconButton* m_clear = nullptr;
    AnimatedValue* m_focus;
    PointerCursor* m_cursor;
};

} // namespace DesignSystem
