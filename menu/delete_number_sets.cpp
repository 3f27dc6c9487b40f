// Deleting number-set files: the index listed, a file picked by number and reviewed, and after
// the user's yes the file and its entry removed.
#include "common/field_entry.h"
#include "common/screen_elements.h"
#include "common/number_text.h"
#include "menu/delete_number_sets.h"
#include "menu/number_set_picker.h"

namespace numora {

namespace {

constexpr int kNumberRow = 24;
constexpr int kNumberColumn = 15;

// The keyboard the file-number field reads while the listing is shown: PgDn and PgUp turn the
// listing's page and never reach the field.
class ListingKeys : public Keyboard {
 public:
  // Keeps references only, so the run and its keyboard must outlive this object.
  explicit ListingKeys(MenuRun& run) : run_(run), keys_(run.ctx.keyboard) {}
  void Flush() override { keys_.Flush(); }
  bool KeyWaiting() override { return keys_.KeyWaiting(); }
  Key TakeKey() override { return keys_.TakeKey(); }
  // A key that turns the page is used up here and the wait goes on, so the field sees only the
  // other keys. The remaining methods pass straight through and turn no page.
  Key WaitKey() override {
    while (true) {
      Key key = keys_.WaitKey();
      if (!TurnIndexPage(run_, key)) return key;
    }
  }
  Key WaitKeyFor(std::chrono::milliseconds timeout) override { return keys_.WaitKeyFor(timeout); }

 private:
  MenuRun& run_;
  Keyboard& keys_;
};

// The field entry of the file number, reading through the listing's keys.
void ReadFileNumber(MenuRun& run, Key& key, std::string& text) {
  ListingKeys keys(run);
  Context& ctx = run.ctx;
  // The same devices as the run's own context, with only the keyboard exchanged. It is built for
  // one entry, and the run's keyboard stays as it was.
  Context listing{ctx.display, keys, ctx.clock, ctx.speaker, ctx.printer, ctx.files, ctx.launcher};
  Console field(listing);
  // The field has a console of its own, so the current colour is carried over to it.
  field.textAttribute = run.console.textAttribute;
  FieldEntry(field, kNumberRow, kNumberColumn, 2, field_type::kDigitsOrLast, key, text);
}

// Steps 4 and 5: the entry number picked, or 0 for Esc.
long AskForEntry(MenuRun& run) {
  // Entries are numbered from 1, so the count is also the highest valid answer and the value for
  // the last entry.
  const long count = run.numberSets.index.Count();
  PrintAtCursor(run, kNumberRow, 1, " File number? ");
  PrintInPair(run, kNumberRow, 15, 2, 0, kColourNormal, "  ");
  PrintInPair(run, kNumberRow, 17, 7, 0, kColourNormal, "  (This lets you review the file first.)");
  ShowEscHint(run);
  while (true) {
    run.console.Locate(kNumberRow, kNumberColumn);
    run.console.SetCursorVisible(true);
    Key key;
    std::string text;
    ReadFileNumber(run, key, text);
    if (IsKey(key, kEsc)) return 0;
    long entry = 0;
    if (text == kLastEntry) {
      entry = count;
      // The user typed no digits in this case, so the number that was chosen is shown in the
      // field.
      run.console.Print(std::string(TrimBlanks(NumberText(entry))));
    } else {
      entry = WholeValue(text);
    }
    // With 12 entries, 0 and 13 are refused. This test must precede the lookup below, which uses
    // entry - 1 as an index.
    if (entry < 1 || entry > count) {
      PlayErrorTune(run.ctx);
      PrintAtCursor(run, kNumberRow, kNumberColumn, "  ");
      continue;
    }
    // The name comes from the index file, so it is checked before a file is opened or deleted
    // under it.
    if (!IsPlainDosName(run.numberSets.index.entries[static_cast<std::size_t>(entry - 1)].fileName)) {
      RefuseWithNotice(run, kNotPlainNameNotice);
      run.SetTextColour(15, 0, kColourNormal);
      continue;
    }
    return entry;
  }
}

// Only Y and N are answers, in either case. Esc plays the error tune like other keys.
bool ConfirmedElimination(MenuRun& run) {
  run.SetTextColour(7, 0, kColourNormal);
  PrintAtCursor(run, kNumberRow, 1, "Eliminate? (Y/N) ");
  while (true) {
    const Key key = UpperKey(run.ctx.keyboard.WaitKey());
    if (IsKey(key, 'Y')) return true;
    if (IsKey(key, 'N')) return false;
    PlayErrorTune(run.ctx);
  }
}

}  // namespace

// Lists the files again after each deletion or refusal, until Esc or an empty index ends the
// feature.
void DeleteNumberSets(MenuRun& run) {
  NumberSetState& sets = run.numberSets;
  while (true) {
    run.featureTitle = "DELETE FILES";
    ClearFeatureScreen(run);
    PickNumberSetFile(run, PickMode::kListOnly);
    if (sets.noFiles) {
      // The box rewrites the name it is given, so it gets a copy and the lottery's own name stays
      // unchanged.
      std::string name = run.lottery.name;
      DrawCurrentFileBox(run.console, name, run.ColourOn());
      // The flag is in the shared state and is cleared here so that it does not carry over to the
      // next feature.
      sets.noFiles = false;
      run.ctx.keyboard.WaitKey();
      return;
    }
    const long entry = AskForEntry(run);
    if (entry == 0) return;
    sets.chosenName = sets.index.entries[static_cast<std::size_t>(entry - 1)].fileName;
    run.console.SetCursorVisible(false);
    ShowNumberSetFile(run);
    // A no returns to the listing with the file and its entry untouched.
    if (!ConfirmedElimination(run)) continue;
    if (const int error = DeleteNumberSet(run.ctx.files, sets.index, entry); error != dos_error::kNone) {
      RefuseWithNotice(run, " Cannot delete " + sets.chosenName + " or rewrite NUMFILS.DAT (DOS error " +
                                std::to_string(error) + ") ");
      // Waits for a key, because the next round clears the screen and the notice with it.
      run.ctx.keyboard.WaitKey();
    }
  }
}

}  // namespace numora
