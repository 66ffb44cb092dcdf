// Handlers whose commands are built with their subsystems' dialogs. Until a
// subsystem supplies its handler here, the command does nothing; each
// definition moves out of this file when the real one arrives.
#include "app/statApp.h"

