#pragma once
// Builds the menu's fixed parts on their own canvas (root, content, title, tab strip, pages
// root, buttons) and binds them to the menu's handles. Included only from debug/.
namespace Plinth::Debugging {

class DebugMenuSystem;

/// False when the canvas could not be made (no engine context).
bool BuildDebugMenuSkeleton(DebugMenuSystem& menu);

} // namespace Plinth::Debugging
