// The page header of the screens: the serif title (with an optional symbol and accessory), the
// subtitle, the screen's actions on the trailing side, and a status line under it all. When the
// window is narrow the actions move under the title and the subtitle under the title; actions laid
// out to wrap then take as many lines as they need.
#pragma once

#include "DesignSystem/Rules/ScreenHeaderArrangement.h"
#include "DesignSystem/Theme/MeasuredAdvance.h"

#include <QWidget>
#include <optional>

namespace DesignSystem {

class AnimatedValue;

class ScreenHeader : public QWidget {
public:
    // What a header shows besides its title; the header takes the actions and the accessory.
    struct Options {
        std::optional<QString> systemImage;
        std::optional<QString> subtitle;
        std::optional<QString> status;
        QWidget* actions = nullptr;
        QWidget* titleAccessory = nullptr;
    };

    explicit ScreenHeader(const QString& title, QWidget* parent = nullptr);
    ScreenHeader(const QString& title, Options options, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const std::optional<QString>& subtitle);
    // Setting or clearing the status fades the line in or out.
    void setStatus(const std::optional<QString>& status);

    ScreenHeaderArrangement arrangement() const { return m_arrangement; }
    // The title's font after shrinking to fit (down to 0.78 of its size before truncating).
    QFont titleFont() const { return m_fittedTitleFont; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout computeLayout(int width) const;
    bool hasSubtitle() const { return m_subtitle && !m_subtitle->isEmpty(); }
    bool hasStatus() const { return m_status && !m_status->isEmpty(); }
    qreal titleIdealWidth() const;
    void relayout();

    QString m_title;
    std::optional<QString> m_systemImage;
    std::optional<QString> m_subtitle;
    std::optional<QString> m_status;
    QString m_shownStatus;
    QWidget* m_actions;
    QWidget* m_titleAccessory;
    AnimatedValue* m_statusPresence;
    ScreenHeaderArrangement m_arrangement;
    QFont m_titleFont;
    QFont m_fittedTitleFont;
    mutable MeasuredAdvance m_titleAdvance;
    mutable MeasuredAdvance m_subtitleAdvance;
};

} // namespace DesignSystem
