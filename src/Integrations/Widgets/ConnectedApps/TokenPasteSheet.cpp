/*
 * Takes a token, passes it to the given check and closes once the check accepts it. The check runs
 * asynchronously, so every save gets a number from `m_validation`, and a result counts only while
 * that number is still the latest. Closing or destroying the sheet raises the number, which makes
 * a pending check unwanted. `refreshSave` derives the button's text, state and reason from the
 * field and `m_isWorking`, so it has to run after either changes.
 */
#include "Integrations/Widgets/ConnectedApps/TokenPasteSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace DesignSystem;

TokenPasteSheet::TokenPasteSheet(const QString& title, const QString& help, Validate validate,
                                 QWidget* parent)
    : ConnectedAppSheet(title, 520, parent), m_validate(std::move(validate))
{
    addExplanation(help, true);
    m_field = new QLineEdit(this);
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setPlaceholderText(QStringLiteral("Token"));
    m_field->setAccessibleName(QStringLiteral("Token"));
    ControlOutlineStyle::apply(m_field);
    body()->addWidget(m_field);
    m_error = new QLabel(this);
    m_error->setWordWrap(true);
    m_error->setFont(textFont(TextStyle::caption));
    QPalette danger = m_error->palette();
    // The danger colour is resolved to a plain colour once, when the sheet is built.
    danger.setColor(QPalette::WindowText, SemanticColor::danger().resolve(this));
    m_error->setPalette(danger);
    m_error->hide();
    body()->addWidget(m_error);

    auto* footer = new QHBoxLayout;
    footer->addWidget(new AppActionButton(
        QStringLiteral("Cancelar"), {}, [this] { reject(); }, this));
    footer->addStretch(1);
    m_save = new AppActionButton(
        QStringLiteral("Salvar"),
        {.systemImage = QStringLiteral("tray.and.arrow.down"),
         .variant = AppActionButtonVariant::primary,
         .isEnabled = false,
         .disabledReason = emptyReason},
        [this] { save(); }, this);
    footer->addWidget(m_save);
    body()->addLayout(footer);
    connect(m_field, &QLineEdit::textChanged, this, [this] { refreshSave(); });
    m_field->setFocus();
}

TokenPasteSheet::~TokenPasteSheet()
{
    // Makes `wanted` answer false at once; its QPointer is cleared only later, in the base
    // destructors.
    ++m_validation;
}

void TokenPasteSheet::done(int result)
{
    ++m_validation;
    m_isWorking = false;
    ConnectedAppSheet::done(result);
}

void TokenPasteSheet::refreshSave()
{
    const bool blank = m_field->text().trimmed().isEmpty();
    m_save->setText(m_isWorking ? QStringLiteral("Validando...") : QStringLiteral("Salvar"));
    m_save->setAvailability(!blank && !m_isWorking, std::nullopt,
                            m_isWorking ? workingReason : emptyReason);
}

void TokenPasteSheet::save()
{
    // The first save gets 1; closing during its check raises the counter to 2, so 1 no longer
    // matches and the result is dropped.
    const quint64 validation = ++m_validation;
    m_isWorking = true;
    m_error->hide();
    m_error->clear();
    refreshSave();
    // The check receives `wanted` and may call it after the sheet is gone, so the lambda holds a
    // guarded pointer instead of `this`.
    QPointer<TokenPasteSheet> sheet(this);
    const auto wanted = [sheet, validation] { return sheet && sheet->m_validation == validation; };
    // With `this` as context the continuation runs in the sheet's thread and is skipped if the
    // sheet was destroyed.
    m_validate(m_field->text().trimmed(), wanted)
        .then(this, [this, wanted](const ConnectedAppsPageModel::TokenCheck& check) {
            if (!wanted())
                return;
            m_isWorking = false;
            if (check.accepted)
                return accept();
            if (!check.error.isEmpty()) {
                m_error->setText(check.error);
                m_error->show();
            }
            // After a refusal the button becomes usable again for another try, with or without an
            // error text.
            refreshSave();
        });
}
