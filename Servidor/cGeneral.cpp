#include "cGeneral.h"
