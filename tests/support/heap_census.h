// Counts the blocks in use on the runtime's heap, to show that release rules hold.
#pragma once

int LiveHeapBlocks();
