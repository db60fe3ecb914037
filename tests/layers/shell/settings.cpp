// A core file beside the windows reads a window header.
#include "shell/Setup.h"
#include "division/division.h"
