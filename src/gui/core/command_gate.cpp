// The gate in force.
#include "gui/core/command_gate.h"

namespace {
CommandGate gate = nullptr;
}

void SetCommandGate(CommandGate newGate) { gate = newGate; }

bool CommandMayRun() { return !gate || gate(); }
