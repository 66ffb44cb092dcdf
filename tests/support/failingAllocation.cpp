#include "tests/support/failingAllocation.h"

#include <cstdlib>
#include <new>

#include "ui/dialogBuild.h"

namespace {

// Allocations still to go before the failing one; 0 when nothing is armed.
thread_local int countdown = 0;
thread_local bool failed = false;

void* allocate(std::size_t size) {
    if (countdown > 0 && buildingDialog() && --countdown == 0) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

FailingDialogAllocation::FailingDialogAllocation(int n) {
    countdown = n;
    failed = false;
}

FailingDialogAllocation::~FailingDialogAllocation() { countdown = 0; }

bool FailingDialogAllocation::fired() const { return failed; }

// Every plain form of the global allocation functions, so that what one
// allocates the matching one frees (the aligned forms stay the library's).
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
