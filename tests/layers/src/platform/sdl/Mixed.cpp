// A Linux backend file that took a Windows header.
#include <Windows.h>
#include <SDL.h>
