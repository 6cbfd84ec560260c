// Taking every large free stretch of this 32-bit process's address space, so that a large
// allocation fails for real while small ones still succeed.
#pragma once

#include <windows.h>

#include <vector>

class AddressSpaceHog {
public:
    // Reserves (without committing) stretches of smallestTaken bytes or more until the system
    // has none left.
    explicit AddressSpaceHog(SIZE_T smallestTaken);
    ~AddressSpaceHog();  // gives every stretch back
    AddressSpaceHog(const AddressSpaceHog&) = delete;
    AddressSpaceHog& operator=(const AddressSpaceHog&) = delete;

    // Whether the system has a stretch of size bytes free now.
    static bool CanReserve(SIZE_T size);

private:
    std::vector<void*> taken_;
};
