// The sheet in which the user signs in to the community forum, sees who is signed in and signs
// out: the header, the three benefits before sign-in, the section of the session's phase (the
// unavailable card, a notice over the sign-in button, the signed-in card, the progress card,
// or the choice between the Apple sign-in and the provisional name), the offline notice, the
// session's action message and the footer with the legal documents and "Agora não". A thin
// view over the account session; it cannot be dismissed while an authorisation runs.
#pragma once

#include "Settings/LegalDocument.h"

#include <QDialog>

class AccountSession;
class QLabel;
class SignInWithAppleButton;

namespace DesignSystem {
class AppActionButton;
class AppCardSurface;
class AppTaskTextField;
class SymbolLabel;
class TintedLabel;
} // namespace DesignSystem

class AccountSignInView final : public QDialog {
public:
    explicit AccountSignInView(AccountSession& session, QWidget* parent = nullptr);

    // The sign-in button of the section shown; null when none is.
    SignInWithAppleButton* visibleSignInButton() const;
    DesignSystem::AppTaskTextField* provisionalField() const { return m_provisionalName; }
    DesignSystem::AppActionButton* provisionalSubmit() const { return m_provisionalSubmit; }
    DesignSystem::AppActionButton* closeButton() const { return m_close; }
    DesignSystem::AppActionButton* signOutButton() const { return m_signOut; }
    DesignSystem::AppCardSurface* noticeCard() const { return m_noticeCard; }
    DesignSystem::SymbolLabel* noticeSymbol() const { return m_noticeSymbol; }

    void reject() override;

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeBenefits();
    QWidget* makeSignedInCard();
    QWidget* makeProvisionalForm();
    QWidget* makeFooter();
    void refresh();
    void fitHeight();
    void registerProvisionalIdentity();
    void showLegalDocument(LegalDocument document);

    AccountSession& m_session;
    DesignSystem::TintedLabel* m_title;
    DesignSystem::TintedLabel* m_subtitle;
    QWidget* m_benefits;
    // The benefit line about what the sign-in gives away, which depends on the way in.
    DesignSystem::TintedLabel* m_disclosureBenefit = nullptr;
    // The cards of the phases; one shows at a time.
    DesignSystem::AppCardSurface* m_unavailableCard;
    DesignSystem::TintedLabel* m_unavailableTitle;
    DesignSystem::TintedLabel* m_unavailableMessage;
    DesignSystem::AppCardSurface* m_noticeCard;
    DesignSystem::TintedLabel* m_noticeTitle;
    DesignSystem::SymbolLabel* m_noticeSymbol;
    DesignSystem::TintedLabel* m_noticeMessage;
    SignInWithAppleButton* m_noticeSignIn;
    DesignSystem::AppCardSurface* m_progressCard;
    DesignSystem::TintedLabel* m_progressText;
    SignInWithAppleButton* m_progressSignIn;
    QWidget* m_appleChoice;
    SignInWithAppleButton* m_choiceSignIn;
    QWidget* m_provisionalForm;
    DesignSystem::TintedLabel* m_provisionalCaption = nullptr;
    DesignSystem::AppTaskTextField* m_provisionalName;
    DesignSystem::TintedLabel* m_provisionalError;
    DesignSystem::AppActionButton* m_provisionalSubmit;
    DesignSystem::AppCardSurface* m_signedInCard;
    DesignSystem::TintedLabel* m_signedInName;
    DesignSystem::TintedLabel* m_signedInRole;
    QWidget* m_relay;
    DesignSystem::TintedLabel* m_signedInExplanation;
    DesignSystem::AppActionButton* m_signOut;
    DesignSystem::AppCardSurface* m_offline;
    DesignSystem::TintedLabel* m_actionMessage;
    DesignSystem::AppActionButton* m_close;
};
