// Opening a tax return by name (".T95" added when the name has no extension,
// creation offered when it is missing), keeping it open across screens, and
// closing the return and the preparer file on the way out.
#pragma once

int OpenRet(const char* name);  // 1 open afterwards, 0 declined or failed
int UseRet(const char* name);   // 1 at once when already the open file
void CloseRet();
void CloseAll();
// The shell's routine that clears its return-selected indicator; CloseRet
// calls it after closing the file.
void SetReturnClosedRoutine(void (*routine)());
