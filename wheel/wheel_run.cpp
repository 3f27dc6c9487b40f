#include "wheel/wheel.h"
#include "wheel/wheel_session.h"

namespace numora {

int RunWheel(Context& ctx) {
  WheelSession session(ctx);
  (void)session;
  return 0;
}

}  // namespace numora
