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
    runner->answers[kAskOffice] = {
        true, 0, officeAccepts ? "Office accepting requests since Mon 22 Dec 2025 10:00:00\n"
                               : "Office not accepting requests since Mon 22 Dec 2025 10:00:00 -\n\tPaused\n"};
    runner->answers[kPrint] = {true, lpStatus, "request id is Office-7 (1 file(s))\n"};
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
  EXPECT_EQ(runner_->calls[2].argv, kPrint);
  EXPECT_EQ(runner_->calls[2].input, "Café ╔═╗\r\n\f");
  EXPECT_EQ(runner_->calls.back().input, "second\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "PRINTOUT.TXT"));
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
  EXPECT_EQ(ReportFile(), "one\r\n\ftwo •\r\n");
}

TEST_F(PrinterTest, FailedJobGoesToTheReportFile) {
  auto printer = MakePrinter(true, 1);
  printer->Send("kept\r\n");
  printer->EndReport();
  EXPECT_EQ(runner_->CountOf(kPrint), 1);
  EXPECT_EQ(ReportFile(), "kept\r\n");
}

TEST_F(PrinterTest, UnendedReportIsEndedAndEmptyReportIsNoJob) {
  {
    auto printer = MakePrinter(false);
    printer->EndReport();
    printer->Send("left open\r\n");
  }
  EXPECT_EQ(ReportFile(), "left open\r\n");
}

TEST_F(PrinterTest, MissingSpoolerMeansNoPrinter) {
  auto runner = std::make_unique<ScriptedRunner>();
  runner->answers[kAskDefault] = {false, -1, ""};
  RealPrinter printer(folder_, std::move(runner));
  EXPECT_EQ(printer.Status(), kNoPrinter);
}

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

TEST(PrinterCommandRunner, RunsWithoutShellAndNeverHangs) {
  SystemCommandRunner runner;
  const auto timeout = std::chrono::milliseconds(5000);
  const CommandResult echoed = runner.Run({"cat"}, "CR LF\r\n\f", timeout);
  EXPECT_TRUE(echoed.finished);
  EXPECT_EQ(echoed.exitStatus, 0);
  EXPECT_EQ(echoed.output, "CR LF\r\n\f");
  // Arguments arrive as they are: no shell reads them.
  EXPECT_EQ(runner.Run({"echo", "$HOME; `id`"}, "", timeout).output, "$HOME; `id`\n");
  EXPECT_EQ(runner.Run({"sh", "-c", "echo $LC_ALL; exit 3"}, "", timeout).exitStatus, 3);
  EXPECT_EQ(runner.Run({"sh", "-c", "echo $LC_ALL"}, "", timeout).output, "C\n");
  EXPECT_EQ(runner.Run({"no-such-command-numora"}, "", timeout).exitStatus, 127);
  EXPECT_FALSE(runner.Run({}, "", timeout).finished);
  EXPECT_FALSE(runner.Run({"sleep", "10"}, "", std::chrono::milliseconds(100)).finished);
}

TEST(PrinterCommandRunner, CommandsGetNoneOfTheProgramsOpenFiles) {
  // Like the screen segment, which stays open without close-on-exec for the next program.
  const int inheritable = open("/dev/null", O_RDONLY);
  ASSERT_GE(inheritable, 0);
  ASSERT_EQ(dup2(inheritable, 200), 200);
  SystemCommandRunner runner;
  const auto answer =
      runner.Run({"sh", "-c", "[ -e /proc/self/fd/200 ] && echo open || echo closed"}, "", std::chrono::seconds(5));
  EXPECT_EQ(answer.output, "closed\n");
  close(200);
  close(inheritable);
}

TEST(PrinterCommandRunner, StartedCommandRunsOnItsOwn) {
  const auto file = std::filesystem::temp_directory_path() / ("numora-start-" + std::to_string(getpid()));
  SystemCommandRunner runner;
  runner.Start({"sh", "-c", "cat > \"$0\"", file.string()}, "tune", std::chrono::milliseconds(5000));
  std::string text;
  for (int i = 0; i < 500 && text != "tune"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::getline(in, text);
  }
  EXPECT_EQ(text, "tune");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace numora
