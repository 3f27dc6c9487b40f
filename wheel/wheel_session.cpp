/*
 * Derives the set size from the current settings without caching it.
 */
#include "wheel/wheel_session.h"

namespace numora {

long WheelSession::SetSize() const { return DrawSize(settings); }

}  // namespace numora
