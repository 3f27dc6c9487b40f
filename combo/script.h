#pragma once
// The search without the screen, for scripts:
//   ZEV-CMBO --pool 1-20 --size 6 --guarantee 3if3 --seconds 10 [--seed N] [--moves N] [--out FILE]
// (--moves: a fixed amount of work instead of the time, so that a run can be repeated exactly)
// prints the size found, the lower bound and the check's result; the exit status is 0 when the
// guarantee was verified.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace numora::combo {

struct ScriptRequest {
  std::vector<int> pool;  // ascending
  int setSize = 6;
  int p = 3, t = 3;       // t if p
  double seconds = 10;
  std::uint64_t seed = 1;
  std::uint64_t moves = 0;  // a fixed amount of work instead of the time budget, when above 0
  std::string out;          // file to save the wheel list in, or empty
};

// Reads a pool such as "1-20" or "1-9,12,20-25"; nullopt when it is not one.
std::optional<std::vector<int>> ParsePool(std::string_view text);
// Reads a guarantee such as "3if3" or "3if6" into t and p.
bool ParseGuarantee(std::string_view text, int& t, int& p);
// Reads the arguments; on a fault writes why to `errors` and gives nullopt.
std::optional<ScriptRequest> ParseScriptArguments(const std::vector<std::string>& args,
                                                  std::ostream& errors);

// Runs the search and the check; the exit status.
int RunScript(const ScriptRequest& request, std::ostream& out, std::ostream& errors);
int RunScript(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);

}  // namespace numora::combo
