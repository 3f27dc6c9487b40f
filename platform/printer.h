#pragma once
// The first parallel printer: text in code page 437 with CR LF line ends and form feeds.
#include <string_view>

namespace numora {

// Status values as the programs compute them from the printer's status port.
inline constexpr int kPrinterReady = 16;
inline constexpr int kNoPrinter = 2;

class Printer {
 public:
  virtual ~Printer() = default;
  virtual int Status() = 0;
  // Sends bytes of the current report (lines end in CR LF; 12 is a form feed).
  virtual void Send(std::string_view text) = 0;
  // The report is complete: it goes out as one print job (or to the report file).
  virtual void EndReport() = 0;
};

}  // namespace numora
