#pragma once

namespace KWO::Services {

// Registers ConfigService under the type name RemoteConfig looks up, so
// that mobile profiles read the remote values. Called once, after the
// content services' registration.
void RegisterConfigServiceTypes();

}  // namespace KWO::Services
