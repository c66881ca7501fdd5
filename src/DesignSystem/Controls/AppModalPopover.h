// A modal card that belongs to the window, not to a control: it covers the whole window with a
// dimmed backdrop, drawn inside it (child windows cannot be placed everywhere), and shows the
// client's content next to the control that opened it. The content edits a working copy; a
// click on the backdrop applies it and closes; Escape, Ctrl+W (consumed, the window stays) and
// a resize of the window close without applying. The content's own fields keep their editing
// keys (copy, paste, select all, undo); every other Ctrl shortcut is held back while it is
// open. Closing gives the focus back to the widget that had it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QScrollArea;

namespace DesignSystem {

class AppModalPopover : public QWidget {
public:
    static inline const QString panelLabel = QStringLiteral("Selecionar período");
    static inline const QString backdropLabel = QStringLiteral("Aplicar período e fechar");

    // `content` is made for the card's real width; `apply` writes the working copy into the
    // client's value when it differs. `closed` runs once, whichever way the card goes.
    struct Client {
        std::function<QWidget*(int cardWidth)> content;
        std::function<void()> apply;
        std::function<void()> closed;
    };

    // Shows the card over `anchor`'s window; none when the anchor has no window.
    static AppModalPopover* present(QWidget& anchor, int width, Client client);

    QWidget* card() const { return m_card; }
    QWidget* backdrop() const { return m_backdrop; }
    // Applies the working copy (or not) and closes.
    void close(bool applying);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    AppModalPopover(QWidget& window, QWidget& anchor, int width, Client client);
    void place();
    void focusFirstControl();

    QWidget& m_window;
    QPointer<QWidget> m_anchor;
    int m_width;
    Client m_client;
    QPointer<QWidget> m_previousFocus;
    QWidget* m_backdrop = nullptr;
    QWidget* m_card = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    bool m_isClosing = false;
};

} // namespace DesignSystem
