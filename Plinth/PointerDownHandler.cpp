/*
 * Passes the press on as a bare signal, dropping the event data.
 */
#include "Plinth/PointerDownHandler.h"

namespace Plinth {

void PointerDownHandler::OnPointerDown(const Engine::PointerEventData& /*data*/) { PointerDowned.Raise(); }

} // namespace Plinth
