// An allocation that fails while a dialog is being built, so that a test
// reaches each dialog's "could not be made" handling through a real
// std::bad_alloc from a real allocation.
//
// The test executable that links this has the global operator new replaced
// (by malloc and free while nothing is armed), so it is kept out of the
// shared support library: only the dialog build tests link it.
#pragma once

class FailingDialogAllocation {
public:
    // The n-th allocation (1 the first) made while a dialog is being built
    // from now on throws std::bad_alloc; every other one succeeds.
    explicit FailingDialogAllocation(int n);
    ~FailingDialogAllocation();
    FailingDialogAllocation(const FailingDialogAllocation&) = delete;
    FailingDialogAllocation& operator=(const FailingDialogAllocation&) = delete;

    // Whether the allocation has failed.
    bool fired() const;
};
