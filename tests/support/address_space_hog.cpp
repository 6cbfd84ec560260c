// AddressSpaceHog: VirtualAlloc(MEM_RESERVE) of large stretches for as long as the system has them.
#include "support/address_space_hog.h"

AddressSpaceHog::AddressSpaceHog(SIZE_T smallestTaken)
{
    // Asked of the system, from the largest stretch down, rather than read from VirtualQuery's
    // free regions: the system may place an allocation in a stretch that VirtualQuery reports
    // as reserved (Wine does, in the areas it keeps for itself).
    for (SIZE_T size = SIZE_T(1) << 30; size >= smallestTaken; size /= 2)
        while (void* block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS)) taken_.push_back(block);
}

AddressSpaceHog::~AddressSpaceHog()
{
    for (void* block : taken_) VirtualFree(block, 0, MEM_RELEASE);
}

bool AddressSpaceHog::CanReserve(SIZE_T size)
{
    void* block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
    if (block) VirtualFree(block, 0, MEM_RELEASE);
    return block != nullptr;
}
