#pragma once
// The first parallel printer: text in code page 437 with CR LF line ends and form feeds.
#include <string>
#include <string_view>

namespace numora {

// Status values as the programs compute them from the printer's status port.
inline constexpr int kPrinterReady = 16;
inline constexpr int kNoPrinter = 2;

// Where a finished report went.
struct ReportDestination {
  enum class Kind {
    kNone,        // no report finished yet, or it was empty
    kPrinter,     // a print job for the printer named
    kReportFile,  // appended to PRINTOUT.TXT in the working folder
    kLost,        // no printer took it and PRINTOUT.TXT could not be written
  };
  Kind kind = Kind::kNone;
  std::string printer;  // with kPrinter
};

inline constexpr std::string_view kReportFileName = "PRINTOUT.TXT";

// The line a program shows after a report: "Report sent to printer NAME", "Report saved to
// PRINTOUT.TXT in the Numora folder"; empty for kNone.
std::string ReportDestinationText(const ReportDestination& destination);

class Printer {
 public:
  virtual ~Printer() = default;
  virtual int Status() = 0;
  // Sends bytes of the current report (lines end in CR LF; 12 is a form feed).
  virtual void Send(std::string_view text) = 0;
  // The report is complete: it goes out as one print job (or to the report file).
  virtual void EndReport() = 0;
  // Where the last report went.
  virtual ReportDestination LastReportDestination() const = 0;
};

}  // namespace numora
