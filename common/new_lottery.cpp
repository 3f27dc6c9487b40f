/*
 * Joins a lottery's code and its two trimmed numbers into the name of its draw file.
 */
#include "common/new_lottery.h"

#include "common/number_text.h"

namespace numora {

std::string LotteryFileName(std::string_view code, std::string_view numbersDrawn, std::string_view highestNumber) {
  return std::string(code) + std::string(TrimBlanks(numbersDrawn)) + "-" + std::string(TrimBlanks(highestNumber)) +
         ".ZEV";
}

}  // namespace numora
