// The shell's process-wide navigation state, read and changed by the screens,
// the menus and the utility screens.
#pragma once
#include <cstdint>

#include "screens/record_state.h"
#include "ui/terminal.h"

extern int16_t g_screenIndex;        // current screen, 0 at start
extern int32_t g_returnSelected;     // nonzero while a return file is open
extern char g_instanceLetter;        // ' ' when none is chosen
extern int g_lastInstanceKind;
extern int g_toldToSelect;
extern bool g_exitFlag;
extern bool g_waitAtExit;
extern int g_mode0Result;            // handler's mode-0 answer, for the menu's F2 item

int RunScreen();
int InfoScreenLoop(int legendFlags);
int InfoScreenHandler(int mode);     // handler of the information screens
int NavigationKey(uint16_t key);
int MenuKey(uint16_t key);
void BackHistoryPush();
int BackHistoryBack();
bool BackHistoryFull();              // count of filled slots is 2
void BackHistoryClear();
int RecentFieldsLookup();
void RecentFieldsStore(int field);
void RecentFieldsReset();
int GotoScreenById(const char* id, int16_t* index);
int ExitScreen(int mode);
[[noreturn]] void ExitProgramNoReturn(int code);
void ExitProgram(int code);
int SelfCheck(const char* path);


// Start-up in its fixed order, then the main loop; never returns normally.
int ShellMain(int argc, char** argv);
// Reads the options; returns 1 when /? printed the usage (exit status 0).
int ParseCommandLine(int argc, char** argv, int dosMajor);

void BackHistoryAdvanceSlot();
// The manual viewer (F1) and the subject index (F8); SubjectIndex returns
// nonzero when it moved to a screen.
void ManualViewer();
int SubjectIndex();
// Reached from RunScreen: the record screen and the return-file picker
// (nonzero when it opened a return).
int RecordScreen();
int PickReturn();
// Start-up and exit glue to the storage layer: the options file read into
// the display options, the preparer file opened, and the open files closed.
void LoadStartupOptions(DisplayOptions* options);
void OpenStartupFiles();
void CloseOpenFiles();
// Installs the menu bar's titles and items.
void InstallMenu();
// The record screen's operations.
int ChooseInstance(int reselect);
int LeaveScreen();
int EraseRecord();
uint16_t EditCurrentField();
void MarkFieldChanged();
void ShowChangedFields();
void ShowAllFields();
// Writes the taxpayer record back when its summary amounts or status
// characters changed since it was last written.
void WriteBackTaxpayerRecord();
