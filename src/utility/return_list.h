// Return-file names and the selected return: NameOk, RetFile, the list of
// "*.T95" files of the current directory, the status line ShowRet, and the
// selected-return indicator as the shell keeps it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kReturnNameLength = 8;
constexpr int kMaxListedReturns = 200;

// The selected return's name, blank-padded to eight characters.
extern char g_returnName[kReturnNameLength + 1];

// 1 when every character of `name` is a letter, a digit or "_" and it has
// one to eight of them; else shows the reason in the error box and gives 0.
int NameOk(const char* name);
// The same test without a message.
bool ValidReturnName(const char* name);
// The file name: trailing blanks and control characters removed, ".T95"
// appended when the name has no ".".
std::string RetFile(const char* name);
// The return names of the current directory (regular files named by a valid
// return name and ".T95"), at most kMaxListedReturns (*tooMany tells when
// more were there), blank-padded to eight characters and sorted.
std::vector<std::string> ListReturnNames(bool* tooMany);

// Writes the status line on `row`: the selected return's name and the first
// 45 characters of the display name; the rest of the row is cleared.
void ShowRet(int row);
// The header line routine of the painter: ShowRet(2) while a return is
// selected.
void HeaderLine();

// The selected-return indicator (the shell's, once installed).
bool ReturnSelected();
void SetReturnSelected(bool selected);
// Drops the instance letters remembered for the selected return (it is
// being deleted: a new one of that name has none of them).
void ForgetReturnLetters();
// Makes the screen with this ID current (no-op before installation).
void GotoScreen(const char* id);
// Installed by InstallReturnFiles.
void SetReturnShell(int32_t* returnSelected, int16_t* screenIndex,
                    int (*gotoScreen)(const char* id, int16_t* index));
