// The skill list of the settings page's local-AI entry, without a widget: one row per skill
// in the skills' order, with its switch, what data it uses and when, its live status line and
// whether a run can be cancelled from it. The switches are the control's own, so every caller
// of a skill obeys them.
#pragma once

#include "Assistant/VelmoSkillControl.h"

#include <QList>
#include <QObject>

namespace Assistant {

class VelmoSkillSettingsSectionModel : public QObject {
    Q_OBJECT
public:
    struct Row {
        VelmoSkill skill;
        QString title;
        QString description;
        bool isOn = false;
        QString statusLine;
        bool showsCancel = false; // while the skill runs
    };

    static QString header();
    static QString footer();
    static QString title(VelmoSkill skill);
    static QString description(VelmoSkill skill);
    static QString cancelTitle();

    // Opening the section asks the control for the model's availability again, so the lines
    // "Pronta para uso" and "Indisponível neste computador agora" are those of the moment.
    explicit VelmoSkillSettingsSectionModel(VelmoSkillControl& control, QObject* parent = nullptr);

    QList<Row> rows() const;
    Row row(VelmoSkill skill) const;
    // Switching off also stops the skill's runs in flight.
    void setEnabled(VelmoSkill skill, bool enabled);
    void cancel(VelmoSkill skill);

signals:
    void changed();

private:
    VelmoSkillControl& m_control;
};

} // namespace Assistant
