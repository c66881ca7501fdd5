// A labelled on/off switch: the label at the leading edge and the capsule at the trailing one,
// a checkable button, so Space and a click toggle it and screen readers meet a check box with
// the label as its name.
#pragma once

#include <QAbstractButton>

namespace DesignSystem {

class AppSwitch : public QAbstractButton {
public:
    static constexpr QSize capsuleSize{36, 20};

    explicit AppSwitch(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF capsuleRect() const;
};

} // namespace DesignSystem
