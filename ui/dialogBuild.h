// Building a dialog's views. Memory can run out while a dialog is built; a
// dialog helper then answers cmError ("the dialog could not be made") and
// its command goes on as it says.
#pragma once

#include <new>

// Marks the time a dialog is being built on this thread.
class dialogBuildScope {
public:
    dialogBuildScope();
    ~dialogBuildScope();
    dialogBuildScope(const dialogBuildScope&) = delete;
    dialogBuildScope& operator=(const dialogBuildScope&) = delete;
};

// Whether a dialog is being built now on this thread. The tests make an
// allocation fail there to see each dialog's failure handled.
bool buildingDialog();

// Runs build(); false when memory ran out on the way (what was built by then
// is freed by its owners).
template <class Build>
bool buildDialog(Build&& build) {
    try {
        dialogBuildScope scope;
        build();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
