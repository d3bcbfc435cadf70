// Start-up of the storage layer for the shell: the exit handler that closes
// the block file, and the options file loaded (fatal when missing or
// damaged). The preparer file is opened later in start-up with OpenPrp.
#pragma once

void StartStorage();
