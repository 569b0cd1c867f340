// Shared backend code that took one backend's library.
#include <fontconfig/fontconfig.h>
