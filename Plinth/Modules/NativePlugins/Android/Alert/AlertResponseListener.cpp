/*
 * Turns the Java alert's button calls into events; passing itself as sender lets a handler shared
 * by several alerts tell them apart.
 */
#include "Plinth/Modules/NativePlugins/Android/Alert/AlertResponseListener.h"

namespace Plinth::Modules::NativePlugins::Android::Alert {

void AlertResponseListener::onPositiveResponse() { _onPositive.Raise(*this); }

void AlertResponseListener::onNegativeResponse() { _onNegative.Raise(*this); }

void AlertResponseListener::onNeutralResponse() { _onNeutral.Raise(*this); }

} // namespace Plinth::Modules::NativePlugins::Android::Alert
