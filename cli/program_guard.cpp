// The headless session and the error ends of qf95.
#include "cli/program_guard.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/usage.h"
#include "platform/headless.h"
#include "storage/block_file.h"
#include "storage/io_error.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_files.h"

namespace {

// The return-files code keeps pointers to the shell's state; qf95 has no
// shell, so it gets state of its own that nothing else reads.
int32_t g_returnSelected = 0;
int16_t g_screenIndex = 0;

int NoScreen(const char* /*id*/, int16_t* /*index*/) { return 0; }

[[noreturn]] void EndWithError(const char* text) {
  blkClose();  // the save under way is dropped: the return stays as it was
  std::fflush(stdout);
  std::fprintf(stderr, "qf95: %s\n", text);
  std::fflush(stderr);
  _exit(kExitProblem);
}

void OnStorageError(const char* text) { EndWithError(text); }

void OnExitRoutine(int /*code*/) { EndWithError("the program's code ended the run"); }

// A wait for a key means the code showed something for the user: say what.
void OnKeyWait() {
  std::string text = "the program's code waited for a key";
  std::string shown;
  for (std::string row : plat::headless::Screen()) {
    size_t first = row.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    row = row.substr(first, row.find_last_not_of(' ') - first + 1);
    shown += (shown.empty() ? "" : " | ") + row;
  }
  if (!shown.empty()) text += "; the screen showed: " + shown;
  EndWithError(text.c_str());
}

}  // namespace

void InstallProgramGuard() {
  plat::headless::Start(OnKeyWait);
  SetIoErrorHook(OnStorageError);
  SetExitRoutine(OnExitRoutine);
  InstallReturnFiles({&g_returnSelected, &g_screenIndex, NoScreen});
  // What start-up sets up for the forms: today's date and time texts
  // (Form 2210 counts days to today), from QFIL95_CLOCK where it is set.
  MakeDateTime();
}
