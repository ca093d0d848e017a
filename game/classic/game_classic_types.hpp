#pragma once

namespace KWO {

// Registers the classic kitchen's components, their authored fields and the
// methods clips and buttons call. The app and the classic tests call it
// after the shell's registration.
void RegisterGameClassicTypes();

}  // namespace KWO
