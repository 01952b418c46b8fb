#pragma once
// An environment variable set, or removed, for the length of one scope.

#include <cstdlib>
#include <optional>
#include <string>

namespace rdcalc::test {

class EnvironmentScope {
public:
    // A null value removes the variable.
    EnvironmentScope(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old;
        Set(value);
    }
    ~EnvironmentScope() { Set(saved_ ? saved_->c_str() : nullptr); }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    void Set(const char* value)
    {
        if (value)
            setenv(name_.c_str(), value, 1);
        else
            unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace rdcalc::test
