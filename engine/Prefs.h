// The persistent key-value preference store the game saves into.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Integers and strings under string keys. Absent integers read 0, absent strings read "".
// A write that has returned is durable: implementations must not lose it on a crash.
class IPrefs {
public:
    virtual ~IPrefs() = default;
    virtual int32_t GetInt(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace engine
