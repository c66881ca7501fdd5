// GMime's header, for the mail module (GMime/) and the tests that read its messages back. GLib's
// headers use names that Qt's keywords replace, so those are set aside around it.
#pragma once

#pragma push_macro("signals")
#pragma push_macro("slots")
#undef signals
#undef slots
#include <gmime/gmime.h>
#pragma pop_macro("slots")
#pragma pop_macro("signals")
