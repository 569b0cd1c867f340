// A native file: the system headers and only the declarations meant to meet them.
#include <windows.h>
#include <d3d9.h>
#include "NativeGraphics.h"
#include "../Files.h"
