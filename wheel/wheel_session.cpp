#include "wheel/wheel_session.h"

#include "common/number_text.h"

namespace numora {

long WheelSession::SetSize() const { return RoundHalfEven(NumericValue(settings.Field(4))); }

}  // namespace numora
