/*
 * Edits a draft held by m_form, which also decides what may be sent and what the sheet shows. The
 * category, title, body and switch each write their change into the form and then call refresh(),
 * which redraws the dependent widgets from it. The two version fields write into the form without
 * a redraw. submit() obtains a checked draft from the form, hands it to the save callback together
 * with the post being edited, and tells the form how the save ended.
 */
#include "Forum/Widgets/ForumComposerView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "Forum/ForumLabels.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "Forum/Widgets/ForumTextCounterLabel.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace DesignSystem;

namespace {

// The label serves as placeholder and as accessible name. The placeholder disappears once there is
// text, while the name stays for screen readers.
QLineEdit* composerField(const QString& label, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setPlaceholderText(label);
    field->setAccessibleName(label);
    return field;
}

} // namespace

// The initializers of the heading and the fields read m_form, so it must stay declared before
// those widgets in the class: members are initialized in the order of declaration, not in the
// order of this list.
ForumComposerView::ForumComposerView(const std::optional<ForumPost>& editingPost, Save save,
                                     QWidget* parent)
    : ForumSheet(editingPost ? QStringLiteral("Editar feedback") : QStringLiteral("Novo feedback"),
                 parent),
      m_form(editingPost), m_save(std::move(save)),
      m_heading(
          forumText(m_form.heading(), TextStyle::title2, SystemColor::primaryLabel(), QFont::Bold)),
      m_section(forumText({}, TextStyle::headline, SystemColor::secondaryLabel(), QFont::DemiBold)),
      m_category(new QComboBox), m_privateNotice(new QWidget),
      m_title(composerField(QStringLiteral("Título"), m_form.draft().title)),
      m_titleCounter(new ForumTextCounterLabel), m_body(new QPlainTextEdit(m_form.draft().body)),
      m_bodyCounter(new ForumTextCounterLabel),
      m_shares(new AppSwitch(QStringLiteral("Compartilhar versão do app e do sistema"))),
      m_versions(new QWidget),
      m_appVersion(composerField(QStringLiteral("Versão do Orv-Velmo"),
                                 m_form.draft().appVersion.value_or(QString()))),
      m_systemVersion(composerField(QStringLiteral("Versão do sistema"),
                                    m_form.draft().macOSVersion.value_or(QString()))),
      m_problem(new ForumProblemLine)
{
    setMinimumSize(560, 600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    m_heading->setAccessibleDescription(QStringLiteral("Título"));
    column->addWidget(m_heading);
    column->addWidget(m_section);

    m_category->setAccessibleName(QStringLiteral("Categoria"));
    for (const ForumCategory category : ForumLabels::categories)
        m_category->addItem(ForumLabels::category(category).label, int(category));
    // The category's numeric value is used as an index here, so ForumLabels::categories has to
    // list the categories in the order of those values, starting at 0. The change handler below
    // reads the value from the item's data instead.
    m_category->setCurrentIndex(int(m_form.draft().category));
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(forumText(QStringLiteral("Categoria"), TextStyle::body));
    categoryRow->addWidget(m_category, 1);
    column->addLayout(categoryRow);
    // Only the picker is locked, with the reason attached; the title and the text can still be
    // edited.
    if (m_form.categoryIsLocked())
        appDisabled(m_category, true,
                    QStringLiteral("Um relato privado de bug não pode virar conteúdo público"));

    // The icon and the text share a widget of their own, so refresh() can show or hide the notice
    // in one step.
    auto* notice = new QHBoxLayout(m_privateNotice);
    notice->setContentsMargins(0, 0, 0, 0);
    notice->setSpacing(5);
    notice->addWidget(
        new SymbolLabel(QStringLiteral("lock.fill"), SystemColor::secondaryLabel(), 11));
    notice->addWidget(
        forumText(QStringLiteral(
                      "Será enviado de forma privada ao dono e aos desenvolvedores autorizados"),
                  TextStyle::callout, SystemColor::secondaryLabel()),
        1);
    column->addWidget(m_privateNotice);
    column->addWidget(m_title);
    column->addWidget(m_titleCounter);
    m_body->setPlaceholderText(
        QStringLiteral("Descreva o contexto, o resultado esperado e o que aconteceu."));
    m_body->setAccessibleName(QStringLiteral("Texto da publicação"));
    m_body->setMinimumHeight(150);
    // Tab moves on to the next field instead of entering a tab character, so the keyboard can
    // leave the text.
    m_body->setTabChangesFocus(true);
    column->addWidget(m_body, 1);
    column->addWidget(m_bodyCounter);

    column->addWidget(forumText(QStringLiteral("Contexto técnico opcional"), TextStyle::headline,
                                SystemColor::secondaryLabel(), QFont::DemiBold));
    m_shares->setChecked(m_form.draft().sharesAppVersion);
    column->addWidget(m_shares);
    column->addWidget(forumText(
        QStringLiteral(
            "Inclua essas versões somente se elas ajudarem a reproduzir o relato. Tarefas, notas e outros dados privados nunca são anexados."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    auto* versions = new QHBoxLayout(m_versions);
    versions->setContentsMargins(0, 0, 0, 0);
    versions->addWidget(m_appVersion);
    versions->addWidget(m_systemVersion);
    column->addWidget(m_versions);
    column->addWidget(m_problem);

    // The button has to exist before the first refresh(), which sets its title.
    m_primary = addButtons(column, m_form.primaryTitle(), [this] { submit(); });

    // The connections come after the fields have their starting values. Connected earlier, the
    // filling of the picker and setting of the switch would write back into the form and call
    // refresh() while m_primary is not yet set.
    connect(m_category, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_form.setCategory(ForumCategory(m_category->itemData(index).toInt()));
        refresh();
    });
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_form.setTitle(text);
        refresh();
    });
    // QPlainTextEdit's textChanged carries no text, unlike that of QLineEdit, so the handler reads
    // the whole body from the field.
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] {
        m_form.setBody(m_body->toPlainText());
        refresh();
    });
    // Switching off hides the version fields through refresh() but leaves their text in place, so
    // it is there again when the switch is turned back on.
    connect(m_shares, &QAbstractButton::toggled, this, [this](bool shares) {
        m_form.setSharesAppVersion(shares);
        refresh();
    });
    connect(m_appVersion, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_form.setAppVersion(text); });
    connect(m_systemVersion, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_form.setMacOSVersion(text); });
    refresh();
}

// Reads the form and writes to the widgets, never the reverse. It sets no field's text and does
// not touch the picker or the switch, so it can run inside their change handlers without setting
// them off again.
void ForumComposerView::refresh()
{
    m_section->setText(m_form.sectionHeader());
    m_section->setAccessibleName(m_form.sectionHeader());
    m_privateNotice->setVisible(m_form.showsPrivateNotice());
    m_titleCounter->show(m_form.titleCounter());
    m_bodyCounter->show(m_form.bodyCounter());
    m_versions->setVisible(m_form.draft().sharesAppVersion);
    m_problem->say(m_form.validationMessage());
    m_primary->setTitle(m_form.primaryTitle());
    refreshMain(m_form.disabledReason(), m_form.isSaving());
}

void ForumComposerView::submit()
{
    const std::optional<ForumPostDraft> checked = m_form.startSubmitting();
    // Runs before the test so that both outcomes are seen: the message when the draft is refused,
    // the saving state when it is accepted.
    refresh();
    if (!checked)
        return;
    // The second argument is empty for a new post, which lets the callback tell a creation from an
    // edit.
    closeWhenDone(m_save(*checked, m_form.editingPost()), [this](bool saved) {
        // The form must learn the result before the redraw, since refresh() takes the saving state
        // and the message from it.
        m_form.saveFinished(saved);
        refresh();
    });
}
