// The detail column of a window: the detail that the provider of the selected kind makes, the
// placeholder that names the item when no provider makes one, or, with nothing selected (while
// the column slides away), what to select. Every other provider drops what it showed, so one
// detail lives at a time.
#pragma once

#include <QWidget>

class PlaceholderPage;
class ScreenHost;
class ScreenAreas;

class DetailColumn final : public QWidget {
public:
    static inline const QString unselectedTitle = QStringLiteral("Selecione um item");
    static inline const QString unselectedDescription = QStringLiteral(
        "Escolha uma tarefa, projeto, publicação, resumo, e-mail ou automação para ver os detalhes.");

    DetailColumn(const ScreenAreas& screens, const ScreenHost& host, PlaceholderPage* placeholder,
                 QWidget* parent = nullptr);

    // Shows the detail of the host's selection, the placeholder, or what to select.
    void refresh();
    // None until the column first shows.
    QWidget* unselectedState() const { return m_unselected; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshOnce();

    const ScreenAreas& m_screens;
    const ScreenHost& m_host;
    PlaceholderPage* m_placeholder;
    QWidget* m_unselected = nullptr;
    // A detail that goes away may report a failed save, which refreshes the window again.
    bool m_refreshing = false;
    bool m_refreshAgain = false;
};
