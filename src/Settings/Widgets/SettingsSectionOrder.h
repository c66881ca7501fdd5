// The places of the settings sections within their entries, lower first: the order in which
// the page shows them. Sections of areas not built yet keep their places free.
#pragma once

namespace SettingsSectionOrder {

// "Conta"
inline constexpr int accountSession = 100;
inline constexpr int thisComputer = 110;
// "Atualizações do sistema"
inline constexpr int updates = 200;
// "Rastreamento"
inline constexpr int usageSharing = 300;
inline constexpr int automaticTracker = 310;
inline constexpr int dayOrganisation = 320;
inline constexpr int tracking = 330;
inline constexpr int breaks = 340;
inline constexpr int personalCloud = 380;
inline constexpr int privacy = 390;
// "Aparência"
inline constexpr int cardAppearance = 400;
// "Notificações & Rotinas"
inline constexpr int routines = 500;
inline constexpr int rituals = 510;
inline constexpr int taskReminders = 520;
inline constexpr int mealWindows = 590;
// "IA neste computador"
inline constexpr int assistantSkills = 600;
inline constexpr int improvementReview = 610;
inline constexpr int localModelDiagnostics = 620;
// "Dados"
inline constexpr int localData = 700;
inline constexpr int sampleData = 710;
inline constexpr int restoreDefaults = 720;
// "Legal"
inline constexpr int legalDocuments = 800;

} // namespace SettingsSectionOrder
