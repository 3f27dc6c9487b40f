// Stand-ins until the generation and the wheel-list features are in.
#include "wheel/wheel_session.h"

namespace numora {

void RunGeneration(WheelSession&) {}
void ViewWheelList(WheelSession&) {}
void PrintWheelList(WheelSession&) {}
void CheckWheelList(WheelSession&) {}

}  // namespace numora
