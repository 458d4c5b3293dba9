#pragma once
// What an Android alert answers: one event per button, raised on the Java side's thread
// with the listener as sender (the arguments are empty). Subscribing is safe from any thread.
#include "platform/engine/Event.h"

namespace Plinth::Modules::NativePlugins::Android::Alert {

class IAlertResponseListener;
/// A button's answer; the argument is the listener that heard it.
using AlertResponseEvent = Engine::Event<const IAlertResponseListener&>;

class IAlertResponseListener {
public:
    virtual ~IAlertResponseListener() = default;

    virtual AlertResponseEvent& OnPositiveResponse() = 0;
    virtual AlertResponseEvent& OnNegativeResponse() = 0;
    virtual AlertResponseEvent& OnNeutralResponse() = 0;
};

} // namespace Plinth::Modules::NativePlugins::Android::Alert
