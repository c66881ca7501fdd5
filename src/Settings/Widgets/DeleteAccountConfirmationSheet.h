// The sheet that asks the user to type "DELETAR" before the local data go: the explanation, the
// field (empty each time the sheet opens; Return deletes nothing) and the destructive button,
// enabled only while the field holds the word exactly.
#pragma once

#include <QDialog>

class QLineEdit;
namespace DesignSystem {
class AppActionButton;
}

class DeleteAccountConfirmationSheet : public QDialog {
    Q_OBJECT
public:
    static inline const QString disabledReason =
        QStringLiteral("Digite DELETAR para confirmar a remoção dos dados locais");

    explicit DeleteAccountConfirmationSheet(QWidget* parent = nullptr);

    QLineEdit* confirmationField() const { return m_field; }
    DesignSystem::AppActionButton* deleteButton() const { return m_delete; }

signals:
    void deleteConfirmed(const QString& typed);

private:
    void refreshButton();

    QLineEdit* m_field;
    DesignSystem::AppActionButton* m_delete;
};
