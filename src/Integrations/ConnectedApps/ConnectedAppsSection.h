// The sections of the "Apps conectados" page, each with its cards and its "Conectar"
// menu.
#pragma once

enum class ConnectedAppsSection { email, agenda, externalTasks, messaging, repositories };
