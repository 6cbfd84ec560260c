// Counts the blocks in use on the runtime's heap, to show that release rules hold. A test program
// that links it gives the runtime a private heap from its start.
#pragma once

int LiveHeapBlocks();
