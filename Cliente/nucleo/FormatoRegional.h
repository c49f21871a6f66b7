#pragma once

#include <QString>

// A number with two decimals, rounded half away from zero, in the
// separators of the user's regional settings, the thousands grouped or not
// ("#,##0.00" or "#0.00").  The successors list shows shares and quotas in
// it and the printed annex III repeats them as the user saw them.
QString FormatoRegional(double valor, bool miles);
