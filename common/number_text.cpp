// Placeholder until the number texts land.
#include "common/number_text.h"
