/*
 * The message is chosen by the destination's kind alone; the printer's name is read only for
 * kPrinter, and a value outside the enumerators ends in the empty string too.
 */
#include "platform/printer.h"

namespace numora {

std::string ReportDestinationText(const ReportDestination& destination) {
  switch (destination.kind) {
    case ReportDestination::Kind::kPrinter: return "Report sent to printer " + destination.printer;
    case ReportDestination::Kind::kReportFile:
      return "Report saved to " + std::string(kReportFileName) + " in the Numora folder";
    case ReportDestination::Kind::kLost: return "Report not saved: " + std::string(kReportFileName) + " cannot be written";
    case ReportDestination::Kind::kNone: break;
  }
  return {};
}

}  // namespace numora
