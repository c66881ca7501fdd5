// The detail column of a window: the detail that the provider of the selected kind makes, the
// placeholder that names the item when no provider makes one, or, with nothing selected (while
// the column slides away), what to select. Every other provider drops what it showed, so one
// detail lives at a time.
#pragma once

#include <QWidget>
#include <functional>

class PlaceholderPage;
class ScreenHost;
class ScreenAreas;

class DetailColumn final : public QWidget {
public:
    static inline const QString unselectedTitle = QStringLiteral("Selecione um item");
    static inline const QString unselectedDescription = QStringLiteral(
        "Escolha uma tarefa, projeto, publicação, resumo, e-mail ou automação para ver os detalhes.");

    // `keyboardLeft` runs when a refresh took away the control that had the keyboard (the
    // detail's item left its list, or another replaced it), so the window can place it.
    DetailColumn(const ScreenAreas& screens, const ScreenHost& host, PlaceholderPage* placeholder,
                 std::function<void()> keyboardLeft = {}, QWidget* parent = nullptr);

    // Shows the detail of the host's selection, the placeholder, or what to select.
    void refresh();
    // None until the column first shows.
    QWidget* unselectedState() const { return m_unselected; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshOnce();
    // Whether `focus` lies in this column or in a menu one of its controls opened; held, when
    // it is also on screen.
    bool contains(const QWidget* focus) const;
    bool holds(const QWidget* focus) const;
    void followKeyboard(QWidget* now);
    void giveKeyboardBack();

    const ScreenAreas& m_screens;
    const ScreenHost& m_host;
    PlaceholderPage* m_placeholder;
    std::function<void()> m_keyboardLeft;
    QWidget* m_unselected = nullptr;
    // A detail that goes away may report a failed save, which refreshes the window again.
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    // The keyboard was last in this column.
    bool m_hadKeyboard = false;
};
