// An environment variable set (or unset) for the lifetime of the object and
// put back as it was afterwards.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

class envSetting {
public:
    envSetting(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~envSetting() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    envSetting(const envSetting&) = delete;
    envSetting& operator=(const envSetting&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};
