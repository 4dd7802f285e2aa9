#pragma once

namespace traffic_test {

// Every allocation through operator new the program made so far; counting is off in sanitizer
// builds, which bring their own allocator.
long Allocations();
bool AllocationsCounted();

}  // namespace traffic_test
