#pragma once
// Stand-in of Firebase Installations: one installation id and one auth token per data
// folder, made from random bytes on first use and kept in "firebase_installation.json",
// so they stay the same across runs of that folder. A forced refresh keeps the stored
// token (the desktop has no server that would issue a new one). Asynchronous calls end on
// the worker thread. Thread-safe.
#include "platform/sdk/firebase/Task.h"

#include <string>

namespace Firebase::Installations {

class FirebaseInstallations {
public:
    static FirebaseInstallations& DefaultInstance();

    Task<std::string> GetIdAsync();
    Task<std::string> GetTokenAsync(bool forceRefresh);

private:
    FirebaseInstallations() = default;
};

} // namespace Firebase::Installations
