// One direct subproject on its parent's detail, drawn from its card model: the name field
// (committed on Return and when it loses focus), the colour menu, the move menu, the delete
// button, the message under them, the repository URLs each with its remove button, and the
// field that adds one. Tinted in the subproject's colour.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QMenu;
class QMessageBox;
class QVBoxLayout;
class SubprojectEditorModel;
class QLabel;
namespace DesignSystem {
class AppIconButton;
class AppTaskFieldMenu;
} // namespace DesignSystem

class SubprojectEditorCard : public QWidget {
public:
    SubprojectEditorCard(SubprojectEditorModel& card, QWidget* parent = nullptr);

    SubprojectEditorModel& card() const { return m_card; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* repositoryField() const { return m_newURL; }
    QMessageBox* removalConfirmation() const;
    void refresh();
    // The card model is about to go: nothing reaches it any more.
    void release();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildRepositories();
    void rebuildTransferMenu();
    void presentRemoval();

    SubprojectEditorModel& m_card;
    QLineEdit* m_name;
    DesignSystem::AppTaskFieldMenu* m_color;
    QMenu* m_transfer;
    QLabel* m_message;
    QVBoxLayout* m_repositories;
    QLineEdit* m_newURL;
    DesignSystem::AppIconButton* m_add;
    QPointer<QMessageBox> m_confirmation;
    bool m_isLive = true;
};
