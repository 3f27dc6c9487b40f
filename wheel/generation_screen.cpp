// The wheel generation on its working screen: progress at each selection, Esc between two
// selections, the projected time, and the new list put in place when the run ends.
#include <string>

#include "common/binomial.h"
#include "common/number_text.h"
#include "common/wheel_list.h"
#include "wheel/list_parts.h"
#include "wheel/wheel_generation.h"
#include "wheel/wheel_session.h"

namespace numora {

namespace {

constexpr std::string_view kStopQuestion = " Are you sure you want to return to the menu? (y/n) ";
constexpr std::string_view kListNotWrittenMessage =
    " The wheel list could not be written (disk full or read-only). Press a key. ";

// Gathers the user's choices into the plan the generation works from. Nothing is checked here;
// RunGeneration asks Valid() before it uses the plan.
WheelPlan PlanOf(const WheelSession& session) {
  const WheelChoice& choice = session.choice;
  WheelPlan plan;
  plan.setSize = session.SetSize();
  plan.pool = choice.pool;
  plan.keyCount = choice.keyCount;
  plan.keys = choice.keys;
  plan.amount = choice.amount;
  return plan;
}

// Paints the fixed parts once, before the first selection; the later updates overwrite only their
// own places on rows 7, 12 and 14.
void DrawWorkingScreen(WheelSession& session, const WheelGeneration& generation, const WheelPlan& plan) {
  session.SetTextColour(7, 0);
  session.console.ShowScreen(0, 0, "WORKING-SCREEN");
  session.SetTextColour(14, 4);
  PrintText(session, 9, 35,
            NumberItem(static_cast<long>(plan.FreeCount())) + " from" + NumberItem(plan.setSize) +
                " and selecting a total of");
  PrintText(session, 10, 12, NumberItem(plan.amount) + " out of " + CountWithCommas(generation.Combinations()));
  session.SetTextColour(15, 4);
  session.console.SetCursorVisible(false);
  PrintText(session, 11, 33, " Please wait ");
}

// Filled by ShowSelection and read by ShowProjectedTime later in the same pass of the loop.
struct Timing {
  double elapsed = 0;    // minutes since the amount was confirmed, at the latest selection
  double projected = 0;  // minutes still needed
};

// Needs at least one selection made, because it divides by that number. The whole run is taken as
// combinations / interval selections: with 1000 combinations, interval 10, and 20 selections made
// in 5 minutes, (100 - 20) * (5 / 20) leaves 20 minutes.
void ShowSelection(WheelSession& session, const WheelGeneration& generation, Timing& timing) {
  const double now = session.ctx.clock.SecondsSinceMidnight();
  const double selected = static_cast<double>(generation.Selected());
  timing.elapsed = (now - static_cast<double>(session.choice.startSeconds)) / 60;
  timing.projected = (static_cast<double>(generation.Combinations()) / static_cast<double>(generation.Interval()) -
                      selected) *
                     (timing.elapsed / selected);
  const std::uint8_t attribute = session.Colour(15, 4);
  // The blanks after the number cover digits left by a longer one; the same holds for the count of
  // selections below.
  session.console.PrintAt(" Selection countdown " + NumberText(static_cast<long>(generation.Interval())) + "  ", 0, 12,
                          15, attribute);
  session.console.PrintAt(NumberText(static_cast<long>(generation.Selected())) + " Selected    ", 0, 12, 50,
                          attribute);
}

// A key that came during the selection: Esc asks whether to stop. True when the user stops.
bool StopWanted(WheelSession& session) {
  Keyboard& keyboard = session.ctx.keyboard;
  // The waiting key is taken whatever it is, so a key other than Esc is used up without effect.
  if (!keyboard.KeyWaiting() || keyboard.TakeKey() != Key(1, kEsc)) return false;
  PrintText(session, 7, 15, kStopQuestion);
  for (;;) {
    const Key answer = ReadUpperKey(session.ctx.keyboard);
    if (answer == "Y") return true;
    if (answer == "N") {
      // 52 blanks are exactly the length of kStopQuestion; a change to the question needs the same
      // change here.
      session.console.PrintAt(std::string(52, ' '), 0, 7, 15, session.Colour(7, 0));
      return false;
    }
    session.ctx.speaker.Beep();
  }
}

void ShowProjectedTime(WheelSession& session, const Timing& timing) {
  // Nothing is shown during the first minute, when the rate rests on little elapsed time.
  if (timing.elapsed <= 1) return;
  double projected = timing.projected;
  session.SetTextColour(15, 0);
  if (projected < 60) {
    PrintText(session, 14, 15, " Projected time to complete (in minutes): ");
  } else {
    // From 60 minutes on the figure is in hours: 90 minutes are shown as 1.5.
    projected /= 60;
    PrintText(session, 14, 15, " Projected time to complete (in hours!): ");
  }
  session.SetTextColour(14, 0);
  session.console.Print(FormatPicture("######.#    ", projected));
  session.SetTextColour(14, 4);
}

}  // namespace

// Runs the generation from the session's choices to the finished list. An invalid plan only beeps,
// and a list that cannot be opened ends the run before any selection is made. Each pass of the
// loop makes one selection, reports it, looks for Esc, then builds and writes one set.
void RunGeneration(WheelSession& session) {
  const WheelPlan plan = PlanOf(session);
  if (!plan.Valid()) {
    session.ctx.speaker.Beep();
    return;
  }
  WheelGeneration generation(plan);
  DrawWorkingScreen(session, generation, plan);

  int error = dos_error::kNone;
  WheelListWriter writer(session.ctx.files, &error);
  if (!writer.IsOpen()) {
    ShowListProblem(session, kListNotWrittenMessage);
    return;
  }
  // The head must be written before the first set, since the list check skips a fixed number of
  // head lines before it reads sets.
  writer.Head(generation.HeadBytes());
  Timing timing;
  for (;;) {
    const bool selected = generation.NextSelection();
    if (selected) ShowSelection(session, generation, timing);
    if (StopWanted(session) || !selected) break;
    // When no set comes out of the selection, nothing is written and the next one is tried.
    if (!generation.BuildSet()) continue;
    writer.Set(generation.Set());
    ShowProjectedTime(session, timing);
    // Tested after the write, so the last set bought is in the list too.
    if (generation.AllBought()) break;
  }
  // A stopped run keeps the sets written so far, as a finished one keeps them all.
  if (writer.Finish() != dos_error::kNone) ShowListProblem(session, kListNotWrittenMessage);
}

}  // namespace numora
