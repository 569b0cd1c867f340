// Game code reaching past the platform layer.
#include <SDL.h>
#include "platform/Window.h"
