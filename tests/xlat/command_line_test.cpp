/*
 * Runs the import and export commands in process, against a temporary folder, and compares the
 * exit status, both output streams and the files left behind. Import turns a CSV into a new
 * lottery or adds its newer draws to an existing one, keeping the old file as a .BAK; export
 * writes a lottery or a wheel list as CSV. Status 0 means done, 1 a refusal with its reason, and 2
 * a command line that brings up the usage text.
 */
#include "xlat/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/xlat/xlat_fixture.h"
#include "xlat/translate.h"

namespace numora::testing {
namespace {

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  // The arguments start with the command word, without a program name before it. Fresh streams for
  // each call keep the messages of several runs in one test apart.
  Outcome Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = xlat::CommandLine(files, args, out, err);
    return {status, out.str(), err.str()};
  }
  // Makes the given file the current lottery, which an import falls back on when it names no
  // target.
  void WriteSettings(std::string_view current) { dir.Write("AN-4.DAT", SettingsLine(OpenSuiteSettings(current))); }

  TempDir dir;
  // Built from dir, so it has to be declared after it.
  DosFiles files{dir.path()};
};

struct HistoryCase {
  const char* csv;
  KnownLayout layout;
  const char* code;
  const char* file;
  // The draws the test's own reader must find in the CSV, before the oldest are left out.
  std::size_t draws;
};

class PublishedHistoryTest : public CommandLineTest, public ::testing::WithParamInterface<HistoryCase> {};

// Each published history becomes a new lottery of its latest 998 draws, those the test reads
// from the CSV itself, in date order and with the drawn order of their numbers.
TEST_P(PublishedHistoryTest, BecomesANewLotteryOfItsLatestDraws) {
  if (!HistoriesPresent()) GTEST_SKIP() << "the published histories are not beside the sources";
  const HistoryCase& c = GetParam();
  const auto known = KnownDraws(FileText(HistoryPath(c.csv)), c.layout);
  // A hard stop, because the checks below step back 998 draws from the end and would leave the
  // vector if fewer had been read.
  ASSERT_EQ(known.size(), c.draws);

  const Outcome result = Run({"import", HistoryPath(c.csv), "--new", c.code, "--drop-oldest"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string bytes = dir.Read(c.file);
  const DrawHeader header = HeaderOf(DrawRecord::FromBytes(bytes.substr(0, kDrawRecordLength)));
  // The header takes the first record and is counted with the 998 draws.
  EXPECT_EQ(header.recordCount, 999);
  EXPECT_EQ(static_cast<std::size_t>(header.drawSize), known.back().numbers.size());
  EXPECT_EQ(DrawsOfFile(bytes), AsFixture(known.end() - 998, known.end()));
  // The number left out follows from the limit: 4210 draws leave 4210 - 998 = 3212 behind.
  EXPECT_EQ(result.out, std::string(c.file) + ": " + std::to_string(c.draws) + " draws in a new lottery, 998 draws from " +
                            known[known.size() - 998].DateField() + " to " + known.back().DateField() +
                            ", the oldest " + std::to_string(c.draws - 998) + " left out, 0 rows refused\n");
}

INSTANTIATE_TEST_SUITE_P(
    Histories, PublishedHistoryTest,
    ::testing::Values(HistoryCase{"canada_lotto649_history.csv", KnownLayout::kCanada, "CA", "CA6-49.ZEV", 4210},
                      HistoryCase{"ny_lotto659_history.csv", KnownLayout::kNewYorkLotto, "NY", "NY6-59.ZEV", 2513},
                      HistoryCase{"ny_take5_539_history.csv", KnownLayout::kTakeFive, "TF", "TF5-39.ZEV", 11506}),
    [](const ::testing::TestParamInfo<HistoryCase>& param) { return std::string(param.param.code); });

TEST_F(CommandLineTest, AddsTheNewerHalfToALotteryHoldingTheOlderOneAndKeepsTheOldFile) {
  if (!HistoriesPresent()) GTEST_SKIP() << "the published histories are not beside the sources";
  const auto known = KnownDraws(FileText(HistoryPath("ny_lotto659_history.csv")), KnownLayout::kNewYorkLotto);
  // The older 499 of the latest 998 draws. With the 499 newer ones the file is exactly full, so
  // the import needs no --drop-oldest.
  const std::string older = DrawHistoryBytes(6, 59, "NY LOTTO", AsFixture(known.end() - 998, known.end() - 499));
  dir.Write("NY6-59.ZEV", older);
  WriteSettings("NY6-59.ZEV");

  const Outcome result = Run({"import", HistoryPath("ny_lotto659_history.csv")});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string bytes = dir.Read("NY6-59.ZEV");
  EXPECT_EQ(DrawsOfFile(bytes), AsFixture(known.end() - 998, known.end()));
  EXPECT_EQ(bytes.substr(31, 8), "NY LOTTO");
  EXPECT_EQ(dir.Read("NY6-59.BAK"), older);
  // Already there means not newer than the lottery's latest draw: 2513 - 499 = 2014, which
  // includes the 1515 draws older than the first one in the file.
  EXPECT_EQ(result.out, "NY6-59.ZEV: 499 draws added, 2014 already there, 998 draws from " +
                            known[known.size() - 998].DateField() + " to " + known.back().DateField() +
                            ", 0 rows refused; the old file kept as NY6-59.BAK\n");
}

TEST_F(CommandLineTest, RefusedRowsAreNamedByLineAndLeftOut) {
  dir.Write("R.CSV",
            "Date,N1,N2,N3,N4,N5,Bonus\r\n"
            "2024-01-03,1,2,3,4,5,6\r\n"
            "2024-01-01,1,2,3,4,61,6\r\n"   // line 3: out of range
            "2024-01-02,7,7,8,9,10,6\r\n"   // line 4: repeated
            "2024-01-32,1,2,3,4,5,6\r\n"    // line 5: no such day
            "2023-12-31,11,12,13,14,15,6\r\n");  // swapped into place
  // Names are matched without regard to case and the code is put in capitals. The file name
  // carries the draw size and the highest number, which is at least 30: the draws kept here go no
  // higher than 15. The Bonus column is not taken as a sixth number.
  const Outcome result = Run({"import", "r.csv", "--new", "rr"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "r.csv: line 3: number 61 is outside 1 to 60\n"
            "r.csv: line 4: number 7 is drawn twice\n"
            "r.csv: line 5: \"2024-01-32\" is not a date\n");
  EXPECT_EQ(DrawsOfFile(dir.Read("RR5-30.ZEV")),
            (std::vector<FixtureDraw>{{{11, 12, 13, 14, 15}, "12/31/23"}, {{1, 2, 3, 4, 5}, "01/03/24"}}));
  EXPECT_EQ(result.out, "RR5-30.ZEV: 2 draws in a new lottery, 2 draws from 12/31/23 to 01/03/24, 3 rows refused\n");
}

TEST_F(CommandLineTest, AnExportReadsBackAsTheSameLottery) {
  // The first draw is not in ascending order, two draws share a date, and the years cross from 99
  // to 00. All three must survive the round trip: 99 is written as 1999 and 00 as 2000.
  const std::vector<FixtureDraw> draws = {
      {{5, 12, 3, 39, 21}, "12/30/99"}, {{1, 2, 3, 4, 5}, "01/02/00"}, {{7, 8, 9, 10, 11}, "01/02/00"}};
  const std::string original = DrawHistoryBytes(5, 39, "PICK 5", draws);
  dir.Write("PK5-39.ZEV", original);
  WriteSettings("PK5-39.ZEV");

  Outcome result = Run({"export", "pk5-39.zev"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "PK5-39.CSV: 3 draws of pk5-39.zev\n");
  EXPECT_EQ(dir.Read("PK5-39.CSV"),
            "Draw Date,N1,N2,N3,N4,N5\r\n1999-12-30,5,12,3,39,21\r\n2000-01-02,1,2,3,4,5\r\n2000-01-02,7,8,9,10,11\r\n");

  // Read back into a lottery of the same size and highest number: the same draws.
  dir.Write("PK5-39.ZEV", DrawHistoryBytes(5, 39, "PICK 5", {}));
  result = Run({"import", "PK5-39.CSV", "PK5-39.ZEV"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Equal to the last byte, so the name in the header and the order of the two draws of one day
  // are kept as well.
  EXPECT_EQ(dir.Read("PK5-39.ZEV"), original);

  // The CSV of the first export is still there, and it is replaced only on request.
  result = Run({"export", "PK5-39.ZEV"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "ZEV-XLAT: PK5-39.CSV exists; say --replace to replace it\n");
  EXPECT_EQ(Run({"export", "PK5-39.ZEV", "--replace"}).status, 0);
}

TEST_F(CommandLineTest, TheWheelListGoesOutOneSetALine) {
  dir.Write("DRW-SIX.DAT",
            "\"Wheeling  2 out of  7 possible sets of 6 numbers plus 1 keys.\"\r\n"
            "\"POOL:   2  3  4  5  6  7  8 \"\r\n\"Key numbers are:  1 \"\r\n"
            "\"  1  2  3  4  5  6\"\r\n\"  1  2  3  4  5 17\"\r\n");
  const Outcome result = Run({"export", "DRW-SIX.DAT"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "DRW-SIX.CSV: 2 sets of DRW-SIX.DAT\n");
  // The three head lines are left out, and the padding of the numbers is gone.
  EXPECT_EQ(dir.Read("DRW-SIX.CSV"), "1,2,3,4,5,6\r\n1,2,3,4,5,17\r\n");

  // Without keys the third line is empty and bare.
  dir.Write("DRW-SIX.DAT", "\"Wheeling  1 out of  7 possible sets of 6 numbers.\"\r\n"
                           "\"POOL:   1  2  3  4  5  6  7 \"\r\n\r\n\"  2  3  4  5  6  7\"\r\n");
  ASSERT_EQ(Run({"export", "DRW-SIX.DAT", "--replace"}).status, 0);
  EXPECT_EQ(dir.Read("DRW-SIX.CSV"), "2,3,4,5,6,7\r\n");
  // The head has the right shape, but "x" is not a number, so the whole list is refused.
  dir.Write("DRW-SIX.DAT", "\"Wheeling\"\r\n\"POOL:\"\r\n\r\n\"  1  x\"\r\n");
  EXPECT_EQ(Run({"export", "DRW-SIX.DAT", "--replace"}).err, "ZEV-XLAT: DRW-SIX.DAT is not a wheel list\n");
}

TEST_F(CommandLineTest, RefusalsSayWhyAndEndNonZero) {
  // The draw is one day older than the one in NY6-49.ZEV, which gives the refusal for want of
  // newer draws. It has six numbers, which NY5-39.ZEV cannot take.
  dir.Write("A.CSV", "2024-01-01,1 2 3 4 5 6\n");
  // Both parts of both dates are 12 or less, so nothing in the file tells the month from the day.
  dir.Write("E.CSV", "05/06/2024,1 2 3 4 5 6\n07/06/2024,1 2 3 4 5 7\n");
  dir.Write("F.CSV", "Date,N1,N2,N3,N4\n2024-01-01,1,2,3,4\n");
  dir.Write("NY6-49.ZEV", DrawHistoryBytes(6, 49, "LOTTO", {{{1, 2, 3, 4, 5, 6}, "01/02/24"}}));
  dir.Write("NY5-39.ZEV", DrawHistoryBytes(5, 39, "TAKE 5", {}));
  const struct {
    std::vector<std::string> args;
    int status;
    // Left empty for the usage cases, where only the start of the usage text is looked for.
    std::string err;
  } cases[] = {
      {{}, 2, ""},
      {{"import"}, 2, ""},
      {{"import", "A.CSV", "--bogus"}, 2, ""},
      {{"import", "MISSING.CSV", "--new", "NY"}, 1, "ZEV-XLAT: MISSING.CSV cannot be read\n"},
      {{"import", "A.CSV", "--new", "N1"}, 1, "ZEV-XLAT: the code must be one or two letters\n"},
      {{"import", "A.CSV", "--new", "../X"}, 1, "ZEV-XLAT: the code must be one or two letters\n"},
      {{"import", "A.CSV", "../B.ZEV"}, 1, "ZEV-XLAT: ../B.ZEV is not a lottery file here; use --new CODE to make one\n"},
      {{"import", "A.CSV"}, 1, "ZEV-XLAT: no current lottery; name the lottery file or use --new CODE\n"},
      {{"import", "A.CSV", "NY6-49.ZEV"}, 1,
       "ZEV-XLAT: A.CSV: no draws newer than the lottery's latest draw\n"},
      {{"import", "A.CSV", "NY5-39.ZEV"}, 1,
       "ZEV-XLAT: A.CSV: Its draws have 6 numbers; this lottery draws 5.\n"},
      {{"import", "E.CSV", "--new", "EE"}, 1,
       "ZEV-XLAT: E.CSV: its dates read as month/day and as day/month; say --month-first or --day-first\n"},
      {{"import", "F.CSV", "--new", "FF"}, 1, "ZEV-XLAT: F.CSV: its draws have 4 numbers; a lottery file takes 5 to 7\n"},
      {{"export", "../NY6-49.ZEV"}, 1, "ZEV-XLAT: ../NY6-49.ZEV is not a plain file name\n"},
      {{"export", "NY6-49.ZEV", "/tmp/OUT.CSV"}, 1, "ZEV-XLAT: /tmp/OUT.CSV is not a plain file name\n"},
      {{"export", "NONE.ZEV"}, 1, "ZEV-XLAT: NONE.ZEV is not a lottery file here\n"},
      {{"export", "DRW-SIX.DAT"}, 1, "ZEV-XLAT: DRW-SIX.DAT cannot be read\n"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& arg : c.args) joined += arg + " ";
    // Names the arguments in a failure message, since the cases share the same checks.
    SCOPED_TRACE(joined);
    const Outcome result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    if (c.status == 2) {
      EXPECT_NE(result.err.find("usage: ZEV-XLAT import"), std::string::npos) << result.err;
    } else if (!c.err.empty()) {
      EXPECT_EQ(result.err, c.err);
    }
  }
  // The name E.CSV would have been given: an import refused over its dates must not leave a
  // lottery behind.
  EXPECT_FALSE(dir.Exists("EE6-30.ZEV"));
}

TEST_F(CommandLineTest, TheUserSaysHowDatesReadWhenTheFileCannot) {
  dir.Write("E.CSV", "05/06/2024,1 2 3 4 5 6\n07/06/2024,1 2 3 4 5 7\n");
  ASSERT_EQ(Run({"import", "E.CSV", "--new", "EE", "--day-first"}).status, 0);
  // 05/06/2024 read day first is 5 June, which the lottery file holds month first as 06/05/24.
  EXPECT_EQ(DrawsOfFile(dir.Read("EE6-30.ZEV")),
            (std::vector<FixtureDraw>{{{1, 2, 3, 4, 5, 6}, "06/05/24"}, {{1, 2, 3, 4, 5, 7}, "06/07/24"}}));
}

TEST_F(CommandLineTest, MoreThanAFileHoldsIsRefusedUnlessTheOldestMayGo) {
  std::string csv;
  for (int i = 0; i < 1000; ++i) {
    // Fifteen draws a day that differ in their first number, on days 10 to 29 of January, 300 to a
    // year. The days always have two digits, and since the highest number is 34 the file becomes
    // BG5-34.
    csv += std::to_string(2000 + i / 300) + "-01-" + std::to_string(10 + i % 300 / 15) + "," +
           std::to_string(1 + i % 15) + " 31 32 33 34\n";
  }
  dir.Write("BIG.CSV", csv);
  Outcome result = Run({"import", "BIG.CSV", "--new", "BG"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "ZEV-XLAT: BG5-34.ZEV would hold 1000 draws; a lottery file holds 998, so the oldest 2 would "
                        "be left out: say --drop-oldest to go on\n");
  EXPECT_FALSE(dir.Exists("BG5-34.ZEV"));
  result = Run({"import", "BIG.CSV", "--new", "BG", "--drop-oldest"});
  ASSERT_EQ(result.status, 0) << result.err;
  // 998 draws and the header record.
  EXPECT_EQ(dir.Read("BG5-34.ZEV").size(), 999u * kDrawRecordLength);
}

// Whatever write is cut, the lottery file is the old one or the new one, and a NAME.BAK that is
// there is the old one.
TEST_F(CommandLineTest, ACutWriteLeavesTheOldLotteryOrTheNewOne) {
  const std::string old = DrawHistoryBytes(5, 39, "NY 5/39", {{{1, 2, 3, 4, 5}, "01/02/24"}});
  dir.Write("R.CSV", "2024-01-03,6 7 8 9 10\n");
  dir.Write("NY5-39.ZEV", old);
  // An import without a gate supplies the finished file that later rounds are compared with. It
  // must differ from the old one, or the check after a cut could not fail.
  ASSERT_EQ(Run({"import", "R.CSV", "NY5-39.ZEV"}).status, 0);
  const std::string added = dir.Read("NY5-39.ZEV");
  ASSERT_NE(added, old);
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 20) << "the import never finished";
    dir.Write("NY5-39.ZEV", old);
    // A copy from the round before would hide a missing or half-written one. Removing a file that
    // is not there is no error.
    std::filesystem::remove(dir.path() / "NY5-39.BAK");
    CutWriteAt gate(cut);
    files.SetWriteGate(&gate);
    bool wasCut = false;
    try {
      Run({"import", "R.CSV", "NY5-39.ZEV"});
    } catch (const WriteCut&) {
      wasCut = true;
    }
    // The gate lives for one round only, while files serves the whole test, so the pointer is
    // cleared before the gate goes.
    files.SetWriteGate(nullptr);
    const std::string now = dir.Read("NY5-39.ZEV");
    EXPECT_TRUE(now == old || now == added) << "cut at write " << cut;
    // A cut may come before the copy is made, so its absence is allowed, but a partial copy is
    // not.
    if (dir.Exists("NY5-39.BAK")) {
      EXPECT_EQ(dir.Read("NY5-39.BAK"), old) << "cut at write " << cut;
    }
    // The cut number has passed the last write of the import: the run went through, and the new
    // lottery must be complete.
    if (!wasCut) {
      EXPECT_EQ(now, added);
      break;
    }
  }
}

}  // namespace
}  // namespace numora::testing
