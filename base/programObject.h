// A place for one of the program-wide objects (the selected team, the report
// settings, ...). The place itself is empty until the object is made for it,
// so declaring it costs nothing at start-up: the objects are made, in their
// order, when the program (or a test) starts a session, never while the
// program is loaded. Using a place whose object does not exist is a fault of
// the program and throws.
#pragma once

#include <stdexcept>
#include <string>

template <class T>
class programObject {
public:
    explicit constexpr programObject(const char* name) : name_(name) {}
    programObject(const programObject&) = delete;
    programObject& operator=(const programObject&) = delete;

    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    T& get() const {
        if (object_ == nullptr) throw std::logic_error(std::string(name_) + " used outside a session");
        return *object_;
    }
    bool exists() const { return object_ != nullptr; }

    // The session puts the object it made here, and takes it away (null)
    // before destroying it.
    void place(T* object) { object_ = object; }

private:
    const char* name_;
    T* object_ = nullptr;
};
