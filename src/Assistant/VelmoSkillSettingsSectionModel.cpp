#include "Assistant/VelmoSkillSettingsSectionModel.h"

namespace Assistant {

QString VelmoSkillSettingsSectionModel::header()
{
    return QStringLiteral("Habilidades do Velmo");
}

QString VelmoSkillSettingsSectionModel::footer()
{
    return QStringLiteral(
        "Processamento local, sem fallback remoto. Desligar descarta geracoes em andamento. Conexoes e aceite da Biblia continuam separados. Disponibilidade conferida ao abrir e ao atualizar o diagnostico.");
}

QString VelmoSkillSettingsSectionModel::title(VelmoSkill skill)
{
    switch (skill) {
    case VelmoSkill::capture:
        return QStringLiteral("Captura de tarefa");
    case VelmoSkill::dayPlanning:
        return QStringLiteral("Ordenacao do dia");
    case VelmoSkill::taskComments:
        return QStringLiteral("Respostas nos comentarios");
    case VelmoSkill::emailTask:
        return QStringLiteral("E-mail para tarefa");
    case VelmoSkill::meetingTask:
        return QStringLiteral("Reuniao para tarefa");
    case VelmoSkill::inboxDigest:
        return QStringLiteral("Resumo do Inbox");
    case VelmoSkill::bibleStudy:
        return QStringLiteral("Estudo biblico assistido");
    case VelmoSkill::upcomingOverview:
        break;
    }
    return QStringLiteral("Overview de Proximas");
}

QString VelmoSkillSettingsSectionModel::description(VelmoSkill skill)
{
    switch (skill) {
    case VelmoSkill::capture:
        return QStringLiteral(
            "Ao pedir ao Velmo: usa a frase digitada e prepara um rascunho para revisao.");
    case VelmoSkill::dayPlanning:
        return QStringLiteral(
            "Ao organizar o dia: usa titulos, prioridades e estimativas. Horarios continuam deterministicos.");
    case VelmoSkill::taskComments:
        return QStringLiteral(
            "Responde automaticamente a novos comentarios usando titulo, detalhes e status da tarefa. Reativar nao responde aos antigos.");
    case VelmoSkill::emailTask:
        return QStringLiteral(
            "Ao sugerir: usa assunto e trecho selecionado do e-mail. Revise antes de criar.");
    case VelmoSkill::meetingTask:
        return QStringLiteral(
            "Ao sugerir: usa titulo, horario e local da reuniao. Revise antes de criar.");
    case VelmoSkill::inboxDigest:
        return QStringLiteral(
            "Ao atualizar o Inbox: resume ate 20 trechos por grupo, com cache local diario.");
    case VelmoSkill::bibleStudy:
        return QStringLiteral(
            "Ao perguntar ou analisar: usa pergunta e evidencias estruturadas, preservando fontes e limites.");
    case VelmoSkill::upcomingOverview:
        break;
    }
    return QStringLiteral(
        "Ao solicitar: narra a carga agregada dos proximos 7 ou 30 dias. Nao remarca nada.");
}

QString VelmoSkillSettingsSectionModel::cancelTitle()
{
    return QStringLiteral("Cancelar");
}

VelmoSkillSettingsSectionModel::VelmoSkillSettingsSectionModel(VelmoSkillControl& control,
                                                               QObject* parent)
    : QObject(parent), m_control(control)
{
    connect(&m_control, &VelmoSkillControl::skillChanged, this,
            &VelmoSkillSettingsSectionModel::changed);
    connect(&m_control, &VelmoSkillControl::availabilityChanged, this,
            &VelmoSkillSettingsSectionModel::changed);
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
    m_control.setEnabled(enabled, skill);
}

void VelmoSkillSettingsSectionModel::cancel(VelmoSkill skill)
{
    m_control.cancel(skill);
}

} // namespace Assistant

#include "moc_VelmoSkillSettingsSectionModel.cpp"
