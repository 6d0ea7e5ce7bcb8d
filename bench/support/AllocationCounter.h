#pragma once
// Heap allocations made through operator new since the program started. Linked into a bench program,
// it replaces the global operator new with one that counts (and the matching deletes).

namespace bench {

long long Allocations();

}  // namespace bench
