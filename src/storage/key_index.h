// The key index: a chain of index blocks starting in block 1, each holding up
// to 30 entries of (6-byte key, 16-bit first block) in ascending key order
// across the whole chain. New keys shift towards the end of the chain; a new
// index block is only appended at the end, an emptied one (not block 1) is
// unlinked and freed. The cursor of the open BlockFile follows every walk.
#pragma once
#include <cstdint>

constexpr int kKeySize = 6;
constexpr int kEntrySize = 8;
constexpr int kEntriesPerBlock = 30;
constexpr int kFirstEntry = 14;  // byte of slot 0 in an index block

// Compares a wanted key with a stored one; a zero byte in the wanted key
// ends the comparison and sorts below every character.
int keyCompare(const uint8_t* wanted, const uint8_t* stored);

int keyFind(uint8_t* entry);    // 0 equal, negative found greater, 1 none
int keyNext(uint8_t* entry);    // 0 entry, 1 end of the chain
void keyInsert(const uint8_t* entry);
int keyDelete(uint8_t* entry);  // 1 removed (entry filled), 0 not found
