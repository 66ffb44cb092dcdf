// A place for one of the program-wide objects (the selected team, the report
// settings, ...). The place itself is empty until the object is made for it,
// so declaring it costs nothing at start-up: the objects are made, in their
// order, when the program (or a test) starts a session, never while the
// program is loaded. Using a place whose object does not exist is a fault of
// the program and throws.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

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

// A view of an owned place that a session fills and empties (the selected
// game, the selected team's game file manager): it reads and sets the
// unique_ptr of the session's object that it is pointed at. Using it outside
// a session is a fault of the program and throws.
template <class T>
class programPlace {
public:
    explicit constexpr programPlace(const char* name) : name_(name) {}
    programPlace(const programPlace&) = delete;
    programPlace& operator=(const programPlace&) = delete;

    T* operator->() const { return &*place(); }
    T& operator*() const { return *place(); }
    T* get() const { return place_ == nullptr ? nullptr : place_->get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    programPlace& operator=(std::unique_ptr<T> object) {
        place() = std::move(object);
        return *this;
    }
    programPlace& operator=(std::nullptr_t) {
        if (place_ != nullptr) place_->reset();
        return *this;
    }
    void reset() {
        if (place_ != nullptr) place_->reset();
    }

    void point(std::unique_ptr<T>* place) { place_ = place; }

private:
    std::unique_ptr<T>& place() const {
        if (place_ == nullptr) throw std::logic_error(std::string(name_) + " used outside a session");
        return *place_;
    }
    const char* name_;
    std::unique_ptr<T>* place_ = nullptr;
};
