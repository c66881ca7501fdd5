#include "ScriptedAccountSession.h"

#include "moc_ScriptedAccountSession.cpp"
