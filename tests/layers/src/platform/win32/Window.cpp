// The system's names and the game's stand-ins for them in one file.
#include <windows.h>
#include "../Window.h"
