// The "Iniciar sessão com a Apple" button in Apple's two looks: black with a white label on the
// light appearance, white with a black label on the dark one, 8 px corners, filling the frame
// it is given. It only draws and reports the click; the sign-in is the caller's.
#pragma once

#include <QAbstractButton>

class SignInWithAppleButton final : public QAbstractButton {
public:
    static inline const QString title = QStringLiteral("Iniciar sessão com a Apple");

    explicit SignInWithAppleButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {360, 40}; }
    QSize minimumSizeHint() const override { return {220, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
