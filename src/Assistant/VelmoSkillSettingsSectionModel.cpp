/*
 * Turns the control's per-skill state into display rows and passes the user's switch and cancel
 * actions back to it. No row, switch or status is stored here: each read asks the control afresh,
 * and both of its signals are merged into one `changed` that names no skill. A view therefore
 * reads the rows again after `changed` instead of patching one. The control is held by reference
 * and has to outlive the model.
 */
#include "Assistant/VelmoSkillSettingsSectionModel.h"

namespace Assistant {

QString VelmoSkillSettingsSectionModel::header()
{
    return QStringLiteral("Habilidades do Velmo");
}

QString VelmoSkillSettingsSectionModel::footer()
{
    return QStringLiteral(
        "Processamento local, sem recorrer a serviços remotos. Desligar descarta gerações em andamento. Conexões e aceite da Bíblia continuam separados. Disponibilidade conferida ao abrir e ao atualizar o diagnóstico.");
}

QString VelmoSkillSettingsSectionModel::title(VelmoSkill skill)
{
    // No `default` label, so a compiler that checks enum switches can point out a skill added
    // without a title. The last skill breaks out to the final return, which gives every path a
    // value; an unlisted skill would show that same title.
    switch (skill) {
    case VelmoSkill::capture:
        return QStringLiteral("Captura de tarefa");
    case VelmoSkill::dayPlanning:
        return QStringLiteral("Ordenação do dia");
    case VelmoSkill::taskComments:
        return QStringLiteral("Respostas nos comentários");
    case VelmoSkill::emailTask:
        return QStringLiteral("E-mail para tarefa");
    case VelmoSkill::meetingTask:
        return QStringLiteral("Reunião para tarefa");
    case VelmoSkill::inboxDigest:
        return QStringLiteral("Resumo do Inbox");
    case VelmoSkill::bibleStudy:
        return QStringLiteral("Estudo bíblico assistido");
    case VelmoSkill::upcomingOverview:
        break;
    }
    return QStringLiteral("Visão geral de Próximas");
}

QString VelmoSkillSettingsSectionModel::description(VelmoSkill skill)
{
    // Built like `title`: a new skill needs a case here too, or it would carry the text of the
    // upcoming overview.
    switch (skill) {
    case VelmoSkill::capture:
        return QStringLiteral(
            "Ao pedir ao Velmo: usa a frase digitada e prepara um rascunho para revisão.");
    case VelmoSkill::dayPlanning:
        return QStringLiteral(
            "Ao organizar o dia: usa títulos, prioridades e estimativas. Horários continuam determinísticos.");
    case VelmoSkill::taskComments:
        return QStringLiteral(
            "Responde automaticamente a novos comentários usando título, detalhes e status da tarefa. Reativar não responde aos antigos.");
    case VelmoSkill::emailTask:
        return QStringLiteral(
            "Ao sugerir: usa assunto e trecho selecionado do e-mail. Revise antes de criar.");
    case VelmoSkill::meetingTask:
        return QStringLiteral(
            "Ao sugerir: usa título, horário e local da reunião. Revise antes de criar.");
    case VelmoSkill::inboxDigest:
        return QStringLiteral(
            "Ao atualizar o Inbox: resume até 20 trechos por grupo, com cache local diário.");
    case VelmoSkill::bibleStudy:
        return QStringLiteral(
            "Ao perguntar ou analisar: usa pergunta e evidências estruturadas, preservando fontes e limites.");
    case VelmoSkill::upcomingOverview:
        break;
    }
    return QStringLiteral(
        "Ao solicitar: narra a carga agregada dos próximos 7 ou 30 dias. Não remarca nada.");
}

QString VelmoSkillSettingsSectionModel::cancelTitle()
{
    return QStringLiteral("Cancelar");
}

VelmoSkillSettingsSectionModel::VelmoSkillSettingsSectionModel(VelmoSkillControl& control,
                                                               QObject* parent)
    : QObject(parent), m_control(control)
{
    // `skillChanged` carries the skill and `changed` takes no argument; Qt drops the surplus
    // argument when one signal is connected to the other.
    connect(&m_control, &VelmoSkillControl::skillChanged, this,
            &VelmoSkillSettingsSectionModel::changed);
    connect(&m_control, &VelmoSkillControl::availabilityChanged, this,
            &VelmoSkillSettingsSectionModel::changed);
    // Whatever `changed` emits during this call reaches no listener, since nobody can have
    // connected to an object still under construction. A view reads `rows()` once by itself after
    // creating the model.
    m_control.refreshAvailability();
}

QList<VelmoSkillSettingsSectionModel::Row> VelmoSkillSettingsSectionModel::rows() const
{
    QList<Row> rows;
    for (const VelmoSkill skill : allVelmoSkills)
        rows.append(row(skill));
    return rows;
}

VelmoSkillSettingsSectionModel::Row VelmoSkillSettingsSectionModel::row(VelmoSkill skill) const
{
    // Read once, so the status line and the cancel button come from the same state: "Executando"
    // appears exactly when `showsCancel` is true.
    const VelmoSkillState state = m_control.state(skill);
    return {skill,
            title(skill),
            description(skill),
            m_control.isEnabled(skill),
            state.message(),
            state.kind() == VelmoSkillState::Kind::running};
}

void VelmoSkillSettingsSectionModel::setEnabled(VelmoSkill skill, bool enabled)
{
    // The control takes the switch value first and the skill second, the reverse of this method.
    // Nothing is updated here; the row follows through `changed`, and setting the value already
    // held emits nothing.
    m_control.setEnabled(enabled, skill);
}

void VelmoSkillSettingsSectionModel::cancel(VelmoSkill skill)
{
    // Also takes effect without a run in flight: the control stores `cancelled` either way, so an
    // enabled skill's line then reads "Cancelada; resultado descartado".
    m_control.cancel(skill);
}

} // namespace Assistant

#include "moc_VelmoSkillSettingsSectionModel.cpp"
