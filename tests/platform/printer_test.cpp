/*
 * Checks how printed reports reach either the system's print spooler or the file PRINTOUT.TXT.
 * Text passed to Send collects until EndReport, which then makes one lp job of it, or appends it
 * to the file when no printer is ready or the job fails. No real spooler is used: a scripted
 * runner answers the lpstat and lp command lines from a table and records them in order. The text
 * goes in as code page 437 bytes and comes out as UTF-8.
 */
#include "platform/real_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace numora {
namespace {

// Answers each command line from a table; records every call.
class ScriptedRunner : public CommandRunner {
 public:
  struct Call {
    std::vector<std::string> argv;
    std::string input;
  };
  CommandResult Run(const std::vector<std::string>& argv, std::string_view input,
                    std::chrono::milliseconds) override {
    calls.push_back({argv, std::string(input)});
    const auto answer = answers.find(argv);
    // A command line the test did not script fails with status 1 and no output, so an unexpected
    // argument shows up as a missing printer or a failed job.
    if (answer == answers.end()) return {true, 1, ""};
    return answer->second;
  }
  void Start(const std::vector<std::string>& argv, std::string_view input, std::chrono::milliseconds) override {
    calls.push_back({argv, std::string(input)});
  }
  int CountOf(const std::vector<std::string>& argv) const {
    int count = 0;
    for (const auto& call : calls) count += call.argv == argv;
    return count;
  }

  std::map<std::vector<std::string>, CommandResult> answers;
  std::vector<Call> calls;
};

const std::vector<std::string> kAskDefault{"lpstat", "-d"};
const std::vector<std::string> kAskOffice{"lpstat", "-a", "Office"};
// No destination is named, so lp prints to the default one, the same that lpstat -d reports.
const std::vector<std::string> kPrint{"lp"};

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("numora-printer-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A printer whose spooler has `Office` as default destination, accepting jobs or not.
  std::unique_ptr<RealPrinter> MakePrinter(bool officeAccepts, int lpStatus = 0) {
    auto runner = std::make_unique<ScriptedRunner>();
    runner->answers[kAskDefault] = {true, 0, "system default destination: Office\n"};
    // Both answers have exit status 0, so only the wording tells whether the printer accepts jobs.
    runner->answers[kAskOffice] = {
        true, 0, officeAccepts ? "Office accepting requests since Mon 22 Dec 2025 10:00:00\n"
                               : "Office not accepting requests since Mon 22 Dec 2025 10:00:00 -\n\tPaused\n"};
    // The output is the same whatever lpStatus is, so a failed job can be recognised only by its
    // exit status.
    runner->answers[kPrint] = {true, lpStatus, "request id is Office-7 (1 file(s))\n"};
    // Taken before the move, which leaves runner empty. The printer then owns the object, so
    // runner_ must not be used once the printer is gone.
    runner_ = runner.get();
    return std::make_unique<RealPrinter>(folder_, std::move(runner));
  }
  std::string ReportFile() const {
    std::ifstream file(folder_ / "PRINTOUT.TXT", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  ScriptedRunner* runner_ = nullptr;
};

TEST_F(PrinterTest, ReadyPrinterGetsOneUtf8JobPerReport) {
  auto printer = MakePrinter(true);
  EXPECT_EQ(printer->Status(), kPrinterReady);
  printer->Send("Caf\x82 \xC9\xCD\xBB\r\n");
  printer->Send("\x0c");
  printer->EndReport();
  printer->Send("second\r\n");
  printer->EndReport();
  ASSERT_EQ(runner_->CountOf(kPrint), 2);
  // The first two calls are the lpstat questions, so index 2 is the first job. It holds the text
  // of both Send calls.
  EXPECT_EQ(runner_->calls[2].argv, kPrint);
  EXPECT_EQ(runner_->calls[2].input, "Café ╔═╗\r\n\f");
  EXPECT_EQ(runner_->calls.back().input, "second\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "PRINTOUT.TXT"));
  EXPECT_EQ(ReportDestinationText(printer->LastReportDestination()), "Report sent to printer Office");
  // The spooler was asked once: its answer is kept for a few seconds.
  EXPECT_EQ(runner_->CountOf(kAskDefault), 1);
}

TEST_F(PrinterTest, WithoutReadyPrinterReportsAreAppendedToTheReportFile) {
  auto printer = MakePrinter(false);
  EXPECT_EQ(printer->Status(), kNoPrinter);
  printer->Send("one\r\n\x0c");
  printer->EndReport();
  printer->Send("two \x07\r\n");
  printer->EndReport();
  EXPECT_EQ(runner_->CountOf(kPrint), 0);
  // The second report follows the first in the same file. Byte 7 becomes the bullet that code page
  // 437 shows for it, while carriage return, line feed and form feed stay control characters.
  EXPECT_EQ(ReportFile(), "one\r\n\ftwo •\r\n");
  EXPECT_EQ(ReportDestinationText(printer->LastReportDestination()),
            "Report saved to PRINTOUT.TXT in the Numora folder");
}

TEST_F(PrinterTest, FailedJobGoesToTheReportFile) {
  auto printer = MakePrinter(true, 1);
  printer->Send("kept\r\n");
  printer->EndReport();
  // The job is tried once and not repeated before the text goes to the file.
  EXPECT_EQ(runner_->CountOf(kPrint), 1);
  EXPECT_EQ(ReportFile(), "kept\r\n");
  EXPECT_EQ(printer->LastReportDestination().kind, ReportDestination::Kind::kReportFile);
}

TEST_F(PrinterTest, AReportNoPrinterTookAndNoFileKeptSaysSo) {
  auto printer = MakePrinter(false);
  EXPECT_EQ(printer->LastReportDestination().kind, ReportDestination::Kind::kNone);
  EXPECT_EQ(ReportDestinationText(printer->LastReportDestination()), "");
  // A directory of that name makes opening the file for writing fail, whatever permissions the
  // test runs with.
  std::filesystem::create_directory(folder_ / "PRINTOUT.TXT");  // the report file cannot be written
  printer->Send("lost\r\n");
  printer->EndReport();
  EXPECT_EQ(ReportDestinationText(printer->LastReportDestination()),
            "Report not saved: PRINTOUT.TXT cannot be written");
}

TEST_F(PrinterTest, UnendedReportIsEndedAndEmptyReportIsNoJob) {
  {
    // The inner block destroys the printer before the file is read, and that is what ends the open
    // report. The runner is gone by then as well, so the check uses only the file.
    auto printer = MakePrinter(false);
    printer->EndReport();
    printer->Send("left open\r\n");
  }
  EXPECT_EQ(ReportFile(), "left open\r\n");
}

TEST_F(PrinterTest, MissingSpoolerMeansNoPrinter) {
  auto runner = std::make_unique<ScriptedRunner>();
  // The first field is false here, unlike in the other answers, which all have a command that ran.
  runner->answers[kAskDefault] = {false, -1, ""};
  RealPrinter printer(folder_, std::move(runner));
  EXPECT_EQ(printer.Status(), kNoPrinter);
}

// Only a single word is taken as a name. One that starts with a dash is refused, because the name
// becomes an argument of lpstat and would be read there as an option. Lines after the first do not
// disturb the result.
TEST(PrinterDestination, ReadFromLpstat) {
  struct Case {
    const char* output;
    std::optional<std::string> destination;
  } cases[] = {
      {"system default destination: HP_LaserJet\n", "HP_LaserJet"},
      {"system default destination: Office/duplex\nmore\n", "Office/duplex"},
      {"no system default destination\n", std::nullopt},
      {"system default destination: -o evil\n", std::nullopt},
      {"system default destination: two names\n", std::nullopt},
      {"system default destination: \n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultDestination(c.output), c.destination) << c.output;
}

}  // namespace
}  // namespace numora
