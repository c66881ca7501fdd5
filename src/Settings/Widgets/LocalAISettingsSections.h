// The sections of "IA neste computador": the assistant's skill switches and the local model
// diagnostics. The window adds them with the live model and the shared skill control.
#pragma once

class SettingsSectionRegistry;
namespace Assistant {
class VelmoSkillControl;
}
namespace Platform {
class LanguageModel;
}

namespace LocalAISettingsSections {

// `control` and `model` must outlive every page made from the registry.
void addTo(SettingsSectionRegistry& registry, Assistant::VelmoSkillControl& control,
           Platform::LanguageModel& model);

} // namespace LocalAISettingsSections
