// The blocks that a block file's index and records use: block 1, every
// block of the index chain and every sub-record reached from an index entry
// (following SrNext while the key and the sequence character agree). The
// free chain is checked against them before anything is handed out again.
#pragma once
#include <cstdint>
#include <vector>

// Sets used[b] to 1 for every such block; `used` holds one byte per block
// number below next block. Reads with blkRead, so a damaged block in use
// ends in its numbered error.
void MarkUsedBlocks(std::vector<uint8_t>* used);
