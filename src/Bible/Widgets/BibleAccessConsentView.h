// The Bible module's consent screen: what it offers offline, the conditions to read in a sheet,
// the acceptance checkbox that enables "Entrar na Bíblia", and the retired cloud opt-in, shown
// disabled with why. Entering stores the receipt through the page; a failure stays on screen.
#pragma once

#include "DesignSystem/Layout/GateScreen.h"

#include <QDialog>
#include <QPointer>

class BibleWorkspacePage;
class QCheckBox;
namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class BibleAccessConsentView : public DesignSystem::GateScreen {
    Q_OBJECT
public:
    explicit BibleAccessConsentView(BibleWorkspacePage& page, QWidget* parent = nullptr);

    QCheckBox* acceptBox() const { return m_acceptBox; }
    QCheckBox* cloudSyncBox() const { return m_cloudSyncBox; }
    DesignSystem::AppActionButton* enterButton() const { return m_enterButton; }
    DesignSystem::TintedLabel* saveErrorLabel() const { return m_saveError; }
    QDialog* disclosureSheet() const { return m_sheet; }
    void showDisclosure();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void enter();

    BibleWorkspacePage& m_page;
    QCheckBox* m_acceptBox;
    QCheckBox* m_cloudSyncBox;
    DesignSystem::TintedLabel* m_saveError;
    DesignSystem::AppActionButton* m_enterButton;
    QPointer<QDialog> m_sheet;
};
