#pragma once
// ZEV-RWND, "Rewind a lottery file": makes room in a full draw file, rewinds a lottery to a date
// and brings the rewound draws back.
#include "platform/context.h"

namespace numora {

int RunRewind(Context& ctx);

}  // namespace numora
