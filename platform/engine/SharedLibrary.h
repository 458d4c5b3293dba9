#pragma once
// A shared library opened when it is first needed rather than by the loader at launch.
// Libraries that most runs never call (HTTP with its TLS stack, PNG writing) otherwise cost
// every launch tens of milliseconds and megabytes of mapped pages before main even runs.
// The library stays open for the rest of the process, like one linked at build time.
#include <string>

namespace Engine {

class SharedLibrary {
public:
    /// Opens the first of `names` that loads (file names, searched like the loader does).
    /// Thread-safe: call it once, e.g. inside std::call_once, and keep the object.
    explicit SharedLibrary(std::initializer_list<const char*> names);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return _handle != nullptr; }
    /// Why opening or the last Bind failed.
    const std::string& GetError() const { return _error; }

    /// Points `function` at the library's `name`; false (and GetError) when it has none.
    template <class F>
    bool Bind(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Find(name));
        return function != nullptr;
    }

private:
    void* Find(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

} // namespace Engine
