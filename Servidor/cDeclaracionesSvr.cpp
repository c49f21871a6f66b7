#include "cDeclaracionesSvr.h"
