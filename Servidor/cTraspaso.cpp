#include "cTraspaso.h"
