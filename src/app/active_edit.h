#pragma once

namespace tessarel {

// Ends the edit of the text field being typed into, if any. An active field copies its own
// buffer back into its string every frame, so it would write its old text over a project or
// snapshot list that has just been replaced; call this whenever they are replaced. It also
// drops the undo histories of all fields.
void end_active_edit();

}  // namespace tessarel
