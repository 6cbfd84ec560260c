// The particles of classical Chinese that make no name alone: never a given-name character
// drawn from a verse.
#pragma once

// GBK Hanzi, no separators.
extern const char NameParticles[];
