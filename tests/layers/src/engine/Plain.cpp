// Game code on the plain headers only.
#include "platform/XInput.h"
#include <vector>
