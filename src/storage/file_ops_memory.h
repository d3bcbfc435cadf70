// Files that live only in this process's memory, for a program that
// calculates returns without keeping them: a table of file routines to put
// in place of the system's (SetFileOps). Each name holds its bytes, mode
// and writer's lock as a file would; every directory exists and is empty of
// anything but these files. Nothing reaches the disk.
#pragma once
#include <string>

#include "storage/file_layer.h"

extern const FileOps kMemoryFileOps;

// Drops every file (the open ones stay open until closed).
void MemoryFilesClear();
// The bytes under a name; nullptr when there is no such file.
const std::string* MemoryFileBytes(const char* path);
